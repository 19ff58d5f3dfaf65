#include "engine/events/EventDispatcher.h"

namespace engine {

void EventDispatcher::pauseEventListenersForTarget(Node*, bool) {}
void EventDispatcher::resumeEventListenersForTarget(Node*, bool) {}
void EventDispatcher::removeEventListenersForTarget(Node*, bool) {}

}  // namespace engine
