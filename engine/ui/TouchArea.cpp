/*
 * Decides whether a world point may touch a node, using nothing but the node tree as it stands at
 * the call. Points are converted into the space of the node being tested, so each rectangle check
 * is made in local coordinates.
 */
#include "engine/ui/TouchArea.h"

#include "engine/scene/ClippingRectangleNode.h"

namespace engine {

bool TouchArea::contains(const Node& node, const Vec2& worldPoint) {
    const Size& size = node.getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(worldPoint));
}

bool TouchArea::isShown(const Node& node) {
    for (const Node* walk = &node; walk; walk = walk->getParent()) {
        if (!walk->isVisible())
            return false;
    }
    return true;
}

// Starts at the parent, so a clipping node's own region does not limit touches on itself; one
// clipping ancestor that misses the point is enough to refuse.
bool TouchArea::isUnclipped(const Node& node, const Vec2& worldPoint) {
    for (const Node* walk = node.getParent(); walk; walk = walk->getParent()) {
        const auto* clipper = dynamic_cast<const ClippingRectangleNode*>(walk);
        if (clipper && clipper->isClippingEnabled() &&
            !clipper->getClippingRegion().containsPoint(clipper->convertToNodeSpace(worldPoint)))
            return false;
    }
    return true;
}

}  // namespace engine
