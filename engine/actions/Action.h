#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every timed action. An action runs on one target node through the action manager;
// the action keeps its target alive while it runs.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh, unstarted copy (autoreleased).
    [[nodiscard]] virtual Action* clone() const = 0;
    // The action that undoes this one (autoreleased); actions without a reverse return a clone.
    [[nodiscard]] virtual Action* reverse() const { return clone(); }

    // Called by the action manager when the action starts on `target`.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is stopped; the target is released by the manager afterwards.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Sets the state at normalised time t in [0, 1].
    virtual void update(float /*t*/) {}
    [[nodiscard]] virtual bool isDone() const { return true; }

    [[nodiscard]] Node* getTarget() const { return target_; }
    [[nodiscard]] Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* target) { target_ = target; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    [[nodiscard]] FiniteTimeAction* clone() const override = 0;
    [[nodiscard]] FiniteTimeAction* reverse() const override { return clone(); }

protected:
    float duration_ = 0.f;
};

}  // namespace engine
