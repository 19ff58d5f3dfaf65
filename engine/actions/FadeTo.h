#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Brings the target's opacity to a value (0 clear .. 255 solid) over the duration.
class FadeTo : public ActionInterval {
public:
    // A fade to `opacity` over `seconds`, autoreleased.
    [[nodiscard]] static FadeTo* create(float seconds, uint8_t opacity);
    bool init(float seconds, uint8_t opacity);

    [[nodiscard]] FadeTo* clone() const override;
    // Has no undo of its own: a clone.
    [[nodiscard]] FadeTo* reverse() const override { return clone(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t goal_ = 255;
    uint8_t start_ = 255;
};

}  // namespace engine
