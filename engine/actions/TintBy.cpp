/*
 * Fades a node's colour between two ends fixed when the action starts. startWithTarget reads the
 * current colour and asks the virtual endFrom for the goal; update then blends each channel. A
 * subclass can change the goal alone by overriding endFrom.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Clamped so the end stays a valid channel: 200 shifted by 100 gives 255, not 300.
float shifted(float channel, int16_t delta) {
    return std::clamp(channel + static_cast<float>(delta), 0.f, 255.f);
}

}  // namespace

TintBy* TintBy::create(float seconds, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAutoreleased<TintBy>(seconds, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float seconds, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    deltaRed_ = deltaRed;
    deltaGreen_ = deltaGreen;
    deltaBlue_ = deltaBlue;
    return initWithDuration(seconds);
}

TintBy* TintBy::clone() const {
    return create(getDuration(), deltaRed_, deltaGreen_, deltaBlue_);
}

TintBy* TintBy::reverse() const {
    // Because ends are clamped, the reverse need not restore the start: 200 + 100 stops at 255,
    // and 255 - 100 gives 155.
    return create(getDuration(), static_cast<int16_t>(-deltaRed_), static_cast<int16_t>(-deltaGreen_),
                  static_cast<int16_t>(-deltaBlue_));
}

TintBy::Channels TintBy::endFrom(const Channels& start) const {
    return {shifted(start.red, deltaRed_), shifted(start.green, deltaGreen_),
            shifted(start.blue, deltaBlue_)};
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& color = target->getColor();
    start_ = {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
    // Taken once, so colour changes made elsewhere during the run are overwritten by the next
    // update.
    end_ = endFrom(start_);
}

void TintBy::update(float t) {
    target_->setColor(Color3B{lerpByte(start_.red, end_.red, t), lerpByte(start_.green, end_.green, t),
                              lerpByte(start_.blue, end_.blue, t)});
}

}  // namespace engine
