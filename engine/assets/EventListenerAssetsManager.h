#pragma once

#include <functional>

#include "engine/assets/AssetsManagerEvent.h"
#include "engine/events/EventListenerCustom.h"

namespace engine {

class AssetsManager;

// Hears one asset-update manager's events through the event dispatcher, so they can be registered with
// a fixed priority like any other listener.
class EventListenerAssetsManager : public EventListenerCustom {
public:
    using Callback = std::function<void(const AssetsManagerEvent&)>;

    // Null when the manager or the callback is missing.
    [[nodiscard]] static EventListenerAssetsManager* create(AssetsManager* manager, Callback callback);
    bool init(AssetsManager* manager, Callback callback);

private:
    EventListenerAssetsManager() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
};

}  // namespace engine
