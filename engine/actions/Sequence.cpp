#include "engine/actions/Sequence.h"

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
    const float total = first->getDuration() + second->getDuration();
    split_ = total > 0.f ? first->getDuration() / total : 0.f;
    return initWithDuration(total);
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

float Sequence::childTime(int index, float t) const {
    if (index == 0)
        return split_ > 0.f ? t / split_ : 1.f;
    return split_ < 1.f ? (t - split_) / (1.f - split_) : 1.f;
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
    // The second child takes over from the split on; a first child of no time never runs on its own.
    const int index = t >= split_ ? 1 : 0;
    FiniteTimeAction* child = children_[index].get();
    // An instant has done its work once it has been entered; stepping it again would fire it twice.
    if (index == current_ && child->getDuration() <= 0.f)
        return;
    leaveChild(index);
    if (index != current_)
        child->startWithTarget(target_);
    current_ = index;
    child->update(childTime(index, t));
}

}  // namespace engine
