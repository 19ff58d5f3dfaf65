/*
 * Plays an inner action with time raised to a stored power.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}

EaseIn* EaseIn::clone() const {
    return create(innerClone(), getRate());
}

// Rate 2 gives 0.5, so the reverse runs as t^0.5, fast first; init() replaces a rate of 0, so the
// divisor is not zero.
EaseIn* EaseIn::reverse() const {
    return EaseIn::create(innerReverse(), 1.f / getRate());
}

float EaseIn::ease(float t) const {
    return tween::easeIn(t, getRate());
}

}  // namespace engine
