/*
 * Moves nodes along splines through lists of control points and checks timing, shape under
 * different tensions, the relative form with its reverse, and the single-point case. The spans
 * share the duration evenly, so after a whole number of spans the node can be compared with the
 * point it has reached.
 */
#include "engine/actions/CardinalSplineTo.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class CardinalSplineToTest : public ActionFixture {};

TEST_F(CardinalSplineToTest, PassesEachControlPointAtItsShareOfTheTime) {
    const std::vector<Vec2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const float tension : {0.f, 0.5f, 1.f}) {
        SCOPED_TRACE(testing::Message() << "tension " << tension);
        Node* node = addNode();
        node->runAction(CardinalSplineTo::create(0.9f, points, tension));
        // Four points make three spans, so 0.9 s gives 0.3 s to each. The loop starts at 1 because
        // points[0] is where the path begins.
        for (std::size_t i = 1; i < points.size(); ++i) {
            run(0.3f, 0.02f);
            EXPECT_NEAR(node->getPositionX(), points[i].x, 1e-2f);
            EXPECT_NEAR(node->getPositionY(), points[i].y, 1e-2f);
        }
    }
}

TEST_F(CardinalSplineToTest, TensionOneDrawsStraightLinesAndLowerTensionBulges) {
    const std::vector<Vec2> points{{0, 0}, {100, 0}, {100, 100}};
    Node* straight = addNode();
    Node* round = addNode();
    straight->runAction(CardinalSplineTo::create(1, points, 1));
    round->runAction(CardinalSplineTo::create(1, points, 0));
    // The second span lasts from 0.5 to 1 s along x = 100; its middle is 0.75, and 0.76 is 38
    // whole frames.
    run(0.76f, 0.02f);  // the middle of the second span
    EXPECT_NEAR(straight->getPositionX(), 100.f, 1e-3f);
    EXPECT_GT(round->getPositionX(), 105.f);
}

TEST_F(CardinalSplineToTest, ByMeasuresThePointsFromTheStartAndItsReverseComesBack) {
    Node* node = addNode({500, 500});
    // The points are offsets from (500, 500), so the path passes (600, 500) and ends at (600,
    // 600). The reverse takes another second to come back.
    CardinalSplineBy* path = CardinalSplineBy::create(1, {{0, 0}, {100, 0}, {100, 100}}, 0);
    node->runAction(Sequence::create(path, path->reverse()));
    run(0.5f, 0.02f);
    EXPECT_NEAR(node->getPositionX(), 600.f, 1e-2f);
    EXPECT_NEAR(node->getPositionY(), 500.f, 1e-2f);
    run(0.5f, 0.02f);
    EXPECT_NEAR(node->getPositionX(), 600.f, 1e-2f);
    EXPECT_NEAR(node->getPositionY(), 600.f, 1e-2f);
    run(1.f, 0.02f);
    EXPECT_NEAR(node->getPositionX(), 500.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 500.f, 1e-3f);
}

TEST_F(CardinalSplineToTest, ASinglePointHoldsTheNodeThere) {
    Node* node = addNode();
    node->runAction(CatmullRomTo::create(0.2f, {{30, 40}}));
    // One point leaves nothing to interpolate, so the first frame already puts the node there,
    // long before the 0.2 s are over.
    frame(0.02f);
    EXPECT_EQ(node->getPosition(), Vec2(30, 40));
}
