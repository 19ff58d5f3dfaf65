#include "engine/actions/CallFunc.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class CallFuncTest : public ActionFixture {};

TEST_F(CallFuncTest, ACallThatRemovesItsOwnTargetEndsItsActionsSafely) {
    bool gone = false;
    WatchedNode* node = addWatchedNode(gone);
    bool afterRemoval = false;
    node->runAction(Sequence::create(
        DelayTime::create(0.1f), CallFuncN::create([](Node* target) { target->removeFromParent(); }),
        CallFunc::create([&] { afterRemoval = true; }), MoveBy::create(1, {100, 0})));
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));

    run(0.08f, 0.02f);
    EXPECT_FALSE(gone);
    frame(0.02f);
    // The node is kept through the frame, so the rest of that frame's sequence still ran on it.
    EXPECT_TRUE(afterRemoval);
    EXPECT_TRUE(gone);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    run(1.f, 0.02f);
}

TEST_F(CallFuncTest, ACallThatStopsTheOtherActionsOfItsTarget) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.5f),
                                     CallFunc::create([node] { node->stopAllActions(); }),
                                     ScaleTo::create(1, 3)));
    run(0.52f, 0.02f);  // a frame past the call, whichever side of it the rounding put the frame
    const float stoppedAt = node->getPositionX();
    EXPECT_NEAR(stoppedAt, 50.f, 2.1f);
    run(1.f, 0.02f);
    EXPECT_EQ(node->getPositionX(), stoppedAt);
    EXPECT_NEAR(node->getScale(), 1.f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
