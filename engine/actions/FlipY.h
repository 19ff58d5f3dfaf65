#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Mirrors a sprite target along y (or undoes it); a target that is not a sprite is logged and
// left alone.
class FlipY : public ActionInstant {
public:
    // Sets the sprite's y flip to `flipped`, autoreleased.
    [[nodiscard]] static FlipY* create(bool flipped);
    bool init(bool flipped);

    [[nodiscard]] FlipY* clone() const override;
    // The opposite flip.
    [[nodiscard]] FlipY* reverse() const override;
    void update(float t) override;

private:
    bool flipped_ = true;
};

}  // namespace engine
