/*
 * Builds the event, moving the by-value name into its own storage.
 */
#include "engine/events/EventCustom.h"

#include <utility>

namespace engine {

EventCustom::EventCustom(std::string eventName) : Event(Type::Custom), eventName_(std::move(eventName)) {}

}  // namespace engine
