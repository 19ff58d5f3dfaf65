/*
 * Runs ScaleBy's blend from the current scale to a stored goal, so the start is still read when
 * the action begins.
 */
#include "engine/actions/ScaleTo.h"

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scale) {
    return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    goal_ = {scaleX, scaleY};
    // The factors of 1 are fillers, since the overridden endFrom returns `goal_` without using
    // them.
    return ScaleBy::init(seconds, 1.f, 1.f);
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), goal_.x, goal_.y);
}

}  // namespace engine
