#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the target by a delta over the duration. Moves stack: whatever else moves the node meanwhile
// (another move, a jump, a drag) is kept and this move's delta is added on top.
class MoveBy : public ActionInterval {
public:
    // A move by `delta` design units over `seconds`, autoreleased.
    [[nodiscard]] static MoveBy* create(float seconds, const Vec2& delta);
    bool init(float seconds, const Vec2& delta);

    [[nodiscard]] MoveBy* clone() const override;
    // The move by −delta.
    [[nodiscard]] MoveBy* reverse() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Where the move ends when it starts from `start` and nothing else moves the node.
    [[nodiscard]] virtual Vec2 endFrom(const Vec2& start) const { return start + delta_; }
    // A displacement added to the straight path at time t (hops); none for a plain move.
    [[nodiscard]] virtual Vec2 offsetAt(float /*t*/) const { return {}; }
    [[nodiscard]] const Vec2& getDelta() const { return delta_; }

private:
    Vec2 delta_;
    Vec2 startPosition_;
    Vec2 endPosition_;
    Vec2 previousPosition_;
};

}  // namespace engine
