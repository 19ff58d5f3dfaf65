#include "engine/actions/CardinalSplineBy.h"

namespace engine {

CardinalSplineBy* CardinalSplineBy::create(float seconds, const std::vector<Vec2>& offsets, float tension) {
    return createAutoreleased<CardinalSplineBy>(seconds, offsets, tension);
}

CardinalSplineBy* CardinalSplineBy::clone() const {
    return create(getDuration(), getPoints(), getTension());
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
    return create(getDuration(), reversedPoints(), getTension());
}

std::vector<Vec2> CardinalSplineBy::reversedPoints() const {
    // Measured from the end of this run, which is where the reversed run starts.
    const Vec2 end = getPoints().back();
    std::vector<Vec2> reversed;
    reversed.reserve(getPoints().size());
    for (auto it = getPoints().rbegin(); it != getPoints().rend(); ++it)
        reversed.push_back(*it - end);
    return reversed;
}

}  // namespace engine
