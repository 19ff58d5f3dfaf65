#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float seconds, float degrees) {
    return createAutoreleased<RotateTo>(seconds, degrees);
}

bool RotateTo::init(float seconds, float degrees) {
    goal_ = degrees;
    return RotateBy::init(seconds, 0.f);
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), goal_);
}

RotateBy::Range RotateTo::rangeFrom(float current) const {
    const float start = std::fmod(current, 360.f);
    float turn = std::fmod(goal_ - start, 360.f);
    if (turn > 180.f)
        turn -= 360.f;
    if (turn < -180.f)
        turn += 360.f;
    // Name the end by the goal itself (plus whole turns) so it lands on it exactly.
    const float wholeTurns = std::round((start + turn - goal_) / 360.f);
    return {start, goal_ + wholeTurns * 360.f};
}

}  // namespace engine
