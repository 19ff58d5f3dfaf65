#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target by a delta over the duration in a number of parabolic hops of a given height above
// the straight line. Stacks with other moves like MoveBy.
class JumpBy : public MoveBy {
public:
    // `jumps` hops of `height` design units while moving by `delta` over `seconds`, autoreleased. A
    // negative jump count is logged and treated as 0 (a plain move).
    [[nodiscard]] static JumpBy* create(float seconds, const Vec2& delta, float height, int jumps);
    bool init(float seconds, const Vec2& delta, float height, int jumps);

    [[nodiscard]] JumpBy* clone() const override;
    // The same hops moving by −delta.
    [[nodiscard]] JumpBy* reverse() const override;

protected:
    [[nodiscard]] Vec2 offsetAt(float t) const override;
    [[nodiscard]] float getHeight() const { return height_; }
    [[nodiscard]] int getJumps() const { return jumps_; }

private:
    float height_ = 0.f;
    int jumps_ = 1;
};

}  // namespace engine
