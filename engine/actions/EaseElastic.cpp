/*
 * Checks and stores the period that the elastic eases read back through getPeriod().
 */
#include "engine/actions/EaseElastic.h"

#include "engine/base/Log.h"

namespace engine {

bool EaseElastic::init(ActionInterval* inner, float period) {
    if (period <= 0.f) {
        log("EaseElastic: period %f is not positive, using %f", static_cast<double>(period),
            static_cast<double>(kDefaultPeriod));
        period = kDefaultPeriod;
    }
    // Holds the corrected value, so copies and reverses inherit 0.3 rather than a rejected -1.
    period_ = period;
    return ActionEase::init(inner);
}

}  // namespace engine
