/*
 * Checks the base scene-graph node through its public calls alone, without reading pixels. The
 * geometry tests build small nodes and compare converted points, in a y-up space, with values
 * worked out by hand. The others cover child order and lookup, running state, opacity inheritance
 * and class names. Each test makes its own nodes, and only the running-state test runs a scene.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// Allows a thousandth of a unit, because rotation goes through floating-point trigonometry and may
// not land exactly on whole numbers.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

class NodeTest : public EngineHarness {};

TEST_F(NodeTest, TransformsBetweenSpaces) {
    struct Case {
        const char* name;
        Vec2 position, anchor;
        float scaleX, scaleY, rotation;
        Vec2 local, world;
    };
    // With a 100 × 100 content size, an anchor of (0.5, 0.5) is local (50, 50), and that point
    // lands on the position. Local (0, 0) therefore maps to 100 - 50 = 50, and at scale 2 local
    // (100, 100) maps to 100 + 2 × 50 = 200.
    const Case cases[] = {
        {"plain offset", {100, 50}, {0, 0}, 1, 1, 0, {10, 10}, {110, 60}},
        {"anchor at centre", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {50, 50}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, 2, 2, 0, {100, 100}, {200, 200}},
        {"rotation is clockwise", {0, 0}, {0, 0}, 1, 1, 90, {10, 0}, {0, -10}},
        {"flip by negative scale", {0, 0}, {0, 0}, -1, 1, 0, {10, 5}, {-10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize({100, 100});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectNear(node->convertToWorldSpace(c.local), c.world);
        // The same pair is run backwards, so the inverse has to agree with the forward transform
        // for every case.
        expectNear(node->convertToNodeSpace(c.world), c.local);
    }
}

TEST_F(NodeTest, NestedParentsComposeAndBoundingBoxFollowsRotation) {
    Node* parent = Node::create();
    parent->setPosition(200, 100);
    parent->setScale(2.f);
    Node* child = Node::create();
    child->setContentSize({10, 20});
    child->setPosition(5, 5);
    parent->addChild(child);
    expectNear(child->convertToWorldSpace({0, 0}), {210, 110});
    // Measured from the anchor point, which is still at the node's origin, so both calls give 200
    // + 2 × 5 and 100 + 2 × 5.
    expectNear(child->convertToWorldSpaceAR({0, 0}), {210, 110});

    child->setAnchorPoint({0.5f, 0.5f});
    child->setRotation(90);
    // The box is in the parent's space: 10 × 20 turns into 20 × 10 about (5, 5), and the parent's
    // scale of 2 is left out.
    const Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 10.f, 1e-3f);
    EXPECT_TRUE(box.containsPoint({5, 5}));
}

TEST_F(NodeTest, SkewShearsAlongX) {
    Node* node = Node::create();
    node->setSkewX(45);
    // tan 45° is 1, so a point 10 units up moves 10 units to the right.
    expectNear(node->convertToWorldSpace({0, 10}), {10, 10});
}

TEST_F(NodeTest, ChildrenSortByLocalZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    b->setLocalZOrder(1);  // a new arrival among equals goes last
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{a, c, b}));
}

TEST_F(NodeTest, FindAndRemoveChildren) {
    Node* parent = Node::create();
    Node* named = Node::create();
    parent->addChild(named, 0, std::string("settingNode"));
    Node* tagged = Node::create();
    parent->addChild(tagged, 0, 86);
    EXPECT_EQ(parent->getChildByName("settingNode"), named);
    EXPECT_EQ(parent->getChildByTag(86), tagged);
    EXPECT_EQ(tagged->getParent(), parent);
    parent->removeChildByTag(86);
    EXPECT_EQ(parent->getChildByTag(86), nullptr);
    parent->removeChildByName("settingNode");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    engine::Scene* scene = runScene(engine::Scene::create());
    Node* node = Node::create();
    EXPECT_FALSE(node->isRunning());
    scene->addChild(node);
    EXPECT_TRUE(node->isRunning());
    // Removal drops the parent's reference, so this one keeps the node alive for the check that
    // follows.
    node->retain();
    node->removeFromParentAndCleanup(false);
    EXPECT_FALSE(node->isRunning());
    node->release();
}

TEST_F(NodeTest, OpacityCascadesOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    // Switching the cascade on reaches a child that is already attached, with no further
    // setOpacity call.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // The two opacities multiply: 128 × 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, ReportsItsDynamicClassName) {
    EXPECT_EQ(Node::create()->getClassName(), "Node");
    EXPECT_EQ(engine::Scene::create()->getClassName(), "Scene");
}
