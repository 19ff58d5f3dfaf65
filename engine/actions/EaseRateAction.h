#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Base of the power eases: the curve's steepness is a rate (2 quadratic, 3 cubic...).
class EaseRateAction : public ActionEase {
public:
    // Takes `inner` (retained) and the rate; a null inner action is logged and fails, a rate of 0 or less
    // is logged and replaced by 1 (linear).
    bool init(ActionInterval* inner, float rate);

    [[nodiscard]] float getRate() const { return rate_; }

private:
    float rate_ = 2.f;
};

}  // namespace engine
