/*
 * Blends both scale axes independently between values fixed in startWithTarget, which has to run
 * before update. Scale changes made by others meanwhile are overwritten, as update never reads the
 * node's scale back.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Gives the factor that undoes `factor`: 4 becomes 0.25. The zero test avoids a division that
// would yield infinity, and 1 leaves the axis unchanged.
float inverseFactor(float factor) {
    if (factor == 0.f) {
        log("ScaleBy: a scale by 0 has no reverse, keeping the scale");
        return 1.f;
    }
    return 1.f / factor;
}

}  // namespace

ScaleBy* ScaleBy::create(float seconds, float factor) {
    return create(seconds, factor, factor);
}

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(seconds, factorX, factorY);
}

bool ScaleBy::init(float seconds, float factorX, float factorY) {
    factor_ = {factorX, factorY};
    return initWithDuration(seconds);
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), factor_.x, factor_.y);
}

ScaleBy* ScaleBy::reverse() const {
    // Each axis is inverted on its own, so factors 2 and 0 reverse to 0.5 and 1.
    return create(getDuration(), inverseFactor(factor_.x), inverseFactor(factor_.y));
}

ScaleBy::Scale ScaleBy::endFrom(const Scale& start) const {
    return {start.x * factor_.x, start.y * factor_.y};
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = {target->getScaleX(), target->getScaleY()};
    // Computed once through the virtual endFrom, which lets a subclass replace the product with a
    // fixed goal.
    end_ = endFrom(start_);
}

void ScaleBy::update(float t) {
    target_->setScaleX(lerp(start_.x, end_.x, t));
    target_->setScaleY(lerp(start_.y, end_.y, t));
}

}  // namespace engine
