/*
 * Maps one normalised time over all repetitions onto the inner action's own time. Each update
 * first finishes the repetitions that are due, then places the running one; `completed_` links the
 * two steps and tells whether the inner action is currently started.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    return create(inner_->reverse(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With zero repetitions the inner action is never started, and stop() skips it by the same
    // test.
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last repetition finishRepetition has already stopped the inner action, so it is
    // not stopped twice.
    if (completed_ < times_)
        inner_->stop();
    ActionInterval::stop();
}

void Repeat::finishRepetition() {
    inner_->update(1.f);
    inner_->stop();
    ++completed_;
    if (completed_ < times_)
        inner_->startWithTarget(target_);
}

void Repeat::update(float t) {
    const float length = inner_->getDuration();
    // Like a sequence, a frame within the slack of a repetition's end counts as reaching it.
    const float seconds = t * getDuration();
    // At 1.2 seconds with a length of 0.5 and three repetitions, two are reached and the third
    // stands at 0.2 / 0.5 = 0.4.
    const float reached = length > 0.f ? std::clamp(std::floor((seconds + kTimeEpsilon) / length), 0.f,
                                                    static_cast<float>(times_))
                                       : 0.f;
    // At the end the count is taken directly, so rounding cannot lose a repetition; an inner
    // action of no length runs only through this branch.
    const unsigned due = t >= 1.f ? times_ : static_cast<unsigned>(reached);
    while (completed_ < due)
        finishRepetition();
    // An instant has nothing between its start and end; updating it again would fire it twice.
    if (completed_ < times_ && length > 0.f) {
        const float local = seconds - static_cast<float>(completed_) * length;
        // The slack can finish a repetition slightly early, which makes the local time a hair
        // negative; it is snapped to the start.
        inner_->update(std::fabs(local) <= kTimeEpsilon ? 0.f : local / length);
    }
}

}  // namespace engine
