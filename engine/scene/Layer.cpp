/*
 * Sets up a node as large as the visible area with its origin at its position, and ties a keyboard
 * listener to it on request.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    // The anchor still acts as the pivot, so scaling and rotation work about the centre.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Dropping the earlier listener first keeps repeated enabling at one registration.
    if (keyboardListener_) {
        dispatcher->removeEventListener(keyboardListener_);
        keyboardListener_ = nullptr;
    }
    if (!enabled)
        return;
    keyboardListener_ = EventListenerKeyboard::create();
    keyboardListener_->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) {
        onKeyReleased(key, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
}

}  // namespace engine
