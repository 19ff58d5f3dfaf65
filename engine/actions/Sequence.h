#pragma once

#include <concepts>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs actions one after the other. Built as a tree of pairs: a pair maps its own normalised time onto
// its two children, finishing the first with update(1) before starting the second, so time left over
// at the end of one action carries into the next and long chains end on time. Instant actions fire in
// the frame their moment falls in, so a run of instants fires all at once; a frame that lands within
// ActionInterval::kTimeEpsilon of a child's edge counts as on it, since frame times summed in floats
// fall a hair short of or past the moments they add up to. An overshooting ease that swings time back
// into a finished child restarts it: ease chains of To-actions rather than By-actions.
class Sequence : public ActionInterval {
public:
    // A sequence of the given actions, autoreleased. Null entries are logged and skipped; with no action
    // left the result is null.
    template <class... Rest>
    requires(std::convertible_to<Rest, FiniteTimeAction*>&&...)
        [[nodiscard]] static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    [[nodiscard]] static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // The pair `first` then `second`; both are retained. Null either way gives null.
    [[nodiscard]] static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(FiniteTimeAction* first, FiniteTimeAction* second);

    [[nodiscard]] Sequence* clone() const override;
    // Each action reversed, in reverse order.
    [[nodiscard]] Sequence* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static constexpr int kNone = -1;

    // Normalised time of child `index` at `seconds` into the pair.
    [[nodiscard]] float childTime(int index, float seconds) const;
    // Brings the child that ran so far (if any) to its edge on the way to child `index`.
    void leaveChild(int index);

    RefPtr<FiniteTimeAction> children_[2];
    int current_ = kNone;
};

}  // namespace engine
