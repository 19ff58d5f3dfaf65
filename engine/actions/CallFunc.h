#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once, in the frame the action runs (in a sequence: the frame its moment falls in).
class CallFunc : public ActionInstant {
public:
    // Calls `function` when run, autoreleased; an empty function is allowed and does nothing.
    [[nodiscard]] static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);

    [[nodiscard]] CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> function_;
};

}  // namespace engine
