/*
 * Tracks the fingers that are down in a table by id and sends one event, carrying one touch, per
 * accepted report. began adds the entry, moved updates it, and every kind of ending goes through
 * finish, which removes it.
 */
#include "engine/events/TouchInput.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

void TouchInput::began(int id, const Vec2& location) {
    if (const auto found = live_.find(id); found != live_.end()) {
        log("TouchInput: touch %d began while still down; cancelling the earlier one", id);
        // The location passed is a reference into the Touch itself; finish holds that Touch after
        // erasing its entry, so the reference stays good. The iterator does not, and is not used
        // again.
        finish(id, found->second->getLocation(), EventTouch::EventCode::Cancelled, "cancelled");
    }
    RefPtr<Touch> touch = Touch::create(id, location);
    live_[id] = touch;
    dispatch(EventTouch::EventCode::Began, touch.get());
}

void TouchInput::moved(int id, const Vec2& location) {
    const auto found = live_.find(id);
    if (found == live_.end()) {
        log("TouchInput: touch %d moved without a began; ignored", id);
        return;
    }
    // Held here: a listener may end this finger from inside its callback.
    RefPtr<Touch> touch = found->second;
    touch->moveTo(location);
    dispatch(EventTouch::EventCode::Moved, touch.get());
}

void TouchInput::ended(int id, const Vec2& location) {
    finish(id, location, EventTouch::EventCode::Ended, "ended");
}

void TouchInput::cancelled(int id, const Vec2& location) {
    finish(id, location, EventTouch::EventCode::Cancelled, "cancelled");
}

void TouchInput::cancelAll() {
    std::vector<RefPtr<Touch>> down;
    // Copied first because each cancel erases from live_, and listeners may change it too. A
    // finger that a listener ended meanwhile is just logged and skipped.
    for (const auto& [id, touch] : live_)
        down.push_back(touch);
    for (const RefPtr<Touch>& touch : down)
        cancelled(touch->getId(), touch->getLocation());
}

void TouchInput::finish(int id, const Vec2& location, EventTouch::EventCode code, const char* phase) {
    const auto found = live_.find(id);
    if (found == live_.end()) {
        log("TouchInput: touch %d %s without a began; ignored", id, phase);
        return;
    }
    // Out of the table before the listeners run, so a new finger may reuse the id from a callback.
    RefPtr<Touch> touch = found->second;
    live_.erase(found);
    touch->moveTo(location);
    dispatch(code, touch.get());
}

void TouchInput::dispatch(EventTouch::EventCode code, Touch* touch) {
    EventTouch event(code, {touch});
    dispatcher_.dispatchEvent(&event);
}

}  // namespace engine
