/*
 * Steps a Box2D world in time with the scene and lists the bodies in it. Bodies add and remove
 * themselves through track() and untrack(), and step() brackets the simulation with their
 * followNode() and leadNode().
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContactRules.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      rules_(std::make_unique<PhysicsContactRules>()),
      world_(std::make_unique<b2World>(toMetres(gravity_))) {
    world_->SetContactFilter(rules_.get());
    world_->SetContactListener(rules_.get());
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The Box2D bodies go with the Box2D world; the engine's bodies must stop pointing at them.
    for (PhysicsBody* body : bodies_)
        body->forgetWorld();
}

void PhysicsWorld::setGravity(const Vec2& unitsPerSecondSquared) {
    gravity_ = unitsPerSecondSquared;
    world_->SetGravity(toMetres(gravity_));
}

void PhysicsWorld::step(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(dt > 0.f))
        return;
    const float frame = std::min(dt, kLongestFrame);
    // A 0.05 s frame gives 3 steps; the small subtraction keeps rounding just above 3 from making
    // it 4. Very short frames would come out as 0, hence the minimum of 1.
    const int steps = std::max(1, static_cast<int>(std::ceil(frame / kLongestSubStep - 1e-4f)));
    for (PhysicsBody* body : bodies_)
        body->followNode();
    for (int i = 0; i < steps; ++i)
        world_->Step(frame / static_cast<float>(steps), kVelocityIterations, kPositionIterations);
    for (PhysicsBody* body : bodies_)
        body->leadNode();
}

void PhysicsWorld::track(PhysicsBody* body) {
    bodies_.push_back(body);
}

void PhysicsWorld::untrack(PhysicsBody* body) {
    std::erase(bodies_, body);
}

}  // namespace engine
