#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class Node;

// Calls a function with the target node once, in the frame the action runs.
class CallFuncN : public ActionInstant {
public:
    // Calls `function(target)` when run, autoreleased; an empty function is allowed and does nothing.
    [[nodiscard]] static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);

    [[nodiscard]] CallFuncN* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
