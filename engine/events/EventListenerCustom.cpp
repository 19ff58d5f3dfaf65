/*
 * Pairs an event name with a callback: init stores both and refuses the pair if either is empty,
 * and clone goes back through create with the stored pair.
 */
#include "engine/events/EventListenerCustom.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    return createAutoreleased<EventListenerCustom>(eventName, std::move(callback));
}

bool EventListenerCustom::init(const std::string& eventName, Callback callback) {
    eventName_ = eventName;
    callback_ = std::move(callback);
    // Runs after both assignments because checkAvailable reads the members, not the parameters.
    if (!checkAvailable()) {
        log("EventListenerCustom: refused a listener for \"%s\" without a name or callback",
            eventName.c_str());
        return false;
    }
    return true;
}

void EventListenerCustom::onEvent(EventCustom* event) const {
    callback_(event);
}

EventListenerCustom* EventListenerCustom::clone() const {
    return create(eventName_, callback_);
}

}  // namespace engine
