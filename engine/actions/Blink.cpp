/*
 * Turns the elapsed fraction into hidden or shown, and puts back the visibility saved at the start
 * when the run ends or is stopped.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float seconds, unsigned blinks) {
    return createAutoreleased<Blink>(seconds, blinks);
}

bool Blink::init(float seconds, unsigned blinks) {
    blinks_ = blinks;
    return initWithDuration(seconds);
}

Blink* Blink::clone() const {
    return create(getDuration(), blinks_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originallyVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_)
        target_->setVisible(originallyVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (blinks_ == 0 || t >= 1.f || t < 0.f) {
        target_->setVisible(originallyVisible_);
        return;
    }
    // With 3 blinks, t = 0.25 gives 0.75, so the target is shown; t = 0.4 gives 0.2 of the second
    // blink, so it is hidden.
    const float blinkTime = std::fmod(t * static_cast<float>(blinks_), 1.f);
    target_->setVisible(blinkTime >= 0.5f);
}

}  // namespace engine
