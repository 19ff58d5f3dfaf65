/*
 * Builds a listener whose four callbacks forward to the handler's virtual methods, so a derived
 * class's overrides run. Only the began callback returns an answer: whether the touch is claimed.
 */
#include "engine/ui/TouchHandler.h"

namespace engine {

EventListenerTouchOneByOne* TouchHandler::makeTouchListener(bool swallow) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { touchCancelled(touch); };
    return listener;
}

}  // namespace engine
