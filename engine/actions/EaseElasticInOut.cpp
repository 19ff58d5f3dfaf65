/*
 * Plays an inner action along a curve that is springy at both ends, using one stored period.
 */
#include "engine/actions/EaseElasticInOut.h"

#include "engine/actions/Tween.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticInOut>(action, period);
}

EaseElasticInOut* EaseElasticInOut::clone() const {
    return create(innerClone(), getPeriod());
}

// Wind-up and settling trade places when played backwards, so the same curve and period serve
// again and the concrete type can be returned.
EaseElasticInOut* EaseElasticInOut::reverse() const {
    return EaseElasticInOut::create(innerReverse(), getPeriod());
}

float EaseElasticInOut::ease(float t) const {
    return tween::elasticInOut(t, getPeriod());
}

}  // namespace engine
