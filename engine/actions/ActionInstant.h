#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with no duration: its first step calls update(1), which does the whole job, and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    // Set-up of instants that take no parameters.
    bool init() { return true; }

    [[nodiscard]] ActionInstant* clone() const override = 0;
    [[nodiscard]] ActionInstant* reverse() const override { return clone(); }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // True after the first step since the start.
    [[nodiscard]] bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

}  // namespace engine
