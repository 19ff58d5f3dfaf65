#pragma once

#include "engine/actions/EaseElastic.h"

namespace engine {

// Winds up, then springs past the end and settles: elastic in for the first half, out for the second.
class EaseElasticInOut : public EaseElastic {
public:
    // Eases `action` (retained) with `period`, autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseElasticInOut* create(ActionInterval* action, float period = kDefaultPeriod);

    [[nodiscard]] EaseElasticInOut* clone() const override;
    // The same ease around the reversed action.
    [[nodiscard]] EaseElasticInOut* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
