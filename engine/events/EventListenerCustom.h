#pragma once

#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace engine {

class EventCustom;

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // A listener for `eventName`; null when the name is empty or the callback missing.
    [[nodiscard]] static EventListenerCustom* create(const std::string& eventName, Callback callback);
    bool init(const std::string& eventName, Callback callback);

    [[nodiscard]] const std::string& getEventName() const { return eventName_; }
    // Calls the callback; the dispatcher does this for each matching event.
    void onEvent(EventCustom* event) const;

    // Same name, same callback.
    [[nodiscard]] EventListenerCustom* clone() const override;
    [[nodiscard]] bool checkAvailable() const override { return !eventName_.empty() && callback_; }

protected:
    EventListenerCustom() : EventListener(Type::Custom) {}
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    std::string eventName_;
    Callback callback_;
};

}  // namespace engine
