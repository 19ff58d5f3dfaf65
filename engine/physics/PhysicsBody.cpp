/*
 * Carries one collision shape for a node and keeps node and Box2D body in step. Shape and settings
 * are stored here, and join() builds a Box2D body from them on entering a physics scene, while
 * leave() destroys it, so settings changed outside a world take effect on the next entry. Around
 * each world step followNode() decides whether node or body leads, and leadNode() acts on that
 * choice and records the node's transform for the next comparison. A null body_ marks a body that
 * is in no world.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Half the thinnest side a shape may have, in design units.
constexpr float kThinnestHalf = 0.5f;

// Finiteness is tested first because std::max would hand a NaN first argument straight back. A
// length of 40 gives 20; 0, negative or infinite lengths give 0.5.
float usableHalf(float length) {
    return std::isfinite(length) ? std::max(length / 2.f, kThinnestHalf) : kThinnestHalf;
}

float nonNegative(float value) {
    return std::isfinite(value) ? std::max(value, 0.f) : 0.f;
}

}  // namespace

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return createAutoreleased<PhysicsBody>(Shape{ShapeKind::Circle, radius, Size(), offset, material}, true);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return createAutoreleased<PhysicsBody>(Shape{ShapeKind::Box, 0.f, size, offset, material}, true);
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material,
                                        float /*borderWidth*/, const Vec2& offset) {
    return createAutoreleased<PhysicsBody>(Shape{ShapeKind::EdgeBox, 0.f, size, offset, material}, false);
}

bool PhysicsBody::init(const Shape& shape, bool dynamic) {
    shape_ = shape;
    dynamic_ = dynamic;
    return true;
}

PhysicsBody::~PhysicsBody() {
    leave();
}

// --- Settings -------------------------------------------------------------------------------------

void PhysicsBody::setDynamic(bool dynamic) {
    dynamic_ = dynamic;
    if (body_)
        body_->SetType(dynamic ? b2_dynamicBody : b2_staticBody);
}

void PhysicsBody::setRotationEnable(bool enabled) {
    rotationEnabled_ = enabled;
    if (body_)
        body_->SetFixedRotation(!enabled);
}

// Box2D is not given these bits; PhysicsContactRules::ShouldCollide() reads them from here.
void PhysicsBody::setCategoryBitmask(uint32_t bits) {
    category_ = bits;
    refilter();
}

void PhysicsBody::setCollisionBitmask(uint32_t bits) {
    collision_ = bits;
    refilter();
}

void PhysicsBody::refilter() {
    // Box2D remembers which pairs it let through; it must ask again.
    for (b2Fixture* fixture = body_ ? body_->GetFixtureList() : nullptr; fixture;
         fixture = fixture->GetNext())
        fixture->Refilter();
}

Vec2 PhysicsBody::getPosition() const {
    return body_ ? toDesignUnits(body_->GetPosition()) : Vec2();
}

Vec2 PhysicsBody::getVelocity() const {
    return body_ ? toDesignUnits(body_->GetLinearVelocity()) : Vec2();
}

// --- In and out of the world ----------------------------------------------------------------------

void PhysicsBody::removeFromWorld() {
    // Makes nodeEntered() refuse to rejoin when the node comes back on stage, until attachTo()
    // clears it.
    removedByCall_ = true;
    leave();
}

void PhysicsBody::attachTo(Node* node) {
    // The old body has to go first, since nodeEntered() does nothing while body_ is set.
    leave();
    node_ = node;
    removedByCall_ = false;
    if (node_ && node_->isRunning())
        nodeEntered();
}

// Leaves before clearing node_, because a tracked body is stepped with followNode(), which uses
// node_ unchecked.
void PhysicsBody::detach() {
    leave();
    node_ = nullptr;
}

void PhysicsBody::nodeEntered() {
    if (removedByCall_ || body_ || !node_)
        return;
    if (PhysicsWorld* world = findWorld())
        join(*world);
}

void PhysicsBody::nodeExited() {
    leave();
}

// Needs node_ set. The nearest Scene above the node ends the search, even when it has no physics
// world; the body then stays out.
PhysicsWorld* PhysicsBody::findWorld() const {
    for (Node* ancestor = node_->getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (auto* scene = dynamic_cast<Scene*>(ancestor))
            return scene->getPhysicsWorld();
    }
    return nullptr;
}

void PhysicsBody::join(PhysicsWorld& world) {
    // Set before the definition is filled in: nodeScenePosition() converts through this world's
    // scene.
    world_ = &world;
    b2BodyDef definition;
    definition.type = dynamic_ ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(nodeScenePosition());
    definition.angle = toBodyAngle(node_->getRotation());
    definition.fixedRotation = !rotationEnabled_;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.box2d().CreateBody(&definition);
    addFixtures();
    world.track(this);
    // Contacts that begin while this is set count as overlaps on arrival; leadNode() clears it
    // after the first step.
    newInWorld_ = true;
    // Otherwise the first followNode() would compare against a stale transform and could take the
    // node for moved.
    noteNodeTransform();
}

// Needs body_ set. CreateFixture() clones the shape it is given, so the local shape objects may go
// out of scope.
void PhysicsBody::addFixtures() {
    b2FixtureDef fixture;
    fixture.density = nonNegative(shape_.material.density);
    fixture.restitution = nonNegative(shape_.material.restitution);
    fixture.friction = nonNegative(shape_.material.friction);
    const b2Vec2 centre = toMetres(shape_.offset);
    if (shape_.kind == ShapeKind::Circle) {
        b2CircleShape circle;
        circle.m_radius = toMetres(std::max(nonNegative(shape_.radius), kThinnestHalf));
        circle.m_p = centre;
        fixture.shape = &circle;
        body_->CreateFixture(&fixture);
        return;
    }
    // A 200 by 0 floor line becomes half extents of 1 m by 0.005 m.
    const b2Vec2 half(toMetres(usableHalf(shape_.size.width)), toMetres(usableHalf(shape_.size.height)));
    if (shape_.kind == ShapeKind::Box) {
        b2PolygonShape box;
        box.SetAsBox(half.x, half.y, centre, 0.f);
        fixture.shape = &box;
        body_->CreateFixture(&fixture);
        return;
    }
    const b2Vec2 corners[4] = {centre + b2Vec2(-half.x, -half.y), centre + b2Vec2(half.x, -half.y),
                               centre + b2Vec2(half.x, half.y), centre + b2Vec2(-half.x, half.y)};
    // The modulo closes the outline: side 3 runs from corner 3 back to corner 0. Two-sided edges
    // stop bodies coming from either side.
    for (int side = 0; side < 4; ++side) {
        b2EdgeShape edge;
        edge.SetTwoSided(corners[side], corners[(side + 1) % 4]);
        fixture.shape = &edge;
        body_->CreateFixture(&fixture);
    }
}

void PhysicsBody::leave() {
    if (!body_)
        return;
    world_->untrack(this);
    // Box2D reports EndContact() for touching contacts here, which lets the contact rules drop
    // pairs holding this pointer, so the object must still be alive.
    world_->box2d().DestroyBody(body_);
    forgetWorld();
}

// Only drops the pointers. leave() destroys the Box2D body beforehand; the world's destructor
// relies on the Box2D world to do it.
void PhysicsBody::forgetWorld() {
    body_ = nullptr;
    world_ = nullptr;
}

// --- Following ------------------------------------------------------------------------------------

void PhysicsBody::followNode() {
    const bool moved = !(node_->getPosition() == syncedPosition_);
    // With rotation disabled, turning the node does not make it lead.
    const bool turned = rotationEnabled_ && node_->getRotation() != syncedRotation_;
    nodeLeads_ = moved || turned;
    if (nodeLeads_)
        holdAtNode();
}

// Static bodies that were not moved take neither branch, so their nodes keep their place and are
// only noted.
void PhysicsBody::leadNode() {
    if (nodeLeads_) {
        // Whatever the step did to a held body is undone.
        holdAtNode();
    } else if (body_->GetType() != b2_staticBody) {
        placeNode(toDesignUnits(body_->GetPosition()));
        if (rotationEnabled_)
            node_->setRotation(toNodeRotation(body_->GetAngle()));
    }
    newInWorld_ = false;
    noteNodeTransform();
}

void PhysicsBody::holdAtNode() {
    // With rotation disabled the body keeps its own angle, whatever the node's is.
    const float angle = rotationEnabled_ ? toBodyAngle(node_->getRotation()) : body_->GetAngle();
    body_->SetTransform(toMetres(nodeScenePosition()), angle);
    body_->SetLinearVelocity(b2Vec2_zero);
    body_->SetAngularVelocity(0.f);
}

// Reads the values back from the node, so rounding in the unit and space conversions is not
// mistaken for a move by the game.
void PhysicsBody::noteNodeTransform() {
    syncedPosition_ = node_->getPosition();
    syncedRotation_ = node_->getRotation();
}

// Goes from the parent's space through world space to the scene's, the reverse of placeNode(). A
// node without a parent counts as being in world space already.
Vec2 PhysicsBody::nodeScenePosition() const {
    const Node* parent = node_->getParent();
    const Vec2 world = parent ? parent->convertToWorldSpace(node_->getPosition()) : node_->getPosition();
    return world_->getScene().convertToNodeSpace(world);
}

void PhysicsBody::placeNode(const Vec2& scenePoint) {
    const Node* parent = node_->getParent();
    const Vec2 world = world_->getScene().convertToWorldSpace(scenePoint);
    node_->setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

}  // namespace engine
