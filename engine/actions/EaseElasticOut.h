#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

// Springs to the end, overshoots it and settles.
class EaseElasticOut : public EaseElastic {
public:
    // Eases `action` (retained) with `period`, autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);

    [[nodiscard]] EaseElasticOut* clone() const override;
    // An elastic-in of the same period around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
