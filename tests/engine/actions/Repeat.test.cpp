/*
 * Checks that a repeated action runs the requested number of times whatever the frame length, and
 * that unused time passes from one repetition into the next. The tests count callbacks or read the
 * position, and include zero-length actions and rounding at a repetition's end.
 */
#include "engine/actions/Repeat.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class RepeatTest : public ActionFixture {};

TEST_F(RepeatTest, RunsTheActionNTimesAndEndsExactlyOnTheEndState) {
    // The steps go from frames shorter than a 0.1 s lap, through 0.03, which does not divide it,
    // to one 5 s frame that outlasts all five laps. Each must give exactly 5 calls and x = 50.
    for (const float dt : {0.02f, 0.03f, 0.3f, 5.f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        Node* node = addNode();
        int calls = 0;
        node->runAction(Repeat::create(
            Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { ++calls; })), 5));
        run(0.5f, dt);
        EXPECT_EQ(calls, 5);
        EXPECT_EQ(node->getPositionX(), 50.f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(RepeatTest, CarriesTimeAcrossRepetitions) {
    Node* node = addNode();
    node->runAction(Repeat::create(MoveBy::create(0.25f, {10, 0}), 4));
    run(0.6f, 0.3f);  // two frames: 0.6 s is 2.4 repetitions
    // Two full laps give 20 and 0.4 of the third adds 4; dropping the overshoot would leave the
    // node behind.
    EXPECT_NEAR(node->getPositionX(), 24.f, 1e-3f);
}

TEST_F(RepeatTest, RepeatedInstantsAllFireInOneFrame) {
    Node* node = addNode();
    int calls = 0;
    Repeat* repeat = Repeat::create(CallFunc::create([&] { ++calls; }), 3);
    EXPECT_EQ(repeat->getDuration(), 0.f);
    node->runAction(repeat);
    frame(0.02f);
    // A repeat that was still running after its first frame would add calls here.
    frame(0.02f);
    EXPECT_EQ(calls, 3);
}

TEST_F(RepeatTest, AnInstantAtARepetitionsEndFiresInTheFrameItFallsIn) {
    // Five frames of 0.02 s add up to a hair under 0.1 s in floats: still the end of the first lap.
    Node* node = addNode();
    std::vector<int> firedIn;
    int frameNumber = 0;
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { firedIn.push_back(frameNumber); })),
        3));
    // The counter goes up before the frame, so a call records the frame being run. The 16th frame
    // would expose a call after the third lap.
    while (frameNumber < 16) {
        ++frameNumber;
        frame(0.02f);
    }
    EXPECT_EQ(firedIn, (std::vector<int>{5, 10, 15}));
}
