#include "engine/scene/ClippingRectangleNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Rect boundsOf(const Rect& rect, const AffineTransform& transform) {
    const Vec2 corners[4] = {
        transform.apply({rect.getMinX(), rect.getMinY()}), transform.apply({rect.getMaxX(), rect.getMinY()}),
        transform.apply({rect.getMaxX(), rect.getMaxY()}), transform.apply({rect.getMinX(), rect.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

ClippingRectangleNode* ClippingRectangleNode::create() {
    return createAutoreleased<ClippingRectangleNode>();
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    return createAutoreleased<ClippingRectangleNode>(region);
}

bool ClippingRectangleNode::init(const Rect& region) {
    region_ = region;
    return Node::init();
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_ || !clippingEnabled_) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const AffineTransform world = parentTransform.after(getNodeToParentTransform());
    renderer.pushClip(boundsOf(region_, world));
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

}  // namespace engine
