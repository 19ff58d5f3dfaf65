/*
 * Plays an inner action along a fixed quadratic curve with no parameter to carry into copies or
 * reverses.
 */
#include "engine/actions/EaseQuadraticActionInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseQuadraticActionInOut* EaseQuadraticActionInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseQuadraticActionInOut>(action);
}

EaseQuadraticActionInOut* EaseQuadraticActionInOut::clone() const {
    return create(innerClone());
}

// Speeding up and slowing down trade places when played backwards and have the same shape, so the
// curve is its own partner.
EaseQuadraticActionInOut* EaseQuadraticActionInOut::reverse() const {
    return EaseQuadraticActionInOut::create(innerReverse());
}

float EaseQuadraticActionInOut::ease(float t) const {
    return tween::quadraticInOut(t);
}

}  // namespace engine
