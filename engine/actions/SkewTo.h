#pragma once

#include "engine/actions/SkewBy.h"

namespace engine {

// Brings the target's x and y skew angles (degrees) to given values over the duration.
class SkewTo : public SkewBy {
public:
    // A skew to (`degreesX`, `degreesY`) over `seconds`, autoreleased.
    [[nodiscard]] static SkewTo* create(float seconds, float degreesX, float degreesY);
    bool init(float seconds, float degreesX, float degreesY);

    [[nodiscard]] SkewTo* clone() const override;
    // Has no undo of its own: a clone.
    [[nodiscard]] SkewTo* reverse() const override { return clone(); }

protected:
    [[nodiscard]] Skew endFrom(const Skew& /*start*/) const override { return goal_; }

private:
    Skew goal_;
};

}  // namespace engine
