/*
 * Builds a touch event, taking over the pointer list but not the touches.
 */
#include "engine/events/EventTouch.h"

#include <utility>

namespace engine {

EventTouch::EventTouch(EventCode code, std::vector<Touch*> touches)
    : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}

}  // namespace engine
