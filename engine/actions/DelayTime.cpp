/*
 * Builds waits and copies them; the duration is all a copy carries over.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float seconds) {
    return createAutoreleased<DelayTime>(seconds);
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

}  // namespace engine
