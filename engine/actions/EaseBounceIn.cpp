/*
 * Plays an inner action along the bounce-in curve and pairs with the bounce-out ease for reversal.
 */
#include "engine/actions/EaseBounceIn.h"

#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceIn>(action);
}

EaseBounceIn* EaseBounceIn::clone() const {
    return create(innerClone());
}

// Backwards, the growing bounces at the start turn into shrinking ones at the end, hence the other
// curve.
ActionEase* EaseBounceIn::reverse() const {
    return EaseBounceOut::create(innerReverse());
}

float EaseBounceIn::ease(float t) const {
    return tween::bounceIn(t);
}

}  // namespace engine
