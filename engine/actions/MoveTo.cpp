/*
 * Follows MoveBy's path, drift included, towards a stored end point.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float seconds, const Vec2& end) {
    return createAutoreleased<MoveTo>(seconds, end);
}

bool MoveTo::init(float seconds, const Vec2& end) {
    end_ = end;
    // The delta stays zero because the overridden endFrom ignores it.
    return MoveBy::init(seconds, Vec2());
}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), end_);
}

}  // namespace engine
