#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Quadratic speed-up over the first half, mirrored over the second.
class EaseQuadraticActionInOut : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseQuadraticActionInOut* create(ActionInterval* action);

    [[nodiscard]] EaseQuadraticActionInOut* clone() const override;
    // The same ease around the reversed action.
    [[nodiscard]] EaseQuadraticActionInOut* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
