/*
 * Lets bodies fall, rest, collide and change owners in a physics scene, and reads the outcome from
 * the nodes that carry them. Movement goes both ways: the simulation places the node of a moving
 * body, but when an action or a test places the node, the body follows. Expected positions are
 * worked out from the shapes, such as a ball of radius 20 resting 20 above the floor's top. Rounds
 * of a loop share one world, so each sets its own gravity and clears its nodes at the end.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

using namespace engine;

class PhysicsBodyTest : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        scene_ = runScene(Scene::createWithPhysics());
    }

    // Dereferences unchecked, which holds because SetUp creates the scene with physics.
    PhysicsWorld& world() { return *scene_->getPhysicsWorld(); }

    // A node carrying `body`, at `position` in `parent` (the scene when null).
    Node* withBody(PhysicsBody* body, const Vec2& position, Node* parent = nullptr) {
        Node* node = Node::create();
        node->setPosition(position);
        (parent ? parent : scene_)->addChild(node);
        // Given last, when the node is in place and on stage, so the body joins the world at once
        // and at the node's position.
        node->setPhysicsBody(body);
        return node;
    }

    // The default radius is part of many expected numbers: on the floor with its top at 110 a ball
    // rests at 130.
    Node* ball(const Vec2& position, float radius = 20.f, Node* parent = nullptr) {
        return withBody(PhysicsBody::createCircle(radius), position, parent);
    }

    // A static floor 1000 wide and 20 high, its top at y = 110.
    Node* floor() {
        PhysicsBody* body = PhysicsBody::createBox(Size(1000, 20));
        // Static, so neither gravity nor a landing body moves it.
        body->setDynamic(false);
        return withBody(body, Vec2(667, 100));
    }

    Scene* scene_ = nullptr;
};

TEST_F(PhysicsBodyTest, FreeBodiesFallOrRiseAsTheGravitySays) {
    struct {
        Vec2 gravity;
        float seconds;
        // The extra h is there because each step updates the velocity before the position. For the
        // first row 10 · 2 · 2.01 / 2 = 20.1, for the second -98 · 1 · 1.01 / 2 = -49.49.
        float risen;  // y·t·(t + h)/2 for Box2D's steps h of 0.01 s
    } const cases[] = {
        {{0, 10}, 2.f, 20.1f},
        {{0, -98}, 1.f, -49.49f},
    };
    for (const auto& c : cases) {
        world().setGravity(c.gravity);
        // In a layer away from the origin: the node's own coordinates follow the body.
        Layer* layer = Layer::create();
        layer->setPosition(100, 40);
        scene_->addChild(layer);
        Node* node = ball(Vec2(500, 300), 20, layer);
        step(c.seconds);
        EXPECT_NEAR(node->getPositionY() - 300, c.risen, 0.3f) << c.gravity.y;
        EXPECT_FLOAT_EQ(node->getPositionX(), 500);
        // The body counts from the scene's origin and the node from its layer's, which lies 40
        // higher, hence the 40 added.
        EXPECT_NEAR(node->getPhysicsBody()->getPosition().y, node->getPositionY() + 40, 0.01f)
            << "scene space";
        layer->removeFromParent();
    }
}

TEST_F(PhysicsBodyTest, AnEdgeBoxKeepsABodyInside) {
    // The box spans 467 to 867 across and 225 to 525 up. Less the radius of 20, the ball's centre
    // ends at 525 - 20 = 505, 867 - 20 = 847 or 225 + 20 = 245.
    struct {
        Vec2 gravity;
        Vec2 restsNear;  // the inner wall the ball ends against, less its radius
    } const cases[] = {
        {{0, 800}, {667, 505}},
        {{800, 0}, {847, 375}},
        {{0, -800}, {667, 245}},
    };
    for (const auto& c : cases) {
        world().setGravity(c.gravity);
        Node* box =
            withBody(PhysicsBody::createEdgeBox(Size(400, 300), PhysicsMaterial(1, 0, 0.5f)), Vec2(667, 375));
        // Starts at the box's own centre, which works because an edge box is only an outline and
        // hollow inside.
        Node* inside = ball(Vec2(667, 375));
        step(3.f);
        EXPECT_NEAR(inside->getPositionX(), c.restsNear.x, 1.5f) << c.gravity.x << "," << c.gravity.y;
        EXPECT_NEAR(inside->getPositionY(), c.restsNear.y, 1.5f) << c.gravity.x << "," << c.gravity.y;
        EXPECT_EQ(box->getPosition(), Vec2(667, 375)) << "a static body leaves its node alone";
        scene_->removeAllChildren();
    }
}

TEST_F(PhysicsBodyTest, ARotationLockKeepsATumblingBoxUpright) {
    // Box2D keeps two polygons about this far apart where they rest on each other.
    constexpr float kSkin = 1.5f;
    for (const bool rotates : {true, false}) {
        world().setGravity(Vec2(0, -500));
        floor();
        PhysicsBody* body = PhysicsBody::createBox(Size(40, 40));
        body->setRotationEnable(rotates);
        Node* box = Node::create();
        box->setPosition(667, 150);
        // Tilted, so that the box lands on a corner and will tip over unless its rotation is
        // locked.
        box->setRotation(30);
        scene_->addChild(box);
        box->setPhysicsBody(body);
        step(2.f);
        if (rotates) {
            // A square may come to rest on any side. The remainder folds the angle to its distance
            // from the nearest multiple of 90, so 90 gives 0 and 89.5 gives -0.5.
            EXPECT_NEAR(std::remainder(box->getRotation(), 90.f), 0.f, 1.f) << "it tips onto a side";
            EXPECT_NEAR(box->getPositionY(), 130 + kSkin, 1.f);
        } else {
            EXPECT_FLOAT_EQ(box->getRotation(), 30.f);
            // Height of the centre over the lowest corner of a 40 square turned by 30 degrees: 20
            // × (0.866 + 0.5) ≈ 27.3, against 20 when it lies flat.
            const float cornerDepth = 20 * (std::cos(degreesToRadians(30)) + std::sin(degreesToRadians(30)));
            EXPECT_NEAR(box->getPositionY(), 110 + cornerDepth + kSkin, 1.f) << "it stands on a corner";
        }
        scene_->removeAllChildren();
    }
}

// Two bodies meet only if each one's collision mask shares a bit with the other's category; a
// refusal by one side is enough to let the ball through. Ball mask 1 against floor category 2
// shares none. 0x10000 lies just above the low 16 bits, so masks cut to 16 bits would fail the row
// that expects a meeting.
TEST_F(PhysicsBodyTest, BitmasksDecideWhatMeets) {
    struct {
        const char* name;
        uint32_t ballCategory, ballCollision, floorCategory, floorCollision;
        bool rests;
    } const cases[] = {
        {"EverythingMeetsAtFirst", PhysicsBody::kAllBits, PhysicsBody::kAllBits, PhysicsBody::kAllBits,
         PhysicsBody::kAllBits, true},
        {"TheBallIgnoresTheFloorsCategory", PhysicsBody::kAllBits, 1, 2, PhysicsBody::kAllBits, false},
        {"TheBallMeetsTheFloorsCategory", PhysicsBody::kAllBits, 2, 2, PhysicsBody::kAllBits, true},
        {"TheFloorIgnoresEverything", PhysicsBody::kAllBits, PhysicsBody::kAllBits, PhysicsBody::kAllBits, 0,
         false},
        {"HighBitsCount", 0x10000, PhysicsBody::kAllBits, PhysicsBody::kAllBits, 0x10000, true},
        {"HighBitsMiss", 0x10000, PhysicsBody::kAllBits, PhysicsBody::kAllBits, 0x1, false},
    };
    for (const auto& c : cases) {
        world().setGravity(Vec2(0, -500));
        Node* ground = floor();
        ground->getPhysicsBody()->setCategoryBitmask(c.floorCategory);
        ground->getPhysicsBody()->setCollisionBitmask(c.floorCollision);
        Node* falling = ball(Vec2(667, 300));
        falling->getPhysicsBody()->setCategoryBitmask(c.ballCategory);
        falling->getPhysicsBody()->setCollisionBitmask(c.ballCollision);
        // Long enough to tell the results apart: falling freely under 500, the ball drops about
        // 560 from 300 and ends well below zero.
        step(1.5f);
        if (c.rests) {
            EXPECT_NEAR(falling->getPositionY(), 130, 1.5f) << c.name;
        } else {
            EXPECT_LT(falling->getPositionY(), 0) << c.name;
        }
        scene_->removeAllChildren();
    }
}

TEST_F(PhysicsBodyTest, ANodeMovedByAnActionDragsItsBodyAndPushesOthers) {
    world().setGravity(Vec2(0, 10));
    Node* mover = ball(Vec2(300, 400));
    // Sits midway on the mover's path from x = 300 to 700.
    Node* inTheWay = ball(Vec2(500, 400));
    mover->runAction(MoveBy::create(1.f, Vec2(400, 0)));
    // Goes frame by frame to show that the body keeps up all the way, not just at the end.
    for (int frame = 0; frame < 50; ++frame) {
        frames(1);
        const Vec2 body = mover->getPhysicsBody()->getPosition();
        EXPECT_NEAR(body.x, mover->getPositionX(), 0.01f) << "frame " << frame;
        EXPECT_NEAR(body.y, mover->getPositionY(), 0.01f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(mover->getPositionX(), 700) << "the action, not the world, placed it";
    EXPECT_FLOAT_EQ(mover->getPositionY(), 400);
    // Gravity alone would lift the ball by only about 5 in one second, so a shift of over 20 has
    // to come from the push.
    EXPECT_GT(std::abs(inTheWay->getPositionY() - 400) + std::abs(inTheWay->getPositionX() - 500), 20)
        << "pushed out of the path";
    // Let go, the body leads again: from rest, rising under (0, 10).
    EXPECT_EQ(mover->getPhysicsBody()->getVelocity(), Vec2());
    step(2.f);
    // The same 20.1 as for a free body under gravity 10 for 2 s, so no speed is left over from the
    // action.
    EXPECT_NEAR(mover->getPositionY() - 400, 20.1f, 0.5f);
}

TEST_F(PhysicsBodyTest, BodiesArrivingOnOneSpotPassThroughEachOtherUntilApart) {
    // Without gravity, any movement of the pile could come only from the balls pushing each other.
    world().setGravity(Vec2(0, 0));
    std::vector<Node*> pile;
    for (int i = 0; i < 6; ++i)
        pile.push_back(ball(Vec2(667, 150)));
    step(0.5f);
    for (Node* node : pile)
        EXPECT_EQ(node->getPosition(), Vec2(667, 150)) << "no burst";
    // Once apart they meet like any bodies: put back onto the pile, one pushes the others away.
    pile[0]->setPosition(900, 150);
    // Time has to pass while the ball is away, so that the world sees the pair apart. At 900 it is
    // 233 from the pile, far more than the two radii of 20 together.
    step(0.1f);
    // Only 13 from the pile's centre, so it overlaps the others deeply and now has to push them
    // off.
    pile[0]->setPosition(680, 150);
    step(0.5f);
    EXPECT_GT(pile[1]->getPosition().distance(pile[0]->getPosition()), 30.f);
}

// Taking a body out of the world by hand is remembered by the body: putting its node back on stage
// does not undo it, while a fresh body on the same node takes part again.
TEST_F(PhysicsBodyTest, ARemovedBodyStopsMovingAndCollidingForGood) {
    world().setGravity(Vec2(0, -500));
    Node* falling = ball(Vec2(667, 600));
    step(0.5f);
    PhysicsBody* body = falling->getPhysicsBody();
    body->removeFromWorld();
    EXPECT_FALSE(body->isInWorld());
    EXPECT_EQ(world().getBodyCount(), 0u);
    const Vec2 stoppedAt = falling->getPosition();
    step(1.f);
    EXPECT_EQ(falling->getPosition(), stoppedAt);
    // Keeps the node alive between leaving its parent and being added again, when the scene holds
    // no reference to it.
    const RefPtr<Node> keep(falling);
    falling->removeFromParent();
    scene_->addChild(falling);
    EXPECT_FALSE(body->isInWorld()) << "coming back on stage does not undo a removal";
    falling->setPhysicsBody(PhysicsBody::createCircle(20));
    EXPECT_TRUE(falling->getPhysicsBody()->isInWorld()) << "a new body joins at once";
}

// Here the body leaves only because its node does, so unlike after removeFromWorld it returns to
// the world when the node is back on stage.
TEST_F(PhysicsBodyTest, BodiesLeaveWithTheirNodesAndComeBackWithThem) {
    world().setGravity(Vec2(0, -500));
    Node* falling = ball(Vec2(667, 600));
    EXPECT_EQ(world().getBodyCount(), 1u);
    const RefPtr<Node> keep(falling);
    falling->removeFromParent();
    EXPECT_EQ(world().getBodyCount(), 0u);
    step(0.5f);
    // Compared exactly: the node was never stepped on stage, so it must still be where it was put.
    EXPECT_EQ(falling->getPosition(), Vec2(667, 600)) << "off stage, nothing moves it";
    scene_->addChild(falling);
    EXPECT_EQ(world().getBodyCount(), 1u);
    step(0.5f);
    EXPECT_LT(falling->getPositionY(), 600);
}

TEST_F(PhysicsBodyTest, ABodyMovesToTheNodeItIsGivenTo) {
    Node* first = ball(Vec2(100, 100));
    PhysicsBody* body = first->getPhysicsBody();
    Node* second = Node::create();
    second->setPosition(400, 100);
    scene_->addChild(second);
    // One body has one node at most, so this also takes it from the first node, and the body jumps
    // to the second one's position. The world still counts one body.
    second->setPhysicsBody(body);
    EXPECT_EQ(first->getPhysicsBody(), nullptr);
    EXPECT_EQ(body->getNode(), second);
    EXPECT_EQ(body->getPosition(), Vec2(400, 100));
    EXPECT_EQ(world().getBodyCount(), 1u);
}

TEST_F(PhysicsBodyTest, OutsideAPhysicsSceneABodyIsInNoWorld) {
    Scene* plain = Scene::create();
    Node* node = Node::create();
    plain->addChild(node);
    // Replaces the physics scene from SetUp, so world() is not used in this test.
    runScene(plain);
    node->setPhysicsBody(PhysicsBody::createCircle(10));
    step(0.5f);
    // The node keeps its body all the same; it just stays out of any simulation.
    EXPECT_FALSE(node->getPhysicsBody()->isInWorld());
    EXPECT_EQ(plain->getPhysicsWorld(), nullptr);
}
