#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent. The target lives on until the frame's actions are done (the
// action manager keeps it), so the rest of a sequence may still touch it.
class RemoveSelf : public ActionInstant {
public:
    // With `cleanup` the target's actions, schedules and listeners stop too; autoreleased.
    [[nodiscard]] static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);

    [[nodiscard]] RemoveSelf* clone() const override;
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
