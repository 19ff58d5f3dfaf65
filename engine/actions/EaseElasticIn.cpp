/*
 * Plays an inner action along the elastic-in curve, handing its stored period to each copy and
 * reverse.
 */
#include "engine/actions/EaseElasticIn.h"

#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticIn>(action, period);
}

EaseElasticIn* EaseElasticIn::clone() const {
    return create(innerClone(), getPeriod());
}

// The wind-up becomes a settling overshoot when played backwards; keeping the period keeps the
// wobble equally fast.
ActionEase* EaseElasticIn::reverse() const {
    return EaseElasticOut::create(innerReverse(), getPeriod());
}

float EaseElasticIn::ease(float t) const {
    return tween::elasticIn(t, getPeriod());
}

}  // namespace engine
