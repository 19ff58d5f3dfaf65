/*
 * Checks that actions spawned together start at once, finish each at its own time, and count as
 * one action until the longest is done. The reverse has its own test, because there the shorter
 * part must wait before it starts.
 */
#include "engine/actions/Spawn.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class SpawnTest : public ActionFixture {};

TEST_F(SpawnTest, RunsTogetherForAsLongAsTheLongest) {
    Node* node = addNode();
    int calls = 0;
    Spawn* spawn = Spawn::create(MoveBy::create(1, {100, 0}), RotateBy::create(0.5f, 90),
                                 CallFunc::create([&] { ++calls; }), FadeOut::create(0.25f));
    EXPECT_EQ(spawn->getDuration(), 1.f);
    node->runAction(spawn);

    run(0.02f, 0.02f);
    EXPECT_EQ(calls, 1);  // the instant fires at the start, once
    run(0.48f, 0.02f);
    EXPECT_EQ(node->getRotation(), 90.f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 50.f, 1e-3f);
    // The other three parts are over by 0.5 s, but the spawn stays on the node until its 1 s move
    // ends.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    run(0.5f, 0.02f);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SpawnTest, ReverseRunsTheShorterPartLastSoTimeTrulyRunsBackwards) {
    Node* node = addNode();
    // Forward, the scale runs for the first 0.5 s and then rests. Backwards the rest comes first,
    // so the scale holds 1 until 0.5 s and then goes to 1 / 2, while the move takes the full
    // second to reach -100.
    Spawn* spawn = Spawn::create(MoveBy::create(1, {100, 0}), ScaleBy::create(0.5f, 2));
    node->runAction(spawn->reverse());
    run(0.5f, 0.02f);
    EXPECT_NEAR(node->getPositionX(), -50.f, 1e-3f);
    EXPECT_EQ(node->getScale(), 1.f);  // still waiting its turn
    run(0.5f, 0.02f);
    EXPECT_EQ(node->getPositionX(), -100.f);
    EXPECT_EQ(node->getScale(), 0.5f);
}
