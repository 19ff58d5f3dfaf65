#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits: changes nothing on the target for its duration.
class DelayTime : public ActionInterval {
public:
    // A wait of `seconds` (negative waits 0), autoreleased.
    [[nodiscard]] static DelayTime* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }

    [[nodiscard]] DelayTime* clone() const override;
    // A wait of the same length.
    [[nodiscard]] DelayTime* reverse() const override { return clone(); }
};

}  // namespace engine
