/*
 * Wraps an action and scales the time it is stepped with: at speed 2, a step of 0.1 s reaches the
 * inner action as 0.2 s. Start, stop and the done test are forwarded to that action, which init
 * must have set.
 */
#include "engine/actions/Speed.h"

#include "engine/base/Log.h"

namespace engine {

Speed* Speed::create(Action* action, float speed) {
    return createAutoreleased<Speed>(action, speed);
}

bool Speed::init(Action* action, float speed) {
    if (!action) {
        log("Speed: no action to run");
        return false;
    }
    inner_ = action;
    // Goes through the setter so that a negative starting speed also becomes 0.
    setSpeed(speed);
    return true;
}

Speed* Speed::clone() const {
    return create(inner_->clone(), speed_);
}

Speed* Speed::reverse() const {
    return create(inner_->reverse(), speed_);
}

void Speed::setSpeed(float speed) {
    if (speed < 0.f) {
        log("Speed: %f cannot run time backwards, holding still", static_cast<double>(speed));
        speed = 0.f;
    }
    speed_ = speed;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    inner_->step(dt * speed_);
}

}  // namespace engine
