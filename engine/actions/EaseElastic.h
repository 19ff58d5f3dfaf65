#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Base of the elastic eases: a spring that overshoots and settles; the period (in normalised time)
// sets how fast it wobbles, smaller is faster.
class EaseElastic : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    // Takes `inner` (retained) and the period; a null inner action is logged and fails, a period of 0 or
    // less is logged and replaced by the default.
    bool init(ActionInterval* inner, float period);

    [[nodiscard]] float getPeriod() const { return period_; }

private:
    float period_ = kDefaultPeriod;
};

}  // namespace engine
