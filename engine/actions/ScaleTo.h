#pragma once

#include "engine/actions/ScaleBy.h"

namespace engine {

// Scales the target to a given x and y scale over the duration.
class ScaleTo : public ScaleBy {
public:
    // A scale to `scale` on both axes over `seconds`, autoreleased.
    [[nodiscard]] static ScaleTo* create(float seconds, float scale);
    // A scale to separate x and y values, autoreleased.
    [[nodiscard]] static ScaleTo* create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);

    [[nodiscard]] ScaleTo* clone() const override;
    // Has no undo of its own: a clone.
    [[nodiscard]] ScaleTo* reverse() const override { return clone(); }

protected:
    [[nodiscard]] Scale endFrom(const Scale& /*start*/) const override { return goal_; }

private:
    Scale goal_;
};

}  // namespace engine
