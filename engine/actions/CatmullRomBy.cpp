/*
 * Supplies kTension in create(), which clone() and reverse() also go through, so both give a
 * CatmullRomBy with the same tension.
 */
#include "engine/actions/CatmullRomBy.h"

namespace engine {

CatmullRomBy* CatmullRomBy::create(float seconds, const std::vector<Vec2>& offsets) {
    return createAutoreleased<CatmullRomBy>(seconds, offsets, kTension);
}

CatmullRomBy* CatmullRomBy::clone() const {
    return create(getDuration(), getPoints());
}

CatmullRomBy* CatmullRomBy::reverse() const {
    return create(getDuration(), reversedPoints());
}

}  // namespace engine
