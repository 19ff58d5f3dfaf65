#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Types.h"

class b2World;

namespace engine {

class PhysicsBody;
class PhysicsContactRules;
class Scene;

// The physics of one scene (Scene::createWithPhysics): the bodies of the nodes on stage in it, in the
// scene's own coordinates (design units, y up). Its scene steps it every frame, after the actions and
// before the game's per-frame updates, so nodes stand where their bodies are when the game looks.
// Sleeping is off: bodies under the gentle gravities the game uses must never doze off mid-air.
// Main thread only.
class PhysicsWorld {
public:
    // The longest Box2D step; a frame is cut into equal steps no longer than this.
    static constexpr float kLongestSubStep = 1.f / 60.f;
    // Frames longer than this (a stall, a debugger) count as this long.
    static constexpr float kLongestFrame = 0.25f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Design units per second squared, y up: (0, 10) makes free bodies rise slowly. (0, −98) at first.
    void setGravity(const Vec2& unitsPerSecondSquared);
    [[nodiscard]] const Vec2& getGravity() const { return gravity_; }

    // Advances `dt` seconds: bodies follow the nodes moved since the last step, the world moves, and
    // then the nodes follow their bodies (PhysicsBody says who wins when).
    void step(float dt);

    [[nodiscard]] Scene& getScene() const { return scene_; }
    [[nodiscard]] std::size_t getBodyCount() const { return bodies_.size(); }

private:
    friend class PhysicsBody;
    [[nodiscard]] b2World& box2d() { return *world_; }
    void track(PhysicsBody* body);
    void untrack(PhysicsBody* body);

    Scene& scene_;
    Vec2 gravity_{0.f, -98.f};
    // Declared before the Box2D world, which points at it, so it outlives the world.
    std::unique_ptr<PhysicsContactRules> rules_;
    std::unique_ptr<b2World> world_;
    std::vector<PhysicsBody*> bodies_;
};

}  // namespace engine
