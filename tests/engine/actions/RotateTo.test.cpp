/*
 * Checks that a rotation to an absolute angle takes the shorter way, by looking at the angle at
 * half time and at the end.
 */
#include "engine/actions/RotateTo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ActionFixture.h"

using namespace engine;

class RotateToTest : public ActionFixture {};

TEST_F(RotateToTest, TurnsTheShortWayRound) {
    struct Case {
        float start, goal, halfway;
    };
    // halfway is the start plus half of the shorter turn: 350 to 10 is +20, so 360; -30 to 200 is
    // +230 one way but -130 the other, so -95. The last goal lies two full turns away, which
    // amounts to no turn.
    const Case cases[] = {
        {350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {720, 180, 90}, {-30, 200, -95}, {45, 45 + 720, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.goal);
        Node* node = addNode();
        node->setRotation(c.start);
        node->runAction(RotateTo::create(1, c.goal));
        run(0.5f, 0.02f);
        // Compare as angles: the node's rotation is brought within a turn on the way.
        EXPECT_NEAR(std::remainder(node->getRotation() - c.halfway, 360.f), 0.f, 1e-3f);
        run(0.5f, 0.02f);
        EXPECT_NEAR(std::remainder(node->getRotation() - c.goal, 360.f), 0.f, 1e-4f);
    }
}
