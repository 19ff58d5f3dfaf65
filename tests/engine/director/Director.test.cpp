/*
 * Runs the director frame by frame and checks what takes effect when: the design size after a
 * screen change, a scene swap at the next frame, schedules that stand still while animation is
 * stopped, and a transition that is cut short. The last two tests cover the sleeping loop, which
 * relies on getSecondsUntilDue for how long it may wait and on the scheduler's wake-up callback
 * when work is posted meanwhile.
 */
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "support/EngineHarness.h"

using engine::Director;
using engine::Size;

class DirectorTest : public EngineHarness {};

TEST_F(DirectorTest, FixedWidthPolicyRoundsTheHeightUp) {
    struct Case {
        Size screen, design;
    };
    // The design width stays 1334 and the height follows the screen's shape. For 2400x1080 that is
    // 1080 * 1334 / 2400 = 600.3, rounded up to 601; for 2048x1536 it is 1000.5, which gives 1001.
    // A height that comes out whole is kept.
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
    // The extra reference keeps `first` valid for the isRunning check after the swap, when the
    // director need not hold it any longer.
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
    // An interval of 0 means one call per frame, so five frames after the restart give exactly
    // five calls and the stopped ones are not made up for.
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
    // At 0.2 s of a 1 s fade the incoming scene is already running, so the replacement has
    // something to take off the stage.
    step(0.2f);
    ASSERT_TRUE(fading->isRunning());
    engine::Scene* replacement = engine::Scene::create();
    Director::getInstance()->replaceScene(replacement);
    step(0.1f);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), replacement);
    EXPECT_TRUE(replacement->isRunning());
    EXPECT_FALSE(fading->isRunning());
    // The dispatcher is disabled while a transition runs; if the cut left it so, the replacement
    // would get no input.
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
}

// The window's loop sleeps until the director's next due time, so that time must name the first thing
// that would change by itself, and nothing paused or finished.
TEST_F(DirectorTest, TheNextDueTimeIsTheSoonestThingThatChangesByItself) {
    constexpr float kFrame = 0.02f;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    engine::Renderer renderer(nullptr);
    Director* director = Director::getInstance();
    engine::Scene* scene = runScene(engine::Scene::create());
    const auto frame = [&] { director->mainLoop(kFrame, &renderer); };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        float due;
    };
    // The rows build on each other and must keep their order. The 1.5 s timer has 1.48 s left
    // after one 0.02 s frame; the next row spends 0.5 s and another frame, which leaves 0.96 s,
    // that is 1 - 2 * 0.02.
    const std::vector<Case> cases = {
        {"nothing", [] {}, kNever},
        {"a timer", [&] { scene->schedule([](float) {}, 1.5f, "t"); }, 1.5f - kFrame},
        {"a timer a while later", [&] { director->mainLoop(0.5f, &renderer); }, 1.f - 2.f * kFrame},
        {"a timer of a paused node", [&] { scene->pause(); }, kNever},
        {"an action",
         [&] {
             scene->resume();
             scene->unschedule("t");
             scene->runAction(engine::DelayTime::create(1.f));
         },
         0.f},
        {"an action of a paused node", [&] { scene->pause(); }, kNever},
        {"a per-frame update",
         [&] {
             scene->resume();
             scene->stopAllActions();
             scene->scheduleUpdate();
         },
         0.f},
        {"a function posted",
         [&] {
             scene->unscheduleUpdate();
             director->getScheduler()->performFunctionInMainThread([] {});
         },
         0.f},
        {"a frame to draw again", [&] { director->markFrameDirty(); }, 0.f},
        {"a scene change", [&] { director->replaceScene(engine::Scene::create()); }, 0.f},
    };
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        // Rows due at once are read before a frame runs, because the frame would use up the posted
        // function, the dirty mark or the scene change.
        if (c.due > 0.f)
            frame();
        const float due = director->getSecondsUntilDue();
        // Infinity minus infinity is NaN, so an endless wait is tested with isinf and not by
        // distance.
        if (std::isinf(c.due))
            EXPECT_TRUE(std::isinf(due)) << due;
        else
            EXPECT_NEAR(due, c.due, 1e-4f);
    }
}

TEST_F(DirectorTest, APostedFunctionWakesTheLoop) {
    int wakes = 0;
    engine::Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->setWakeUp([&wakes] { ++wakes; });
    // Joining makes the post finish before `wakes` is read, so the plain int needs no lock.
    std::thread([scheduler] { scheduler->performFunctionInMainThread([] {}); }).join();
    // The callback refers to a local variable and must be gone before the test returns.
    scheduler->setWakeUp(nullptr);
    EXPECT_EQ(wakes, 1);
}
