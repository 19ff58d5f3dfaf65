#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Jumps the target to a position in hops over the duration; stacks like JumpBy, so it lands exactly on
// `end` unless something else moves the node meanwhile.
class JumpTo : public JumpBy {
public:
    // `jumps` hops of `height` landing on `end` (parent space) after `seconds`, autoreleased.
    [[nodiscard]] static JumpTo* create(float seconds, const Vec2& end, float height, int jumps);
    bool init(float seconds, const Vec2& end, float height, int jumps);

    [[nodiscard]] JumpTo* clone() const override;
    // Has no undo of its own: a clone.
    [[nodiscard]] JumpTo* reverse() const override { return clone(); }

protected:
    [[nodiscard]] Vec2 endFrom(const Vec2& /*start*/) const override { return end_; }

private:
    Vec2 end_;
};

}  // namespace engine
