#pragma once

#include <cstdint>

namespace engine {

// Milliseconds since the epoch as the game sees them: the wall clock read once, then moved on by the
// director's game time. Headless runs step their time, so two key presses a scripted 0.4 s apart are
// 400 ms apart here too, however fast the steps run; on a device game time follows real time.
class GameClock {
public:
    [[nodiscard]] static int64_t millisecondsSinceEpoch();
};

}  // namespace engine
