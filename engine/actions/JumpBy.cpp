#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

JumpBy* JumpBy::create(float seconds, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, const Vec2& delta, float height, int jumps) {
    if (jumps < 0) {
        log("JumpBy: %d jumps makes no sense, moving without hops", jumps);
        jumps = 0;
    }
    height_ = height;
    jumps_ = jumps;
    return MoveBy::init(seconds, delta);
}

JumpBy* JumpBy::clone() const {
    return create(getDuration(), getDelta(), height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    return create(getDuration(), -getDelta(), height_, jumps_);
}

Vec2 JumpBy::offsetAt(float t) const {
    // Each hop is a parabola over its share of the time: 0 at both ends, `height` in the middle.
    const float hopTime = std::fmod(t * static_cast<float>(jumps_), 1.f);
    return {0.f, height_ * 4.f * hopTime * (1.f - hopTime)};
}

}  // namespace engine
