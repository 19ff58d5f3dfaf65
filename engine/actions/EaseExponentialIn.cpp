/*
 * Plays an inner action along the exponential-in curve, going through create() again for copies
 * and reverses.
 */
#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialIn>(action);
}

EaseExponentialIn* EaseExponentialIn::clone() const {
    return create(innerClone());
}

// The rush at the end becomes a rush at the start when played backwards, so the partner curve
// takes over.
ActionEase* EaseExponentialIn::reverse() const {
    return EaseExponentialOut::create(innerReverse());
}

float EaseExponentialIn::ease(float t) const {
    return tween::exponentialIn(t);
}

}  // namespace engine
