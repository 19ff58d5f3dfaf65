/*
 * Stores one flag at init and writes it to the sprite as an absolute state, not a toggle, so
 * running the same action twice leaves the sprite as the first run did.
 */
#include "engine/actions/FlipY.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

FlipY* FlipY::create(bool flipped) {
    return createAutoreleased<FlipY>(flipped);
}

bool FlipY::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

FlipY* FlipY::clone() const {
    return create(flipped_);
}

FlipY* FlipY::reverse() const {
    return create(!flipped_);
}

void FlipY::update(float /*t*/) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) {
        log("FlipY: the target is not a sprite, nothing to flip");
        return;
    }
    sprite->setFlippedY(flipped_);
}

}  // namespace engine
