#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Shows the target (makes it visible).
class Show : public ActionInstant {
public:
    // Autoreleased.
    [[nodiscard]] static Show* create();

    [[nodiscard]] Show* clone() const override;
    // A hide.
    [[nodiscard]] ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
