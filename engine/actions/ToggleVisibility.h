#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Flips the target between shown and hidden.
class ToggleVisibility : public ActionInstant {
public:
    // Autoreleased.
    [[nodiscard]] static ToggleVisibility* create();

    [[nodiscard]] ToggleVisibility* clone() const override;
    // Toggling again undoes it: a clone.
    [[nodiscard]] ToggleVisibility* reverse() const override { return clone(); }
    void update(float t) override;
};

}  // namespace engine
