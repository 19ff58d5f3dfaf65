#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) {
        log("Ease: no action to ease");
        return false;
    }
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends are pinned here, so no curve's rounding can keep an action off its end values.
    const bool atAnEnd = t == 0.f || t == 1.f;
    inner_->update(atAnEnd ? t : ease(t));
}

}  // namespace engine
