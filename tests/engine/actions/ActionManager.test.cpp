#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class ActionManagerTest : public ActionFixture {};

TEST_F(ActionManagerTest, StopByTagMidwayLeavesTheOthersRunning) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}))->setTag(7);
    node->runAction(RotateBy::create(1, 90))->setTag(8);
    node->runAction(RepeatForever::create(ScaleBy::create(1, 1.f)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);

    run(0.5f, 0.02f);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    ASSERT_NE(node->getActionByTag(8), nullptr);
    const float stoppedAt = node->getPositionX();
    EXPECT_NEAR(stoppedAt, 50.f, 1e-3f);

    run(0.5f, 0.02f);
    EXPECT_EQ(node->getPositionX(), stoppedAt);
    EXPECT_EQ(node->getRotation(), 90.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // only the endless one
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    RefPtr<Node> keep(node);
    node->runAction(MoveBy::create(0.1f, {10, 0}));
    run(0.2f, 0.02f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene_->addChild(node);
    run(0.1f, 0.02f);
    EXPECT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
