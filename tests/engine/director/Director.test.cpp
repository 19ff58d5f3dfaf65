#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

using engine::Director;
using engine::Size;

class DirectorTest : public EngineHarness {};

TEST_F(DirectorTest, FixedWidthPolicyRoundsTheHeightUp) {
    struct Case {
        Size screen, design;
    };
    const Case cases[] = {
        {{2400, 1080}, {1334, 601}},
        {{1334, 1000}, {1334, 1000}},
        {{1334, 750}, {1334, 750}},
        {{2048, 1536}, {1334, 1001}},
    };
    for (const Case& c : cases) {
        setScreenSize(c.screen.width, c.screen.height);
        EXPECT_EQ(Director::getInstance()->getVisibleSize(), c.design)
            << c.screen.width << "x" << c.screen.height;
    }
    setScreenSize(2400, 1080);
    EXPECT_FLOAT_EQ(Director::getInstance()->getScaleFactor(), 2400.f / 1334.f);
}

TEST_F(DirectorTest, ReplaceSceneTakesEffectNextFrameAndExitsTheOldOne) {
    engine::Scene* first = runScene(engine::Scene::create());
    EXPECT_TRUE(first->isRunning());
    first->retain();
    engine::Scene* second = engine::Scene::create();
    Director::getInstance()->replaceScene(second);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    first->release();
}

TEST_F(DirectorTest, StoppedAnimationRunsNoSchedules) {
    engine::Scene* scene = runScene(engine::Scene::create());
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, 0.f, "count");
    Director::getInstance()->stopAnimation();
    frames(5);
    EXPECT_EQ(calls, 0);
    Director::getInstance()->startAnimation();
    frames(5);
    EXPECT_EQ(calls, 5);
}

// A screen that replaces a transition before it ends must still enter the stage, and the scene the
// transition was bringing in must leave it.
TEST_F(DirectorTest, AReplacementCutsATransitionShortCleanly) {
    engine::Scene* first = engine::Scene::create();
    runScene(first);
    engine::Scene* fading = engine::Scene::create();
    engine::RefPtr<engine::Scene> keepFading(fading);
    Director::getInstance()->replaceScene(engine::TransitionFade::create(1.f, fading));
    step(0.2f);
    ASSERT_TRUE(fading->isRunning());
    engine::Scene* replacement = engine::Scene::create();
    Director::getInstance()->replaceScene(replacement);
    step(0.1f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), replacement);
    EXPECT_TRUE(replacement->isRunning());
    EXPECT_FALSE(fading->isRunning());
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
}
