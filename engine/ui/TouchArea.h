#pragma once

#include "engine/base/Types.h"

namespace engine {

class Node;

// The touch rules every touchable UI piece shares.
class TouchArea {
public:
    // Whether `worldPoint` lies in the node's own rectangle (0, 0, width, height) in its space; edges count.
    [[nodiscard]] static bool contains(const Node& node, const Vec2& worldPoint);
    // Whether the node and every ancestor are visible: a hidden piece, or one in a hidden branch, takes
    // no touch even though its listener still hears it.
    [[nodiscard]] static bool isShown(const Node& node);
    // Whether `worldPoint` lies inside the region of every clipping ancestor that clips: a list's item
    // scrolled out of sight takes no touch there.
    [[nodiscard]] static bool isUnclipped(const Node& node, const Vec2& worldPoint);
};

}  // namespace engine
