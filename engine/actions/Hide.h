#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Hides the target (it stops drawing; its actions go on).
class Hide : public ActionInstant {
public:
    // Autoreleased.
    [[nodiscard]] static Hide* create();

    [[nodiscard]] Hide* clone() const override;
    // A show.
    [[nodiscard]] ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
