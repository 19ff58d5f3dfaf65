#pragma once

#include "engine/actions/CardinalSplineBy.h"

namespace engine {

// A cardinal-spline move through offsets from the target's start with tension 0.5.
class CatmullRomBy : public CardinalSplineBy {
public:
    static constexpr float kTension = 0.5f;

    // A move through `offsets` over `seconds`, autoreleased; no points is logged and gives null.
    [[nodiscard]] static CatmullRomBy* create(float seconds, const std::vector<Vec2>& offsets);

    [[nodiscard]] CatmullRomBy* clone() const override;
    // The same curve run backwards.
    [[nodiscard]] CatmullRomBy* reverse() const override;
};

}  // namespace engine
