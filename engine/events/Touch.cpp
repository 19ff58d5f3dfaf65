/*
 * Creates touches and moves them. moveTo has to save the current location before overwriting it,
 * or getDelta would be zero.
 */
#include "engine/events/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    return createAutoreleased<Touch>(id, location);
}

bool Touch::init(int id, const Vec2& location) {
    id_ = id;
    location_ = previousLocation_ = startLocation_ = location;
    return true;
}

void Touch::moveTo(const Vec2& location) {
    previousLocation_ = location_;
    location_ = location;
}

}  // namespace engine
