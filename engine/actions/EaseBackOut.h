#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Overshoots the end a little and comes back.
class EaseBackOut : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseBackOut* create(ActionInterval* action);

    [[nodiscard]] EaseBackOut* clone() const override;
    // An ease back-in around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
