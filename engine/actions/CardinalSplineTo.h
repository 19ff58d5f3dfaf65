#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the target along a cardinal spline through control points (parent space) over the duration,
// each span between two neighbouring points taking an equal share of the time. Tension 0 gives the
// rounded Catmull-Rom curve, 1 straight lines. Stacks with other moves like MoveBy.
class CardinalSplineTo : public ActionInterval {
public:
    // A move through `points` over `seconds`, autoreleased; no points is logged and gives null.
    [[nodiscard]] static CardinalSplineTo* create(float seconds, const std::vector<Vec2>& points,
                                                  float tension);
    bool init(float seconds, const std::vector<Vec2>& points, float tension);

    [[nodiscard]] CardinalSplineTo* clone() const override;
    // The same curve run from its last point back to its first.
    [[nodiscard]] CardinalSplineTo* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

    [[nodiscard]] const std::vector<Vec2>& getPoints() const { return points_; }
    [[nodiscard]] float getTension() const { return tension_; }

protected:
    // The point the control points are measured from, for a run starting at `start`.
    [[nodiscard]] virtual Vec2 originFrom(const Vec2& /*start*/) const { return {}; }
    // The control points of the reversed run.
    [[nodiscard]] virtual std::vector<Vec2> reversedPoints() const;

private:
    [[nodiscard]] Vec2 curveAt(float t) const;

    std::vector<Vec2> points_;
    float tension_ = 0.f;
    Vec2 origin_;
    Vec2 drift_;
    Vec2 previousPosition_;
};

}  // namespace engine
