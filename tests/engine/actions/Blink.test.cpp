/*
 * Checks when a blinking node is hidden and shown, and that stopping the blink while the node is
 * hidden makes it visible again.
 */
#include "engine/actions/Blink.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class BlinkTest : public ActionFixture {};

TEST_F(BlinkTest, HidesForTheFirstHalfOfEachBlinkAndRestoresWhenStopped) {
    Node* node = addNode();
    node->runAction(Blink::create(1, 2))->setTag(1);
    // Two blinks in 1 s take 0.5 s each: hidden until 0.25 and shown until 0.5, then hidden until
    // 0.75 and shown until 1. The samples keep clear of those edges.
    const struct {
        float until;
        bool visible;
    } timeline[] = {{0.1f, false}, {0.3f, true}, {0.6f, false}, {0.8f, true}};
    float now = 0.f;
    for (const auto& moment : timeline) {
        SCOPED_TRACE(moment.until);
        // The table holds absolute times while run takes a span, hence the subtraction.
        run(moment.until - now, 0.02f);
        now = moment.until;
        EXPECT_EQ(node->isVisible(), moment.visible);
    }

    Node* stopped = addNode();
    stopped->runAction(Blink::create(1, 2))->setTag(1);
    run(0.1f, 0.02f);
    EXPECT_FALSE(stopped->isVisible());
    stopped->getActionByTag(1)->stop();
    EXPECT_TRUE(stopped->isVisible());
    frame(0.02f);  // a stopped action is dropped, not stepped on a target it no longer has
    EXPECT_TRUE(stopped->isVisible());
    EXPECT_EQ(stopped->getNumberOfRunningActions(), 0u);
}
