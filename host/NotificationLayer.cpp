/*
 * Installs an empty notification node when the director has none, so later callers get that same
 * node.
 */
#include "host/NotificationLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

engine::Node* NotificationLayer::get() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getNotificationNode())
        director->setNotificationNode(engine::Node::create());
    return director->getNotificationNode();
}
