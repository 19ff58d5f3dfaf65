/*
 * Plays an inner action along a power curve that is slow at both ends.
 */
#include "engine/actions/EaseInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}

EaseInOut* EaseInOut::clone() const {
    return create(innerClone(), getRate());
}

// The two halves mirror each other, so the rate stays as it is: 3 remains 3, not 1/3.
EaseInOut* EaseInOut::reverse() const {
    return EaseInOut::create(innerReverse(), getRate());
}

float EaseInOut::ease(float t) const {
    return tween::easeInOut(t, getRate());
}

}  // namespace engine
