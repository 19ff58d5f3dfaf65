/*
 * Draws the outgoing scene in full, then the incoming scene over it inside a centred clip
 * rectangle that scales with progress.
 */
#include "engine/director/TransitionProgressInOut.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

TransitionProgressInOut* TransitionProgressInOut::create(float seconds, Scene* scene) {
    return createAutoreleased<TransitionProgressInOut>(seconds, scene);
}

void TransitionProgressInOut::drawTransition(Renderer& renderer, const AffineTransform& parentTransform) {
    outScene_->visit(renderer, parentTransform);
    const Size size = Director::getInstance()->getVisibleSize();
    const float t = progress();
    const Size open(size.width * t, size.height * t);
    // On an 800 by 600 view at t = 0.25 the clip is 200 by 150 with its corner at (300, 225).
    renderer.pushClip(
        Rect((size.width - open.width) / 2, (size.height - open.height) / 2, open.width, open.height));
    inScene_->visit(renderer, parentTransform);
    renderer.popClip();
}

}  // namespace engine
