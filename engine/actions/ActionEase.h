#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// Base of the eases: runs an inner action (retained) over the same duration, bending its time through
// a curve. Every curve passes through 0 at 0 and 1 at 1, so the inner action still starts and ends on
// its own values; in between some curves overshoot (elastic, back), which extrapolates the inner action.
class ActionEase : public ActionInterval {
public:
    // Takes `inner` (retained) and its duration; a null inner action is logged and fails.
    bool init(ActionInterval* inner);

    [[nodiscard]] ActionEase* clone() const override = 0;
    [[nodiscard]] ActionEase* reverse() const override = 0;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    // The curve: eased time for linear time t (t may leave [0, 1] when eases are nested).
    [[nodiscard]] virtual float ease(float t) const = 0;
    // Fresh copies of the inner action for clone() and reverse() of subclasses.
    [[nodiscard]] ActionInterval* innerClone() const { return inner_->clone(); }
    [[nodiscard]] ActionInterval* innerReverse() const { return inner_->reverse(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
