/*
 * Gives a wall-clock timestamp that advances with the director's total time, so later changes to
 * the system clock do not move it.
 */
#include "engine/director/GameClock.h"

#include <chrono>
#include <cmath>

#include "engine/director/Director.h"

namespace engine {

int64_t GameClock::millisecondsSinceEpoch() {
    const auto millisecondsOf = [](double seconds) {
        return static_cast<int64_t>(std::llround(seconds * 1000.0));
    };
    // Read first because the initial call subtracts it: 2.5 s into the game at wall time W, it
    // stores W - 2500 and returns W.
    const int64_t gameNow = millisecondsOf(Director::getInstance()->getTotalTime());
    // The wall clock at game time 0, taken at the first call.
    static const int64_t epochAtGameStart = std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::system_clock::now().time_since_epoch())
                                                .count() -
                                            gameNow;
    return epochAtGameStart + gameNow;
}

}  // namespace engine
