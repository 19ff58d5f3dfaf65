/*
 * Drives nodes through simulated frames and checks how running actions are kept per node: stopping
 * by tag, waiting outside the scene, removals made from inside a callback, pausing, and refused
 * misuse. Each test attaches actions with runAction, advances time with the fixture's run or
 * frame, then reads the node's properties and its count of running actions. The count matters as
 * much as the position, since a finished or stopped action must leave the node while a paused one
 * stays counted.
 */
#include "engine/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class ActionManagerTest : public ActionFixture {};

TEST_F(ActionManagerTest, StopByTagMidwayLeavesTheOthersRunning) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}))->setTag(7);
    node->runAction(RotateBy::create(1, 90))->setTag(8);
    // Scaling by 1 changes nothing visible, so this loop serves only as an action that never ends
    // and keeps the count above zero.
    node->runAction(RepeatForever::create(ScaleBy::create(1, 1.f)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);

    run(0.5f, 0.02f);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    ASSERT_NE(node->getActionByTag(8), nullptr);
    // Half of the 1 s move is 25 frames of 0.02 s, so x is about 50, with a tolerance for the
    // summed floats. The value read here is the reference after the next run, where equality is
    // exact because a stopped move must not write the position again.
    const float stoppedAt = node->getPositionX();
    EXPECT_NEAR(stoppedAt, 50.f, 1e-3f);

    run(0.5f, 0.02f);
    EXPECT_EQ(node->getPositionX(), stoppedAt);
    EXPECT_EQ(node->getRotation(), 90.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // only the endless one
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    // With no parent holding the node, this reference keeps it alive across the frames.
    RefPtr<Node> keep(node);
    node->runAction(MoveBy::create(0.1f, {10, 0}));
    // Twice the move's 0.1 s passes outside the scene, so any stepping here would have finished
    // the move and dropped the count to 0.
    run(0.2f, 0.02f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    scene_->addChild(node);
    run(0.1f, 0.02f);
    EXPECT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ACallbackThatRemovesNodesOnBothSidesOfItsTargetMidFrameIsSafe) {
    // Targets step in the order they got their first action: one before the caller, one after.
    bool earlierGone = false;
    bool laterGone = false;
    WatchedNode* earlier = addWatchedNode(earlierGone);
    Node* caller = addNode();
    WatchedNode* later = addWatchedNode(laterGone);
    earlier->runAction(MoveBy::create(1, {100, 0}));
    // The lambda copies the node pointers and fires once, at 0.1 s, while both neighbours are
    // still children of the scene.
    caller->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([=] {
                                           earlier->removeFromParent();
                                           later->removeFromParent();
                                           // The usual restart: stop everything, run something new.
                                           caller->stopAllActions();
                                           // Started after stopAllActions, so the count of 1 below
                                           // is this move alone. The stopped sequence still has a
                                           // ScaleTo after the call, and the scale check shows
                                           // that it makes no progress.
                                           caller->runAction(MoveBy::create(0.1f, {10, 0}));
                                       }),
                                       ScaleTo::create(1, 3)));
    later->runAction(MoveBy::create(1, {100, 0}));

    run(0.1f, 0.02f);
    EXPECT_TRUE(earlierGone);
    EXPECT_TRUE(laterGone);
    EXPECT_EQ(caller->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(caller->getPositionX(), 0.f);  // the new move starts with the next frame
    run(0.1f, 0.02f);
    EXPECT_EQ(caller->getPositionX(), 10.f);
    EXPECT_NEAR(caller->getScale(), 1.f, 1e-3f);
    EXPECT_EQ(caller->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionsPauseAndResumeWithTheirNode) {
    struct Case {
        const char* name;
        std::function<void(Node*)> pause;
        std::function<void(Node*)> resume;
    };
    // Passing false to removeFromParentAndCleanup takes the node off the stage but keeps its
    // actions, which is what lets the second case go on after addChild.
    const Case cases[] = {
        {"paused by hand", [](Node* n) { n->pause(); }, [](Node* n) { n->resume(); }},
        {"off the stage", [](Node* n) { n->removeFromParentAndCleanup(false); },
         [this](Node* n) { scene_->addChild(n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case detaches the node from its parent, so the test needs a reference of its
        // own.
        const RefPtr<Node> node = addNode();
        node->runAction(MoveBy::create(1, {100, 0}));
        run(0.5f, 0.02f);
        c.pause(node.get());
        // A full second passes while halted; if it counted, the 1 s move would be at 100 instead
        // of 50.
        run(1.f, 0.02f);
        EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
        c.resume(node.get());
        run(0.5f, 0.02f);
        EXPECT_EQ(node->getPositionX(), 100.f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionManagerTest, MisuseIsRefusedOrDroppedInsteadOfCrashing) {
    Node* node = addNode();
    Node* other = addNode();
    MoveBy* move = MoveBy::create(1, {100, 0});
    node->runAction(move);
    other->runAction(move);  // one action, one target, one clock
    EXPECT_TRUE(logged("ActionManager: the action is running already"));
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);

    // An action stopped by hand has no target left: it is dropped, not stepped.
    move->stop();
    // One frame gives the manager its chance to drop the action. None ran before the stop, so x
    // must still be 0.
    frame(0.02f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.f);
}
