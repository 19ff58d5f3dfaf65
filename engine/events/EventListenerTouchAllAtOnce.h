#pragma once

#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Event;
class Touch;

// Hears every touch of each phase together: the touches no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using TouchesCallback = std::function<void(const std::vector<Touch*>&, Event*)>;

    [[nodiscard]] static EventListenerTouchAllAtOnce* create();
    bool init() { return true; }

    // At least one is required; the touch list is never empty.
    TouchesCallback onTouchesBegan;
    TouchesCallback onTouchesMoved;
    TouchesCallback onTouchesEnded;
    TouchesCallback onTouchesCancelled;

    // Copies the four callbacks.
    [[nodiscard]] EventListenerTouchAllAtOnce* clone() const override;
    [[nodiscard]] bool checkAvailable() const override;

protected:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
};

}  // namespace engine
