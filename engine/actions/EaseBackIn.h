#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Pulls back a little before going.
class EaseBackIn : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseBackIn* create(ActionInterval* action);

    [[nodiscard]] EaseBackIn* clone() const override;
    // An ease back-out around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
