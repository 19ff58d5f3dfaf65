#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
