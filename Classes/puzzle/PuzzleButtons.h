#pragma once

#include <functional>

#include "engine/base/Types.h"

namespace engine {
class Button;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// The buttons every picture puzzle shares: the floating menu button in the top-right corner and the next
// and replay buttons that slide in at the end.
class PuzzleButtons {
public:
    static constexpr int kMenuTag = 100;
    static constexpr int kMenuZ = 100;
    static constexpr int kNextButtonTag = 5;
    static constexpr int kReplayButtonTag = 6;
    // Next is drawn over replay where their elastic swings cross.
    static constexpr int kNextButtonZ = 24;
    static constexpr int kReplayButtonZ = 23;

    struct EndButtons {
        engine::Sprite* next = nullptr;
        engine::Sprite* replay = nullptr;
    };

    // "Home/Menu.png" floating in the top-right corner of `layer`, named "buttonMenu"; a click calls
    // `onClick`.
    static engine::Button* addMenuButton(engine::Node* layer, float w, float h,
                                         std::function<void()> onClick);
    // The next button from the right and the replay button from the left, both starting one and a half
    // widths off centre at half height and sliding over 3.5 s, in an elastic in-out ease of `period`, to
    // rest at x = `nextRestX` and `replayRestX`.
    static EndButtons addEndButtons(engine::Node* layer, float w, float h, float nextRestX, float replayRestX,
                                    float period);
    // Whether the touch lies inside the node's own rectangle.
    [[nodiscard]] static bool touchInside(const engine::Touch* touch, const engine::Node* node);

private:
    static engine::Sprite* addEndButton(engine::Node* layer, const char* file, const engine::Vec2& start,
                                        int tag, int z, float restX, float period);
};
