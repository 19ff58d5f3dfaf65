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

    // "Home/Menu.png" floating in the top-right corner of `layer`, named "buttonMenu"; a click calls
    // `onClick`.
    static engine::Button* addMenuButton(engine::Node* layer, float w, float h,
                                         std::function<void()> onClick);
    // `file` at (x, y), sliding by `distance` over 3.5 s in an elastic in-out ease of `period`.
    static engine::Sprite* addEndButton(engine::Node* layer, const char* file, const engine::Vec2& start,
                                        int tag, int z, float distance, float period);
    // Whether the touch lies inside the node's own rectangle.
    [[nodiscard]] static bool touchInside(const engine::Touch* touch, const engine::Node* node);
};
