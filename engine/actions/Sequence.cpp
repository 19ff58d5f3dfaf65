#include "engine/actions/Sequence.h"

#include <cmath>

#include "engine/actions/ActionPairTree.h"
#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createPairTree<Sequence>(actions, "Sequence");
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createAutoreleased<Sequence>(first, second);
}

bool Sequence::init(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!first || !second) {
        log("Sequence: a pair needs two actions");
        return false;
    }
    children_[0] = first;
    children_[1] = second;
    return initWithDuration(first->getDuration() + second->getDuration());
}

Sequence* Sequence::clone() const {
    return createWithTwoActions(children_[0]->clone(), children_[1]->clone());
}

Sequence* Sequence::reverse() const {
    return createWithTwoActions(children_[1]->reverse(), children_[0]->reverse());
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = kNone;
}

void Sequence::stop() {
    if (current_ != kNone)
        children_[current_]->stop();
    current_ = kNone;
    ActionInterval::stop();
}

float Sequence::childTime(int index, float seconds) const {
    const float begin = index == 0 ? 0.f : children_[0]->getDuration();
    const float length = children_[index]->getDuration();
    if (length <= 0.f)
        return 1.f;
    const float local = seconds - begin;
    // The end first: a child shorter than the slack must still end on its end values.
    if (std::fabs(local - length) <= kTimeEpsilon)
        return 1.f;
    if (std::fabs(local) <= kTimeEpsilon)
        return 0.f;
    return local / length;
}

void Sequence::leaveChild(int index) {
    if (index == 1 && current_ != 1) {
        // Passing into the second child: the first ends exactly on its end values, even if it was
        // never updated because one step jumped over it.
        if (current_ == kNone)
            children_[0]->startWithTarget(target_);
        children_[0]->update(1.f);
        children_[0]->stop();
    } else if (index == 0 && current_ == 1) {
        // An overshooting ease can swing time back into the first child.
        children_[1]->update(0.f);
        children_[1]->stop();
    }
}

void Sequence::update(float t) {
    const float seconds = t * getDuration();
    // The second child takes over from the split on; a first child of no time never runs on its own.
    const int index = seconds + kTimeEpsilon >= children_[0]->getDuration() ? 1 : 0;
    FiniteTimeAction* child = children_[index].get();
    // An instant has done its work once it has been entered; stepping it again would fire it twice.
    if (index == current_ && child->getDuration() <= 0.f)
        return;
    leaveChild(index);
    if (index != current_)
        child->startWithTarget(target_);
    current_ = index;
    child->update(childTime(index, seconds));
}

}  // namespace engine
