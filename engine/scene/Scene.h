#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

// The root of what the director shows: a node the size of the visible area, origin at its position.
class Scene : public Node {
public:
    [[nodiscard]] static Scene* create();
    // A scene with a physics world for the bodies of its nodes, stepped every frame while it runs.
    [[nodiscard]] static Scene* createWithPhysics();
    // A scene holding the layer `LayerType::create()` makes; an empty scene when that fails.
    template <class LayerType>
    [[nodiscard]] static Scene* createHolding() {
        Scene* scene = create();
        if (LayerType* layer = LayerType::create())
            scene->addChild(layer);
        return scene;
    }
    ~Scene() override;
    bool init() override;

    // The scene's physics world; null for a scene made without one.
    [[nodiscard]] PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }
    // Steps the physics world by the director's dt (a physics scene schedules it).
    void update(float dt) override;

protected:
    // Out of line, like the destructor: only Scene.cpp knows the physics world.
    Scene();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    std::unique_ptr<PhysicsWorld> physicsWorld_;
};

}  // namespace engine
