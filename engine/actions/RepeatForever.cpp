/*
 * Steps an inner action by frame time and, whenever it reports being done, stops it, starts it
 * afresh on the same target and feeds it the leftover time. Control stays in step, as the loop
 * itself has no duration and no normalised time.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    return create(inner_->reverse());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!inner_->isDone())
        return;
    // Read before the restart, along with the elapsed time. With a duration of 2 and 4.5 elapsed,
    // the overshoot is 2.5, reduced to 0.5; the whole run in between is skipped, not played.
    const float duration = inner_->getDuration();
    // A huge frame (a stall) may hold several runs; only the part of the last one matters.
    const float overshoot =
        duration > 0.f ? std::fmod(std::max(inner_->getElapsed() - duration, 0.f), duration) : 0.f;
    inner_->stop();
    inner_->startWithTarget(target_);
    // An action of no duration waits for the next call, so it cannot loop endlessly within one.
    if (duration > 0.f)
        inner_->step(overshoot);
}

}  // namespace engine
