#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour: an untextured quad over its content size (the visible size unless
// given), in the layer's colour and opacity.
class LayerColor : public Layer {
public:
    // Opaque black over the visible size.
    [[nodiscard]] static LayerColor* create();
    // `color` (its alpha becomes the opacity) over the visible size.
    [[nodiscard]] static LayerColor* create(const Color4B& color);
    // `color` over `width` × `height` design units.
    [[nodiscard]] static LayerColor* create(const Color4B& color, float width, float height);

    // Sets up opaque black over the visible size.
    bool init() override;
    // Normal (alpha) or additive mixing with what lies below.
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    [[nodiscard]] BlendMode getBlendMode() const { return blend_; }
    // Queues the coloured quad; nothing at opacity 0.
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    LayerColor() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    // The factories' set-up; a null size means the visible size.
    bool init(const Color4B& color, const Size* size);

private:
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
