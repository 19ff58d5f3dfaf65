/*
 * Plays an inner action along the elastic-out curve, handing its stored period to each copy and
 * reverse.
 */
#include "engine/actions/EaseElasticOut.h"

#include "engine/actions/EaseElasticIn.h"
#include "engine/actions/Tween.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticOut>(action, period);
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(innerClone(), getPeriod());
}

// The settling overshoot becomes a wind-up when played backwards; the period is passed on so that
// the wobble keeps its speed.
ActionEase* EaseElasticOut::reverse() const {
    return EaseElasticIn::create(innerReverse(), getPeriod());
}

float EaseElasticOut::ease(float t) const {
    return tween::elasticOut(t, getPeriod());
}

}  // namespace engine
