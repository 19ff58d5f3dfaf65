/*
 * Plays an inner action along the exponential-out curve, with clone() and reverse() each building
 * a separate ease.
 */
#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialOut>(action);
}

EaseExponentialOut* EaseExponentialOut::clone() const {
    return create(innerClone());
}

// The slow creep at the end becomes a slow start when played backwards, so the partner curve takes
// over.
ActionEase* EaseExponentialOut::reverse() const {
    return EaseExponentialIn::create(innerReverse());
}

float EaseExponentialOut::ease(float t) const {
    return tween::exponentialOut(t);
}

}  // namespace engine
