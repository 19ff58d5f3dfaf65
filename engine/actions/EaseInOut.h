#pragma once

#include "engine/actions/EaseRateAction.h"

namespace engine {

// Slow at both ends: an ease-in of `rate` for the first half, mirrored for the second.
class EaseInOut : public EaseRateAction {
public:
    // Eases `action` (retained) with `rate`, autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseInOut* create(ActionInterval* action, float rate);

    [[nodiscard]] EaseInOut* clone() const override;
    // The same ease around the reversed action.
    [[nodiscard]] EaseInOut* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
