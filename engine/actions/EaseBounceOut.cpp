/*
 * Plays an inner action along the bounce-out curve and pairs with the bounce-in ease for reversal.
 */
#include "engine/actions/EaseBounceOut.h"

#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceOut>(action);
}

EaseBounceOut* EaseBounceOut::clone() const {
    return create(innerClone());
}

// Backwards, the shrinking bounces at the end turn into growing ones at the start, hence the other
// curve.
ActionEase* EaseBounceOut::reverse() const {
    return EaseBounceIn::create(innerReverse());
}

float EaseBounceOut::ease(float t) const {
    return tween::bounceOut(t);
}

}  // namespace engine
