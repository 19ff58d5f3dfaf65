/*
 * Maps time to a span between control points, evaluates that span's cubic and sets the target's
 * position. update() first compares the current position with the one it set last and gathers the
 * difference in drift_, so moves made by others between updates add to the curve.
 * startWithTarget() must come first, as it resets that bookkeeping.
 */
#include "engine/actions/CardinalSplineTo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The Hermite form of a cardinal span from p1 (t = 0) to p2 (t = 1), its tangents taken from the
// neighbours p0 and p3 scaled by (1 − tension) / 2.
Vec2 cardinalSpan(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float s = (1.f - tension) / 2.f;
    // The weights add up to 1 for any tension. At t = 0 only w1 is left and at t = 1 only w2, so
    // the curve passes through p1 and p2.
    const float w0 = s * (-t3 + 2.f * t2 - t);
    const float w1 = s * (-t3 + t2) + (2.f * t3 - 3.f * t2 + 1.f);
    const float w2 = s * (t3 - 2.f * t2 + t) + (-2.f * t3 + 3.f * t2);
    const float w3 = s * (t3 - t2);
    return p0 * w0 + p1 * w1 + p2 * w2 + p3 * w3;
}

}  // namespace

CardinalSplineTo* CardinalSplineTo::create(float seconds, const std::vector<Vec2>& points, float tension) {
    return createAutoreleased<CardinalSplineTo>(seconds, points, tension);
}

bool CardinalSplineTo::init(float seconds, const std::vector<Vec2>& points, float tension) {
    if (points.empty()) {
        log("CardinalSpline: no control points, nothing to follow");
        return false;
    }
    points_ = points;
    tension_ = tension;
    return initWithDuration(seconds);
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return create(getDuration(), points_, tension_);
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return create(getDuration(), reversedPoints(), tension_);
}

std::vector<Vec2> CardinalSplineTo::reversedPoints() const {
    return {points_.rbegin(), points_.rend()};
}

void CardinalSplineTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = originFrom(target->getPosition());
    drift_ = Vec2();
    previousPosition_ = target->getPosition();
}

Vec2 CardinalSplineTo::curveAt(float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    if (last == 0)
        return points_[0];
    const auto at = [&](int i) { return points_[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
    // The end of time is the end of the last span, so the run lands exactly on the last point.
    const float spans = t * static_cast<float>(last);
    // With 5 points, t = 0.6 gives spans = 2.4, so span 2 at local 0.4, using points 1 to 4. The
    // first and last spans lack a neighbour, and at() repeats the end point for it. A negative t
    // extends the first span backwards, while t above 1 stays on the last point.
    const int span = t >= 1.f ? last - 1 : std::clamp(static_cast<int>(std::floor(spans)), 0, last - 1);
    const float local = t >= 1.f ? 1.f : spans - static_cast<float>(span);
    return cardinalSpan(at(span - 1), at(span), at(span + 1), at(span + 2), tension_, local);
}

void CardinalSplineTo::update(float t) {
    drift_ += target_->getPosition() - previousPosition_;
    const Vec2 position = origin_ + curveAt(t) + drift_;
    target_->setPosition(position);
    previousPosition_ = position;
}

}  // namespace engine
