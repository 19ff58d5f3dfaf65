/*
 * Checks that the flip actions change a sprite within one frame, that reversing a horizontal flip
 * undoes it, and that a node of another type gets a log line instead.
 */
#include "engine/actions/SpriteFlip.h"

#include <gtest/gtest.h>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

using namespace engine;

class FlipXTest : public ActionFixture {};

TEST_F(FlipXTest, FlipsSpritesAndItsReverseFlipsBack) {
    Sprite* sprite = Sprite::create();
    scene_->addChild(sprite);
    // Kept past the frame: the finished sequence and the autorelease pool let go of it then.
    const RefPtr<FlipX> flip = FlipX::create(true);
    sprite->runAction(Sequence::create(flip.get(), FlipY::create(true)));
    frame(0.02f);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    // The vertical flip is not reversed, so only isFlippedX is read again.
    sprite->runAction(flip->reverse());
    frame(0.02f);
    EXPECT_FALSE(sprite->isFlippedX());
}

TEST_F(FlipXTest, APlainNodeIsLoggedAndLeftAlone) {
    struct Case {
        // A function instead of a ready action, so each flip is made right before runAction takes
        // it, with no frame in between. The lambdas capture nothing and spell out Action* as their
        // result, which lets both convert to this one pointer type.
        Action* (*flip)();
        const char* line;
    };
    const Case cases[] = {
        {[]() -> Action* { return FlipX::create(true); }, "FlipX: the target is not a sprite"},
        {[]() -> Action* { return FlipY::create(true); }, "FlipY: the target is not a sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Node* node = addNode();
        node->runAction(c.flip());
        frame(0.02f);
        EXPECT_TRUE(logged(c.line));
        // A flip that finds no sprite still finishes and must not linger on the node.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}
