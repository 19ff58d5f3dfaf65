/*
 * Runs two actions side by side by padding the shorter with a delay, so one t drives both
 * children. Longer lists are folded into nested pairs by createPairTree, and start, stop and
 * update pass down the tree to both children in turn. A successful init must come first, since the
 * other methods use the children without a null check.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionPairTree.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// `action` followed by a wait that makes it last `duration`.
FiniteTimeAction* padded(FiniteTimeAction* action, float duration) {
    // Equal lengths need no wait, so the action itself is returned.
    if (action->getDuration() >= duration)
        return action;
    return Sequence::createWithTwoActions(action, DelayTime::create(duration - action->getDuration()));
}

}  // namespace

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createPairTree<Spawn>(actions, "Spawn");
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return createAutoreleased<Spawn>(one, two);
}

bool Spawn::init(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) {
        log("Spawn: a pair needs two actions");
        return false;
    }
    // Actions of 1 s and 3 s give 3: the first becomes a sequence with a 2 s wait, the second is
    // kept as it is.
    const float duration = std::max(one->getDuration(), two->getDuration());
    children_[0] = padded(one, duration);
    children_[1] = padded(two, duration);
    return initWithDuration(duration);
}

Spawn* Spawn::clone() const {
    return createWithTwoActions(children_[0]->clone(), children_[1]->clone());
}

Spawn* Spawn::reverse() const {
    return createWithTwoActions(children_[0]->reverse(), children_[1]->reverse());
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (const RefPtr<FiniteTimeAction>& child : children_)
        child->startWithTarget(target);
}

void Spawn::stop() {
    for (const RefPtr<FiniteTimeAction>& child : children_)
        child->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    for (const RefPtr<FiniteTimeAction>& child : children_)
        child->update(t);
}

}  // namespace engine
