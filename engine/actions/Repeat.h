#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs an action a number of times in a row. Time left over at the end of one repetition carries into
// the next, every repetition is finished with update(1), and the last leaves the target exactly on the
// action's end state. Each repetition restarts the action from the target's state at that moment, so a
// repeated MoveBy keeps going.
class Repeat : public ActionInterval {
public:
    // `action` (retained) `times` times, autoreleased; a null action is logged and gives null.
    [[nodiscard]] static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    [[nodiscard]] Repeat* clone() const override;
    // The reversed action, as many times.
    [[nodiscard]] Repeat* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    [[nodiscard]] FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    // Repetitions finished since the start.
    [[nodiscard]] unsigned getCompleted() const { return completed_; }

private:
    // Ends the running repetition and starts the next one, if any is left.
    void finishRepetition();

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

}  // namespace engine
