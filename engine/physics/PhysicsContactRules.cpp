/*
 * Decides for Box2D which bodies meet and how they bounce. ShouldCollide() filters pairs by their
 * masks; for those let through, BeginContact() and EndContact() maintain the set of pairs that
 * overlapped on arrival, which PreSolve() consults at each step. Bodies are recovered from the
 * user data that PhysicsBody::join() stores.
 */
#include "engine/physics/PhysicsContactRules.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

const PhysicsBody* ownerOf(b2Fixture* fixture) {
    // Box2D keeps user data as an integer wide enough for a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<const PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

// Sorted by address, so two bodies give the same key whichever of them Box2D calls A.
PhysicsContactRules::Pair PhysicsContactRules::pairOf(b2Contact* contact) {
    const PhysicsBody* a = ownerOf(contact->GetFixtureA());
    const PhysicsBody* b = ownerOf(contact->GetFixtureB());
    return std::minmax(a, b);
}

bool PhysicsContactRules::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const PhysicsBody* a = ownerOf(fixtureA);
    const PhysicsBody* b = ownerOf(fixtureB);
    if (!a || !b)
        return false;
    return (a->getCategoryBitmask() & b->getCollisionBitmask()) != 0 &&
           (b->getCategoryBitmask() & a->getCollisionBitmask()) != 0;
}

void PhysicsContactRules::BeginContact(b2Contact* contact) {
    const Pair pair = pairOf(contact);
    if (pair.first->isNewInWorld() || pair.second->isNewInWorld())
        overlappingOnArrival_.insert(pair);
}

void PhysicsContactRules::EndContact(b2Contact* contact) {
    overlappingOnArrival_.erase(pairOf(contact));
}

void PhysicsContactRules::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    if (overlappingOnArrival_.count(pairOf(contact)) != 0) {
        // Box2D enables a contact afresh at each step, so this has to be repeated for as long as
        // the pair is listed.
        contact->SetEnabled(false);
        return;
    }
    const float mixed = contact->GetFixtureA()->GetRestitution() * contact->GetFixtureB()->GetRestitution();
    contact->SetRestitution(std::clamp(mixed, 0.f, 1.f));
}

}  // namespace engine
