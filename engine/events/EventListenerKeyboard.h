#pragma once

#include <functional>

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

namespace engine {

// Hears every key going down or up.
class EventListenerKeyboard : public EventListener {
public:
    using KeyCallback = std::function<void(EventKeyboard::KeyCode, Event*)>;

    [[nodiscard]] static EventListenerKeyboard* create();
    bool init() { return true; }

    // At least one is required.
    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

    // Copies both callbacks.
    [[nodiscard]] EventListenerKeyboard* clone() const override;
    [[nodiscard]] bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

protected:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
};

}  // namespace engine
