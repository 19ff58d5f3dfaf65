#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs an action faster or slower: each step passes dt × speed to it. Done when the action is.
class Speed : public Action {
public:
    // `action` (retained) at `speed` (1 is normal, 2 twice as fast; negative is logged and becomes 0),
    // autoreleased; a null action is logged and gives null.
    [[nodiscard]] static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);

    [[nodiscard]] Speed* clone() const override;
    // The reversed action at the same speed.
    [[nodiscard]] Speed* reverse() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return inner_->isDone(); }

    [[nodiscard]] float getSpeed() const { return speed_; }
    // Changes the speed from the next step on (negative becomes 0, logged).
    void setSpeed(float speed);
    [[nodiscard]] Action* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<Action> inner_;
    float speed_ = 1.f;
};

}  // namespace engine
