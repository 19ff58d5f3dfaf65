#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Bounces up from the start, each bounce higher, then goes.
class EaseBounceIn : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseBounceIn* create(ActionInterval* action);

    [[nodiscard]] EaseBounceIn* clone() const override;
    // An ease bounce-out around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
