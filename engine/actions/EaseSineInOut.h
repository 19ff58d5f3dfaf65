#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Slow at both ends along half a cosine wave.
class EaseSineInOut : public ActionEase {
public:
    // Eases `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static EaseSineInOut* create(ActionInterval* action);

    [[nodiscard]] EaseSineInOut* clone() const override;
    // The same ease around the reversed action.
    [[nodiscard]] EaseSineInOut* reverse() const override;

protected:
    [[nodiscard]] float ease(float t) const override;
};

}  // namespace engine
