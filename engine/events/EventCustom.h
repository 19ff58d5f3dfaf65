#pragma once

#include <string>

#include "engine/events/Event.h"

namespace engine {

// A named event the game sends itself, with an optional pointer the listeners may read during the call.
class EventCustom : public Event {
public:
    explicit EventCustom(std::string eventName);

    [[nodiscard]] const std::string& getEventName() const { return eventName_; }
    // The sender's data; valid only while the event is being dispatched. May be null.
    [[nodiscard]] void* getUserData() const { return userData_; }
    void setUserData(void* userData) { userData_ = userData; }

private:
    std::string eventName_;
    void* userData_ = nullptr;
};

}  // namespace engine
