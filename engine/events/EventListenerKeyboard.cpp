/*
 * Creates keyboard listeners and clones them into independent ones: reassigning a callback on the
 * copy leaves the source unchanged.
 */
#include "engine/events/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return createAutoreleased<EventListenerKeyboard>();
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

}  // namespace engine
