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
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop() {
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
    const float repetitions = t * static_cast<float>(times_);
    const float whole = std::floor(std::max(repetitions, 0.f));
    const unsigned due = t >= 1.f ? times_ : std::min(static_cast<unsigned>(whole), times_);
    while (completed_ < due)
        finishRepetition();
    // An instant has nothing between its start and end; updating it again would fire it twice.
    if (completed_ < times_ && inner_->getDuration() > 0.f)
        inner_->update(repetitions - static_cast<float>(completed_));
}

}  // namespace engine
