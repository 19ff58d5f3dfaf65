/*
 * Fixes the tension at kTension for new, cloned and reversed moves alike, as all three are built
 * through create().
 */
#include "engine/actions/CatmullRomTo.h"

namespace engine {

CatmullRomTo* CatmullRomTo::create(float seconds, const std::vector<Vec2>& points) {
    return createAutoreleased<CatmullRomTo>(seconds, points, kTension);
}

CatmullRomTo* CatmullRomTo::clone() const {
    return create(getDuration(), getPoints());
}

CatmullRomTo* CatmullRomTo::reverse() const {
    return create(getDuration(), reversedPoints());
}

}  // namespace engine
