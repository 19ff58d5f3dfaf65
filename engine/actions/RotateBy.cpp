/*
 * Blends the rotation between two angles fixed at the start, so rotation set by others in the
 * meantime is overwritten, unlike in MoveBy.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float seconds, float degrees) {
    return createAutoreleased<RotateBy>(seconds, degrees);
}

bool RotateBy::init(float seconds, float degrees) {
    degrees_ = degrees;
    return initWithDuration(seconds);
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), degrees_);
}

RotateBy* RotateBy::reverse() const {
    return create(getDuration(), -degrees_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The virtual rangeFrom supplies both angles, so a subclass can also choose a start other than
    // the node's current rotation.
    range_ = rangeFrom(target->getRotation());
}

void RotateBy::update(float t) {
    target_->setRotation(lerp(range_.start, range_.end, t));
}

}  // namespace engine
