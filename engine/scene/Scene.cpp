#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Right after the actions, before the game's own per-frame steps: they see nodes where bodies put them.
constexpr int kPhysicsPriority = Scheduler::kSystemPriority + 1;

}  // namespace

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

Scene* Scene::createWithPhysics() {
    Scene* scene = create();
    if (scene) {
        scene->physicsWorld_ = std::make_unique<PhysicsWorld>(*scene);
        scene->scheduleUpdate(kPhysicsPriority);
    }
    return scene;
}

Scene::Scene() = default;
Scene::~Scene() = default;

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Scene::update(float dt) {
    if (physicsWorld_)
        physicsWorld_->step(dt);
}

}  // namespace engine
