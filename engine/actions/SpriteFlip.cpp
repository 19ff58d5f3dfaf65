/*
 * Sets a sprite's mirroring along one axis in a single update, with one template serving both
 * axes. The axis picks a row of kFlipRows, which holds the setter to call and the name to log.
 */
#include "engine/actions/SpriteFlip.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

struct FlipRow {
    const char* actionName;
    void (Sprite::*setFlipped)(bool);
};

// Indexed by FlipAxis.
constexpr FlipRow kFlipRows[] = {
    {"FlipX", &Sprite::setFlippedX},
    {"FlipY", &Sprite::setFlippedY},
};

}  // namespace

template <FlipAxis Axis>
SpriteFlip<Axis>* SpriteFlip<Axis>::create(bool flipped) {
    return createAutoreleased<SpriteFlip>(flipped);
}

template <FlipAxis Axis>
bool SpriteFlip<Axis>::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

template <FlipAxis Axis>
SpriteFlip<Axis>* SpriteFlip<Axis>::clone() const {
    return create(flipped_);
}

template <FlipAxis Axis>
SpriteFlip<Axis>* SpriteFlip<Axis>::reverse() const {
    return create(!flipped_);
}

template <FlipAxis Axis>
void SpriteFlip<Axis>::update(float /*t*/) {
    // The index relies on FlipAxis counting from 0 in the order of the rows: X is 0, Y is 1.
    const FlipRow& row = kFlipRows[static_cast<int>(Axis)];
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) {
        log("%s: the target is not a sprite, nothing to flip", row.actionName);
        return;
    }
    (sprite->*row.setFlipped)(flipped_);
}

// The member bodies live in this source file, so an axis without such a line would fail to link.
template class SpriteFlip<FlipAxis::X>;
template class SpriteFlip<FlipAxis::Y>;

}  // namespace engine
