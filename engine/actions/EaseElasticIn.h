#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

// Winds up like a spring before it leaves: dips below the start first.
class EaseElasticIn : public EaseElastic {
public:
    // Eases `action` (retained) with `period`, autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseElasticIn* create(ActionInterval* action, float period = kDefaultPeriod);

    [[nodiscard]] EaseElasticIn* clone() const override;
    // An elastic-out of the same period around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
