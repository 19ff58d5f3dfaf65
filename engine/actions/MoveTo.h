#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target to a position over the duration. It stacks like MoveBy, so it lands exactly on
// `end` unless something else moves the node meanwhile.
class MoveTo : public MoveBy {
public:
    // A move to `end` (parent space) over `seconds`, autoreleased.
    [[nodiscard]] static MoveTo* create(float seconds, const Vec2& end);
    bool init(float seconds, const Vec2& end);

    [[nodiscard]] MoveTo* clone() const override;
    // Has no undo of its own: a clone.
    [[nodiscard]] MoveTo* reverse() const override { return clone(); }

protected:
    [[nodiscard]] Vec2 endFrom(const Vec2& /*start*/) const override { return end_; }

private:
    Vec2 end_;
};

}  // namespace engine
