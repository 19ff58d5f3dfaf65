/*
 * Moves a node's opacity from the value read at the start to a stored goal.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float seconds, uint8_t opacity) {
    return createAutoreleased<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, uint8_t opacity) {
    goal_ = opacity;
    return initWithDuration(seconds);
}

// Copies the goal but not start_, which belongs to one run.
FadeTo* FadeTo::clone() const {
    return create(getDuration(), goal_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here rather than in init(), so a fade made early or started again begins from the
    // opacity of that moment.
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    target_->setOpacity(lerpByte(start_, goal_, t));
}

}  // namespace engine
