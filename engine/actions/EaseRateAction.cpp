/*
 * Checks and stores the rate that the power eases build their exponent from.
 */
#include "engine/actions/EaseRateAction.h"

#include "engine/base/Log.h"

namespace engine {

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    if (rate <= 0.f) {
        log("Ease: rate %f is not positive, easing linearly", static_cast<double>(rate));
        // t^1 is t, so an ease given -2 still plays, just unshaped.
        rate = 1.f;
    }
    rate_ = rate;
    return ActionEase::init(inner);
}

}  // namespace engine
