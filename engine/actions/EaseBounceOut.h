#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Falls onto the end and bounces three times, each lower.
class EaseBounceOut : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseBounceOut* create(ActionInterval* action);

    [[nodiscard]] EaseBounceOut* clone() const override;
    // An ease bounce-in around the reversed action.
    [[nodiscard]] ActionEase* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
