/*
 * Fills a layer with one colour by queuing a single untextured quad. The factories' colour is
 * split into the node's colour and opacity, so both take part in cascading, and draw joins the
 * displayed values again.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr uint8_t kFullOpacity = 255;

}  // namespace

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    return createAutoreleased<LayerColor>(color, static_cast<const Size*>(nullptr));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    // init copies the dimensions, so the pointer to this local only has to last for the call.
    const Size size(width, height);
    return createAutoreleased<LayerColor>(color, &size);
}

bool LayerColor::init() {
    return init(Color4B{0, 0, 0, 255}, nullptr);
}

bool LayerColor::init(const Color4B& color, const Size* size) {
    if (!Layer::init())
        return false;
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    // Must follow Layer::init, which sets the visible size and would overwrite a given one.
    if (size)
        setContentSize(*size);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (displayedOpacity_ == 0)
        return;
    const Color4B color{displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_};
    const float w = contentSize_.width;
    const float h = contentSize_.height;
    const Vertex quad[4] = {{worldTransform.apply({0.f, 0.f}), color, {}},
                            {worldTransform.apply({w, 0.f}), color, {}},
                            {worldTransform.apply({w, h}), color, {}},
                            {worldTransform.apply({0.f, h}), color, {}}};
    // A solid colour at full opacity replaces what is below whether blended or not.
    const bool opaque = blend_ == BlendMode::Normal && displayedOpacity_ == kFullOpacity;
    // Opacity 254 still blends and an additive layer stays additive; only Normal at 255 is
    // switched to Opaque.
    renderer.addQuad(nullptr, opaque ? BlendMode::Opaque : blend_, globalZOrder_, quad);
}

}  // namespace engine
