#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Clips its children (and anything they draw) to a rectangle of its own space, as scroll and list views
// need. The clip is axis-aligned on screen: under rotation it covers the rectangle's bounding box.
class ClippingRectangleNode : public Node {
public:
    // No clipping region yet (clips everything away until one is set).
    [[nodiscard]] static ClippingRectangleNode* create();
    // Clips to `region` (design units, in the node's own space).
    [[nodiscard]] static ClippingRectangleNode* create(const Rect& region);

    // The rectangle (node space) children show through.
    void setClippingRegion(const Rect& region) { region_ = region; }
    [[nodiscard]] const Rect& getClippingRegion() const { return region_; }
    // When off the children draw unclipped.
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    [[nodiscard]] bool isClippingEnabled() const { return clippingEnabled_; }

    // Walks the subtree with the region pushed as the renderer's clip.
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    ClippingRectangleNode() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using Node::init;
    bool init(const Rect& region);

private:
    Rect region_;
    bool clippingEnabled_ = true;
};

}  // namespace engine
