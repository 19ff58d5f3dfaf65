#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
