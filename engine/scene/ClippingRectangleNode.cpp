/*
 * Draws a subtree inside a clip rectangle: visit maps the region to world space, pushes it on the
 * renderer, runs the ordinary Node walk and pops it again.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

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
    renderer.pushClip(world.applyToRect(region_));
    // Takes the parent's transform, not world, because Node::visit applies this node's own
    // transform itself.
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

}  // namespace engine
