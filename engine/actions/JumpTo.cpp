/*
 * Reuses JumpBy's hops and changes only where the path ends.
 */
#include "engine/actions/JumpTo.h"

namespace engine {

JumpTo* JumpTo::create(float seconds, const Vec2& end, float height, int jumps) {
    return createAutoreleased<JumpTo>(seconds, end, height, jumps);
}

bool JumpTo::init(float seconds, const Vec2& end, float height, int jumps) {
    end_ = end;
    // The zero delta is a filler: the overridden endFrom returns `end_` and never reads it.
    return JumpBy::init(seconds, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const {
    return create(getDuration(), end_, getHeight(), getJumps());
}

}  // namespace engine
