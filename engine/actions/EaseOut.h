#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

// Starts fast and slows down: time runs as t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    // Eases `action` (retained) with `rate`, autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseOut* create(ActionInterval* action, float rate);

    [[nodiscard]] EaseOut* clone() const override;
    // An ease-out of rate 1/rate around the reversed action.
    [[nodiscard]] EaseOut* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
