/*
 * Skews towards fixed angles by keeping the goal apart from SkewBy's deltas, which stay zero
 * because the endFrom override ignores them.
 */
#include "engine/actions/SkewTo.h"

namespace engine {

SkewTo* SkewTo::create(float seconds, float degreesX, float degreesY) {
    return createAutoreleased<SkewTo>(seconds, degreesX, degreesY);
}

bool SkewTo::init(float seconds, float degreesX, float degreesY) {
    goal_ = {degreesX, degreesY};
    return SkewBy::init(seconds, 0.f, 0.f);
}

SkewTo* SkewTo::clone() const {
    return create(getDuration(), goal_.x, goal_.y);
}

}  // namespace engine
