#pragma once

#include "engine/actions/CardinalSplineTo.h"

namespace engine {

// A cardinal-spline move whose control points are offsets from where the target is when the move
// starts (put (0, 0) first to start without a jump).
class CardinalSplineBy : public CardinalSplineTo {
public:
    // A relative move through `offsets` over `seconds`, autoreleased; no points is logged and gives null.
    [[nodiscard]] static CardinalSplineBy* create(float seconds, const std::vector<Vec2>& offsets,
                                                  float tension);

    [[nodiscard]] CardinalSplineBy* clone() const override;
    // The same curve run backwards from where this one ends, so it brings the target back.
    [[nodiscard]] CardinalSplineBy* reverse() const override;

protected:
    [[nodiscard]] Vec2 originFrom(const Vec2& start) const override { return start; }
    [[nodiscard]] std::vector<Vec2> reversedPoints() const override;
};

}  // namespace engine
