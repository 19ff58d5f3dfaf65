#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Mirrors a sprite target along x (or undoes it); a target that is not a sprite is logged and
// left alone.
class FlipX : public ActionInstant {
public:
    // Sets the sprite's x flip to `flipped`, autoreleased.
    [[nodiscard]] static FlipX* create(bool flipped);
    bool init(bool flipped);

    [[nodiscard]] FlipX* clone() const override;
    // The opposite flip.
    [[nodiscard]] FlipX* reverse() const override;
    void update(float t) override;

private:
    bool flipped_ = true;
};

}  // namespace engine
