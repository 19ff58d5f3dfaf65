/*
 * Moves a node along a straight line plus an optional offset, reading the node's position back on
 * each update to tell its own movement from that of others. startWithTarget has to run first,
 * since it sets the positions that update shifts and blends.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float seconds, const Vec2& delta) {
    return createAutoreleased<MoveBy>(seconds, delta);
}

bool MoveBy::init(float seconds, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(seconds);
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), delta_);
}

MoveBy* MoveBy::reverse() const {
    return create(getDuration(), -delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPosition();
    endPosition_ = endFrom(startPosition_);
    previousPosition_ = startPosition_;
}

void MoveBy::update(float t) {
    // Whatever moved the node since our last frame shifts our whole path along with it.
    const Vec2 drift = target_->getPosition() - previousPosition_;
    // With x left at 10 last time and found at 13, the drift of 3 turns a path from 0 to 20 into
    // one from 3 to 23.
    startPosition_ += drift;
    endPosition_ += drift;
    const Vec2 position = lerp(startPosition_, endPosition_, t) + offsetAt(t);
    target_->setPosition(position);
    // Stored with the offset included; otherwise the next update would take a hop's height for
    // drift.
    previousPosition_ = position;
}

}  // namespace engine
