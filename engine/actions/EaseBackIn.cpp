/*
 * Plays an inner action along the back-in curve, going through create() again for copies and
 * reverses.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBackIn>(action);
}

EaseBackIn* EaseBackIn::clone() const {
    return create(innerClone());
}

// Played backwards, the pull-back at the start becomes an overshoot at the end, so the curve
// changes too.
ActionEase* EaseBackIn::reverse() const {
    return EaseBackOut::create(innerReverse());
}

float EaseBackIn::ease(float t) const {
    return tween::backIn(t);
}

}  // namespace engine
