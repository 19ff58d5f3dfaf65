#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs an action again and again until it is stopped. Each restart begins from the target's state at
// that moment and carries the time the last run overshot its end, so a loop keeps its rhythm.
class RepeatForever : public Action {
public:
    // Repeats `action` (retained), autoreleased; a null action is logged and gives null.
    [[nodiscard]] static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);

    [[nodiscard]] RepeatForever* clone() const override;
    // Repeats the reversed action.
    [[nodiscard]] RepeatForever* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Never done: it runs until stopped.
    [[nodiscard]] bool isDone() const override { return false; }

    [[nodiscard]] ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
