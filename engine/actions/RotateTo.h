#pragma once

#include "engine/actions/RotateBy.h"

namespace engine {

// Turns the target to an angle in degrees the short way round (never more than half a turn). The node's
// rotation is first brought within one turn, so it ends on `degrees` give or take whole turns.
class RotateTo : public RotateBy {
public:
    // A turn to `degrees` over `seconds`, autoreleased.
    [[nodiscard]] static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);

    [[nodiscard]] RotateTo* clone() const override;
    // Has no undo of its own: a clone.
    [[nodiscard]] RotateTo* reverse() const override { return clone(); }

protected:
    [[nodiscard]] Range rangeFrom(float current) const override;

private:
    float goal_ = 0.f;
};

}  // namespace engine
