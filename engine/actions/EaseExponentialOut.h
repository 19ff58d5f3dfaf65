#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Rushes off, then creeps into the end.
class EaseExponentialOut : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseExponentialOut* create(ActionInterval* action);

    [[nodiscard]] EaseExponentialOut* clone() const override;
    // An exponential ease-in around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
