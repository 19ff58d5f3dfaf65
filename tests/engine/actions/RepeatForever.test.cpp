/*
 * Checks that an endless loop passes leftover time into its next lap, so the rhythm holds even
 * with coarse frames, and that each lap takes its starting values from the node as it is then.
 */
#include "engine/actions/RepeatForever.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class RepeatForeverTest : public ActionFixture {};

TEST_F(RepeatForeverTest, RestartsCarryingTheOvershootSoTheLoopKeepsItsRhythm) {
    Node* node = addNode();
    int laps = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++laps; }))));
    // 1.2 s is 4.8 laps of 0.25 s, hence 4 calls and x = 48. Another 10 s adds 40 laps, which
    // makes the 44 below.
    run(1.2f, 0.3f);  // four frames that never land on a lap's end
    EXPECT_EQ(laps, 4);
    EXPECT_NEAR(node->getPositionX(), 48.f, 1e-3f);  // 40 units per second, every second
    run(10.f, 0.02f);
    EXPECT_EQ(laps, 44);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(RepeatForeverTest, ARestartBeginsFromTheStateOfThatMoment) {
    Node* node = addNode();
    node->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.4f))));
    node->runAction(RepeatForever::create(RotateBy::create(7, 360)));
    run(0.4f, 0.02f);
    EXPECT_NEAR(node->getScale(), 1.4f, 1e-4f);
    // The second lap must scale from 1.4 down to 1.1, not replay the first lap's start from 1.
    run(0.2f, 0.02f);
    EXPECT_NEAR(node->getScale(), 1.1f, 1e-4f);
    // 0.4 + 0.2 + 13.4 is 14 s, at 7 s a turn.
    run(13.4f, 0.02f);  // two full turns
    EXPECT_NEAR(node->getRotation(), 720.f, 1e-2f);
}
