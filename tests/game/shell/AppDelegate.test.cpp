/*
 * Launches the application delegate on a chosen screen size and checks what that leaves in the
 * Director, the GL attributes and the audio engine. The tests share one path: view options,
 * context attributes, the launch call, then one frame. The background tests go on to call the two
 * lifecycle methods by hand and compare sound state or frame time around them.
 */
#include "shell/AppDelegate.h"

#include "engine/app/GLView.h"
#include "engine/automation/SceneDumper.h"
#include "engine/director/Director.h"
#include "game/shell/ShellFixture.h"
#include "shell/AudioManager.h"

using engine::AudioEngine;
using engine::AudioState;
using engine::Director;

class AppDelegateTest : public ShellFixture {
protected:
    // The screen size goes in first because the launch derives the design size from it.
    // ASSERT_TRUE returns from this helper alone, so after a failed launch the calling test still
    // runs on.
    void launchOn(const engine::Size& screen) {
        engine::GLView::setViewOptions(true, screen);
        delegate_.initGLContextAttrs();
        ASSERT_TRUE(delegate_.applicationDidFinishLaunching());
        frames(1);
    }

    AppDelegate delegate_;
};

TEST_F(AppDelegateTest, StartsTheLoadingSceneAtFiftyFramesWithTheContextItAskedFor) {
    launchOn({1334.f, 750.f});
    const engine::GLContextAttrs& attributes = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attributes.redBits + attributes.greenBits + attributes.blueBits + attributes.alphaBits, 32);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
    EXPECT_EQ(attributes.multisamplingCount, 0);
    // 0.02 s between frames is 1 / 50, the fifty frames of the test's name.
    EXPECT_FLOAT_EQ(Director::getInstance()->getAnimationInterval(), 0.02f);
    EXPECT_FALSE(Director::getInstance()->isDisplayStats());
    EXPECT_EQ(engine::SceneDumper::sceneClass(Director::getInstance()->getRunningScene()), "LoadScene");
}

TEST_F(AppDelegateTest, TheDesignHeightFollowsTheScreenAtAFixedWidth) {
    struct Case {
        engine::Size screen;
        engine::Size design;
    };
    // The design height is 1334 * height / width: 1334 * 1080 / 2400 = 600.3, taken up to 601. A
    // screen 1334 wide keeps its own height.
    const Case cases[] = {
        {{2400.f, 1080.f}, {1334.f, 601.f}},  // 600.3 rounds up
        {{1334.f, 1000.f}, {1334.f, 1000.f}},
        {{1334.f, 750.f}, {1334.f, 750.f}},
    };
    for (const Case& c : cases) {
        launchOn(c.screen);
        const engine::Size visible = Director::getInstance()->getVisibleSize();
        EXPECT_FLOAT_EQ(visible.width, c.design.width) << c.screen.width << "x" << c.screen.height;
        EXPECT_FLOAT_EQ(visible.height, c.design.height) << c.screen.width << "x" << c.screen.height;
        // The Director is a singleton, so it is dropped here to let the next size launch on a new
        // one.
        Director::destroyInstance();
    }
}

TEST_F(AppDelegateTest, BackgroundPausesSoundAndForegroundResumesItOnlyWithMusicOn) {
    launchOn({1334.f, 750.f});
    for (const bool musicOn : {false, true}) {
        AudioManager::bMusic = musicOn;
        const int music =
            AudioEngine::play2d(AudioManager::backgroundMusic, true, AudioManager::volumeBgMusic);
        ASSERT_NE(music, AudioEngine::kInvalidAudioId);
        delegate_.applicationDidEnterBackground();
        EXPECT_FALSE(Director::getInstance()->isAnimating());
        EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
        delegate_.applicationWillEnterForeground();
        EXPECT_TRUE(Director::getInstance()->isAnimating());
        EXPECT_EQ(AudioEngine::getState(music), musicOn ? AudioState::Playing : AudioState::Paused)
            << "music " << (musicOn ? "on" : "off");
        AudioEngine::stop(music);
    }
    // The switch is static and outlives the test.
    AudioManager::bMusic = true;
}

TEST_F(AppDelegateTest, NoFramesAndNoSchedulesWhileInTheBackground) {
    launchOn({1334.f, 750.f});
    const double before = Director::getInstance()->getTotalTime();
    delegate_.applicationDidEnterBackground();
    frames(10);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getTotalTime(), before);
    delegate_.applicationWillEnterForeground();
    frames(10);
    EXPECT_GT(Director::getInstance()->getTotalTime(), before);
}
