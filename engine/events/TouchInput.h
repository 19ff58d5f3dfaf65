#pragma once

#include <cstddef>
#include <map>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

namespace engine {

class EventDispatcher;

// Turns the platform's finger reports (an id and a point in design units) into touch events, keeping one
// live Touch per finger so that several fingers can move at once.
class TouchInput {
public:
    explicit TouchInput(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // A finger came down. A finger already down with this id is cancelled first, so no listener waits
    // for an end that will never come.
    void began(int id, const Vec2& location);
    // The finger moved; ignored (with a log line) when no finger with this id is down.
    void moved(int id, const Vec2& location);
    // The finger was lifted; ignored (with a log line) when no finger with this id is down.
    void ended(int id, const Vec2& location);
    // The platform took the finger away; ignored (with a log line) when no finger with this id is down.
    void cancelled(int id, const Vec2& location);
    // Cancels every finger still down, where it last was.
    void cancelAll();

    [[nodiscard]] std::size_t getLiveTouchCount() const { return live_.size(); }

private:
    void finish(int id, const Vec2& location, EventTouch::EventCode code, const char* phase);
    void dispatch(EventTouch::EventCode code, Touch* touch);

    EventDispatcher& dispatcher_;
    std::map<int, RefPtr<Touch>> live_;
};

}  // namespace engine
