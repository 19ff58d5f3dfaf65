#pragma once

#include "engine/actions/CardinalSplineTo.h"

namespace engine {

// A cardinal-spline move through control points (parent space) with tension 0.5.
class CatmullRomTo : public CardinalSplineTo {
public:
    static constexpr float kTension = 0.5f;

    // A move through `points` over `seconds`, autoreleased; no points is logged and gives null.
    [[nodiscard]] static CatmullRomTo* create(float seconds, const std::vector<Vec2>& points);

    [[nodiscard]] CatmullRomTo* clone() const override;
    // The same curve run backwards.
    [[nodiscard]] CatmullRomTo* reverse() const override;
};

}  // namespace engine
