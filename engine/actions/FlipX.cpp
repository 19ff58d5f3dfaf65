/*
 * Sets a sprite's x flip to a stored value when the action is updated.
 */
#include "engine/actions/FlipX.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

FlipX* FlipX::create(bool flipped) {
    return createAutoreleased<FlipX>(flipped);
}

bool FlipX::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

FlipX* FlipX::clone() const {
    return create(flipped_);
}

// Inverts the stored flag without remembering the sprite's earlier state: after create(true), the
// reverse leaves even a previously flipped sprite unflipped.
FlipX* FlipX::reverse() const {
    return create(!flipped_);
}

void FlipX::update(float /*t*/) {
    // The cast gives null for other node types and for a null target alike, so both take the
    // logged exit.
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) {
        log("FlipX: the target is not a sprite, nothing to flip");
        return;
    }
    // Sets the flag rather than toggling it, so a repeated update changes nothing more.
    sprite->setFlippedX(flipped_);
}

}  // namespace engine
