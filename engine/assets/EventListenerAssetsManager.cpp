/*
 * Turns one manager's events on the main dispatcher into typed callbacks, by listening under that
 * manager's own event name and unwrapping the user data.
 */
#include "engine/assets/EventListenerAssetsManager.h"

#include <utility>

#include "engine/assets/AssetsManager.h"
#include "engine/events/EventCustom.h"

namespace engine {

EventListenerAssetsManager* EventListenerAssetsManager::create(AssetsManager* manager, Callback callback) {
    return createAutoreleased<EventListenerAssetsManager>(manager, std::move(callback));
}

bool EventListenerAssetsManager::init(AssetsManager* manager, Callback callback) {
    if (!manager || !callback)
        return false;
    return EventListenerCustom::init(
        manager->getEventName(), [callback = std::move(callback)](EventCustom* event) {
            // An event that arrives without user data is dropped, since the callback takes a
            // reference.
            if (const auto* update = static_cast<const AssetsManagerEvent*>(event->getUserData()))
                callback(*update);
        });
}

}  // namespace engine
