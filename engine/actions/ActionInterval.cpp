#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.f);
    elapsed_ = 0.f;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.f;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    firstTick_ = false;
    elapsed_ += std::max(dt, 0.f);
    // A zero duration has nothing to interpolate: it is over at once.
    const float progress = reachedEnd() ? 1.f : std::clamp(elapsed_ / duration_, 0.f, 1.f);
    update(progress);
}

bool ActionInterval::isDone() const {
    return !firstTick_ && reachedEnd();
}

}  // namespace engine
