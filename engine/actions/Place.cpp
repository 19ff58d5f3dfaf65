/*
 * Writes one stored position to the target in a single step, ignoring the time and where the node
 * was before.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const {
    return create(position_);
}

void Place::update(float /*t*/) {
    target_->setPosition(position_);
}

}  // namespace engine
