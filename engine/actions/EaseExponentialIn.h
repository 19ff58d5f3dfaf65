#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Barely moves at first, then rushes to the end.
class EaseExponentialIn : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseExponentialIn* create(ActionInterval* action);

    [[nodiscard]] EaseExponentialIn* clone() const override;
    // An exponential ease-out around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
