/*
 * Creates, clones and validates listeners that take touches as a list. One callback of any phase
 * satisfies checkAvailable, so a callback added later has to appear both there and in clone.
 */
#include "engine/events/EventListenerTouchAllAtOnce.h"

namespace engine {

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return createAutoreleased<EventListenerTouchAllAtOnce>();
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
    EventListenerTouchAllAtOnce* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

bool EventListenerTouchAllAtOnce::checkAvailable() const {
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

}  // namespace engine
