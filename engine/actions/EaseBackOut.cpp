/*
 * Plays an inner action along the back-out curve, with clone() and reverse() each building a
 * separate ease.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackOut>(action);
}

EaseBackOut* EaseBackOut::clone() const {
    return create(innerClone());
}

// Played backwards, the closing overshoot comes first as a pull-back, which is the back-in shape.
ActionEase* EaseBackOut::reverse() const {
    return EaseBackIn::create(innerReverse());
}

float EaseBackOut::ease(float t) const {
    return tween::backOut(t);
}

}  // namespace engine
