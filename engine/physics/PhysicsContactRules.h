#pragma once

#include <box2d/box2d.h>

#include <set>
#include <utility>

namespace engine {

class PhysicsBody;

// How the bodies of one world meet.
// - Two bodies touch only when each one's category shares a bit with the other's collision mask (full
//   32-bit masks, which Box2D's own 16-bit filter cannot hold).
// - Bounces multiply the two restitutions, kept within 0..1: Box2D would take the larger one, so a wall
//   of restitution 200 would fling a dead ball off at two hundred times its speed.
// - Bodies that arrive in the world overlapping pass through each other until they have come apart:
//   Box2D would burst a pile of balls spawned on one spot across the screen within a few frames.
class PhysicsContactRules : public b2ContactFilter, public b2ContactListener {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    using Pair = std::pair<const PhysicsBody*, const PhysicsBody*>;
    [[nodiscard]] static Pair pairOf(b2Contact* contact);

    std::set<Pair> overlappingOnArrival_;
};

}  // namespace engine
