#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Body;

namespace engine {

class Node;
class PhysicsWorld;

// One shape that collides, attached to a node (Node::setPhysicsBody). While the node is on stage in a
// physics scene the body is in that scene's world, centred on the node's position (its anchor point)
// and turned like the node; it leaves when the node leaves the stage, and comes back when it returns.
// Shapes do not follow the node's scale.
//
// Who moves whom, once per frame:
// - When the node was moved (or, rotation enabled, turned) since the last step, by actions or by the
//   game, the node wins: the body is put where the node is and held still there for the step, pushing
//   what it meets. A spring-up path run by actions thus carries its body along.
// - Otherwise the body wins: it moves under gravity and contacts, and the node is put where it is (and,
//   rotation enabled, turned like it). A body let go by the node starts from rest.
// Static bodies never move by themselves; their nodes stay as the game puts them. Bodies that join the
// world overlapping pass through each other until they have come apart (PhysicsContactRules).
class PhysicsBody : public Ref {
public:
    static constexpr uint32_t kAllBits = 0xFFFFFFFFu;

    // A dynamic disc of `radius` design units, centred `offset` from the node's position.
    [[nodiscard]] static PhysicsBody* createCircle(float radius,
                                                   const PhysicsMaterial& material = PhysicsMaterial(),
                                                   const Vec2& offset = Vec2());
    // A dynamic solid rectangle of `size` centred `offset` from the node's position. A side of 0 (a
    // floor line) is made one design unit thick: Box2D cannot hold flat boxes.
    [[nodiscard]] static PhysicsBody* createBox(const Size& size,
                                                const PhysicsMaterial& material = PhysicsMaterial(),
                                                const Vec2& offset = Vec2());
    // A static hollow rectangle of four thin edges (a boundary that keeps bodies in or out). The border
    // width is accepted for the game's calls; Box2D edges have no thickness.
    [[nodiscard]] static PhysicsBody* createEdgeBox(const Size& size,
                                                    const PhysicsMaterial& material = PhysicsMaterial(),
                                                    float borderWidth = 1.f, const Vec2& offset = Vec2());
    ~PhysicsBody() override;

    // Dynamic bodies move; static ones stay where their node puts them.
    void setDynamic(bool dynamic);
    [[nodiscard]] bool isDynamic() const { return dynamic_; }
    // Off: contacts never turn the body, and the node's rotation is left to the game.
    void setRotationEnable(bool enabled);
    [[nodiscard]] bool isRotationEnabled() const { return rotationEnabled_; }

    // Two bodies collide only when each one's category shares a bit with the other's collision mask.
    // Both masks start with every bit set.
    void setCategoryBitmask(uint32_t bits);
    [[nodiscard]] uint32_t getCategoryBitmask() const { return category_; }
    void setCollisionBitmask(uint32_t bits);
    [[nodiscard]] uint32_t getCollisionBitmask() const { return collision_; }
    // Kept for the game's calls (0 at first); no contact events are sent.
    void setContactTestBitmask(uint32_t bits) { contactTest_ = bits; }
    [[nodiscard]] uint32_t getContactTestBitmask() const { return contactTest_; }

    // Takes the body out of its world for good: it no longer moves or collides, and its node (which
    // keeps it) stays where it is. Attaching it to a node again brings it back.
    void removeFromWorld();
    [[nodiscard]] bool isInWorld() const { return body_ != nullptr; }
    // The node it is attached to, or null.
    [[nodiscard]] Node* getNode() const { return node_; }
    // Centre and velocity in the scene's space (design units, per second); zero when in no world.
    [[nodiscard]] Vec2 getPosition() const;
    [[nodiscard]] Vec2 getVelocity() const;

private:
    enum class ShapeKind { Circle, Box, EdgeBox };
    struct Shape {
        ShapeKind kind = ShapeKind::Circle;
        float radius = 0.f;
        Size size;
        Vec2 offset;
        PhysicsMaterial material;
    };

    friend class Node;
    friend class PhysicsContactRules;
    friend class PhysicsWorld;
    PhysicsBody() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const Shape& shape, bool dynamic);

    // The node's side: Node calls these.
    void attachTo(Node* node);
    void detach();
    void nodeEntered();
    void nodeExited();
    // The world's side: before and after each step, and when the world goes first.
    void followNode();
    void leadNode();
    void forgetWorld();

    // True from joining the world until the end of the first frame stepped there.
    [[nodiscard]] bool isNewInWorld() const { return newInWorld_; }
    void join(PhysicsWorld& world);
    void leave();
    void addFixtures();
    void refilter();
    [[nodiscard]] PhysicsWorld* findWorld() const;
    [[nodiscard]] Vec2 nodeScenePosition() const;
    void placeNode(const Vec2& scenePoint);
    void holdAtNode();
    void noteNodeTransform();

    Shape shape_;
    bool dynamic_ = true;
    bool rotationEnabled_ = true;
    uint32_t category_ = kAllBits;
    uint32_t collision_ = kAllBits;
    uint32_t contactTest_ = 0;

    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    bool removedByCall_ = false;
    // The node's position and rotation as the last step left them.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.f;
    bool nodeLeads_ = false;
    bool newInWorld_ = false;
};

}  // namespace engine
