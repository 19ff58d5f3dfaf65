/*
 * Draws one scene at a time under a full-screen quad of a single colour, whose alpha rises to full
 * at the halfway point and then falls, so the swap from one scene to the other is covered.
 */
#include "engine/director/TransitionFade.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float seconds, Scene* scene) {
    return createAutoreleased<TransitionFade>(seconds, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float seconds, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(seconds, scene, color);
}

bool TransitionFade::init(float seconds, Scene* scene, const Color3B& color) {
    color_ = color;
    return initWithDuration(seconds, scene);
}

void TransitionFade::drawTransition(Renderer& renderer, const AffineTransform& parentTransform) {
    const float t = progress();
    const bool firstHalf = t < 0.5f;
    Scene* shown = firstHalf ? outScene_ : inScene_;
    shown->visit(renderer, parentTransform);
    const float cover = firstHalf ? t * 2.f : (1.f - t) * 2.f;
    // At t = 0.25 cover is 0.5 and alpha is lround(127.5) = 128; at t = 0.75 it is 128 again.
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(cover, 0.f, 1.f) * 255.f));
    drawScreenQuad(renderer, Color4B{color_.r, color_.g, color_.b, alpha});
}

}  // namespace engine
