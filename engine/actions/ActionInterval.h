#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action spread over a duration. Each step adds dt to the elapsed time and calls update() with the
// elapsed fraction clamped to [0, 1]; the step that reaches the duration always calls update(1), so the
// action ends exactly on its end values. The first step counts its dt like any other, so an action of
// d seconds ends in the frame where d seconds have passed since the frame it was started in.
class ActionInterval : public FiniteTimeAction {
public:
    // Sets the duration in seconds (negative becomes 0) and rewinds; subclasses call it from init.
    bool initWithDuration(float duration);

    [[nodiscard]] ActionInterval* clone() const override = 0;
    [[nodiscard]] ActionInterval* reverse() const override { return clone(); }

    // Rewinds to elapsed 0; the next step is the first tick.
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // True once a step has run and the elapsed time has reached the duration.
    [[nodiscard]] bool isDone() const override;

    // Seconds run since the start (may pass the duration by the last step's overshoot).
    [[nodiscard]] float getElapsed() const { return elapsed_; }

    // Slack that absorbs the rounding of many float frame times adding up to a duration.
    static constexpr float kTimeEpsilon = 1e-4f;

private:
    [[nodiscard]] bool reachedEnd() const { return elapsed_ + kTimeEpsilon >= duration_; }

    float elapsed_ = 0.f;
    bool firstTick_ = true;
};

}  // namespace engine
