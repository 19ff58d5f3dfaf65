#pragma once

#include <vector>

#include "engine/events/Event.h"

namespace engine {

class Touch;

// One phase of one or more touches.
class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };

    // The touches stay owned by the sender; they must outlive the dispatch.
    EventTouch(EventCode code, std::vector<Touch*> touches);

    [[nodiscard]] EventCode getEventCode() const { return code_; }
    [[nodiscard]] const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

}  // namespace engine
