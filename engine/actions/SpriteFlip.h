#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

enum class FlipAxis { X, Y };

// Mirrors a sprite target along one axis (or undoes it); a target that is not a sprite is logged and
// left alone. The two axes differ only in the sprite setter they call, so they are one template.
template <FlipAxis Axis>
class SpriteFlip final : public ActionInstant {
public:
    // Sets the sprite's flip along the axis to `flipped`, autoreleased.
    [[nodiscard]] static SpriteFlip* create(bool flipped);
    bool init(bool flipped);

    [[nodiscard]] SpriteFlip* clone() const override;
    // The opposite flip.
    [[nodiscard]] SpriteFlip* reverse() const override;
    void update(float t) override;

private:
    bool flipped_ = true;
};

using FlipX = SpriteFlip<FlipAxis::X>;
using FlipY = SpriteFlip<FlipAxis::Y>;

// Built once, in SpriteFlip.cpp.
extern template class SpriteFlip<FlipAxis::X>;
extern template class SpriteFlip<FlipAxis::Y>;

}  // namespace engine
