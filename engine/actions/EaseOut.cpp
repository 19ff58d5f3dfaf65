/*
 * Plays an inner action with time raised to the inverse of a stored rate.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}

EaseOut* EaseOut::clone() const {
    return create(innerClone(), getRate());
}

// Rate 2 gives 0.5, so the reverse runs as t^(1/0.5) = t^2, slow first; init() replaces a rate of
// 0 beforehand.
EaseOut* EaseOut::reverse() const {
    return EaseOut::create(innerReverse(), 1.f / getRate());
}

float EaseOut::ease(float t) const {
    return tween::easeOut(t, getRate());
}

}  // namespace engine
