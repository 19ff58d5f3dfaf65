/*
 * Checks that the wrapper stretches or shortens the time its inner action takes, and that a
 * negative factor becomes 0 and can be raised later while the action runs.
 */
#include "engine/actions/Speed.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class SpeedTest : public ActionFixture {};

TEST_F(SpeedTest, RunsItsActionFasterOrSlower) {
    struct Case {
        float speed;
        float secondsToEnd;
    };
    // Ends whose halves are whole frames of 0.02 s, so each check falls on a frame.
    for (const Case c : {Case{2.5f, 0.4f}, Case{0.5f, 2.f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        Node* node = addNode();
        node->runAction(Speed::create(MoveBy::create(1, {100, 0}), c.speed));
        // The 1 s move ends after 1 / speed seconds: 0.4 s at 2.5 and 2 s at 0.5. Half of that is
        // 10 or 50 frames.
        run(c.secondsToEnd / 2, 0.02f);
        EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
        run(c.secondsToEnd / 2, 0.02f);
        EXPECT_EQ(node->getPositionX(), 100.f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(SpeedTest, ANegativeSpeedIsLoggedAndHoldsStill) {
    Node* node = addNode();
    Speed* speed = Speed::create(MoveBy::create(1, {100, 0}), -1);
    EXPECT_EQ(speed->getSpeed(), 0.f);
    EXPECT_TRUE(logged("Speed: "));
    node->runAction(speed);
    run(0.5f, 0.02f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    // The 0.5 s spent at speed 0 moved nothing forward, so the move still needs its full second
    // from here.
    speed->setSpeed(1);
    run(1.f, 0.02f);
    EXPECT_EQ(node->getPositionX(), 100.f);
}
