/*
 * Covers relative movement: several movers adding up on one node, a position change made by other
 * code being kept, and the height of jumps. The first two hold only if a relative action adds its
 * own progress to the current position instead of writing an absolute one.
 */
#include "engine/actions/MoveBy.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class MoveByTest : public ActionFixture {};

TEST_F(MoveByTest, RelativeMovesStackWithEachOther) {
    Node* node = addNode({10, 20});
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(JumpBy::create(0.5f, {0, 50}, 30, 2));
    node->runAction(CardinalSplineBy::create(1, {{0, 0}, {20, 20}, {0, 40}}, 0));
    // At 0.5 s x is 10 + 50 from the half-done move + 20 from the spline's middle point; y is 20 +
    // 50 from the finished jump + 20 from the spline.
    run(0.5f, 0.02f);
    EXPECT_NEAR(node->getPositionX(), 10.f + 50.f + 20.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 20.f + 50.f + 20.f, 1e-3f);
    // At 1 s the spline has ended on its offset (0, 40), so x is 10 + 100 + 0 and y is 20 + 50 +
    // 40.
    run(0.5f, 0.02f);
    EXPECT_NEAR(node->getPositionX(), 110.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 110.f, 1e-3f);
}

TEST_F(MoveByTest, KeepsAMoveMadeByTheGameMidway) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    run(0.5f, 0.02f);
    node->setPosition(node->getPosition() + Vec2(0, 1000));
    run(0.5f, 0.02f);
    EXPECT_NEAR(node->getPositionX(), 100.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 1000.f, 1e-3f);
}

TEST_F(MoveByTest, JumpsHopAboveTheLine) {
    Node* node = addNode();
    node->runAction(JumpBy::create(1, {100, 0}, 40, 2));
    run(0.26f, 0.02f);  // the top of the first hop is at a quarter of the time
    EXPECT_NEAR(node->getPositionY(), 40.f, 1.f);
    run(0.24f, 0.02f);  // between hops the node touches the line
    EXPECT_NEAR(node->getPositionY(), 0.f, 1e-3f);
}
