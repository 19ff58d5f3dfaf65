/*
 * Plays an inner action along a half-cosine curve with no parameter to store.
 */
#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseSineInOut>(action);
}

EaseSineInOut* EaseSineInOut::clone() const {
    return create(innerClone());
}

// Half a cosine wave is symmetric about its midpoint, so the reversed action needs no other curve.
EaseSineInOut* EaseSineInOut::reverse() const {
    return EaseSineInOut::create(innerReverse());
}

float EaseSineInOut::ease(float t) const {
    return tween::sineInOut(t);
}

}  // namespace engine
