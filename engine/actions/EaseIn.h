#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

// Starts slow and speeds up: time runs as t^rate.
class EaseIn : public EaseRateAction {
public:
    // Eases `action` (retained) with `rate`, autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseIn* create(ActionInterval* action, float rate);

    [[nodiscard]] EaseIn* clone() const override;
    // An ease-in of rate 1/rate around the reversed action.
    [[nodiscard]] EaseIn* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
