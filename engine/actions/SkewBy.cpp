/*
 * Adds an angle to each skew axis by blending between a start and an end fixed in startWithTarget,
 * which has to run before update. Because update writes absolute values, two such actions on one
 * node do not add up: the later write wins.
 */
#include "engine/actions/SkewBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

SkewBy* SkewBy::create(float seconds, float degreesX, float degreesY) {
    return createAutoreleased<SkewBy>(seconds, degreesX, degreesY);
}

bool SkewBy::init(float seconds, float degreesX, float degreesY) {
    delta_ = {degreesX, degreesY};
    return initWithDuration(seconds);
}

SkewBy* SkewBy::clone() const {
    return create(getDuration(), delta_.x, delta_.y);
}

SkewBy* SkewBy::reverse() const {
    return create(getDuration(), -delta_.x, -delta_.y);
}

SkewBy::Skew SkewBy::endFrom(const Skew& start) const {
    // A start of 10 with a delta of -15 ends at -5; the sum is not wrapped or limited.
    return {start.x + delta_.x, start.y + delta_.y};
}

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = {target->getSkewX(), target->getSkewY()};
    end_ = endFrom(start_);
}

void SkewBy::update(float t) {
    target_->setSkewX(lerp(start_.x, end_.x, t));
    target_->setSkewY(lerp(start_.y, end_.y, t));
}

}  // namespace engine
