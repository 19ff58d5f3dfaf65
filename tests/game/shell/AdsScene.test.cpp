/*
 * Exercises the base layer of the mode scenes: how it takes over the shared ad manager, frees
 * cached pictures, brings sound back after an ad and leaves for the next level or the home screen.
 * Tests put a small derived layer on stage, dispatch the events that an ad causes or let a fade
 * run out, and then read the texture cache, the audio state or the running scene. The ad manager,
 * the cache and AudioManager's statics are shared between scenes, so tests set the state they
 * depend on first.
 */
#include "shell/AdsScene.h"

#include "engine/automation/SceneDumper.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "game/shell/ShellFixture.h"
#include "services/ZorvikAds.h"
#include "shell/AudioManager.h"
#include "shell/GameEvents.h"

using engine::AudioEngine;
using engine::AudioState;
using engine::Director;

namespace {

// The smallest mode scene: counts the relayed interstitials.
class CountingModeScene : public AdsScene {
public:
    static CountingModeScene* create() { return engine::createAutoreleased<CountingModeScene>(); }
    bool init() override {
        if (!AdsScene::init())
            return false;
        initAdsScene();
        return true;
    }
    void onAdmobInterstitialEvent(engine::EventCustom* event) override {
        // The base handler has to run as well: restoring the music and freeing the ad's pictures
        // are checked through this class.
        AdsScene::onAdmobInterstitialEvent(event);
        ++interstitials;
    }
    void leave() { leaveAfterInterstitial(); }
    // A new level, the cache purged before it is built or after it has replaced this one.
    static void nextLevel(bool purgeFirst) {
        // One branch hands over buildLevel itself, so the level is built inside the call, after
        // the purge. The other calls it first, because an argument is evaluated before the
        // function runs, and the purge then follows the replacement.
        if (purgeFirst)
            purgeThenReplaceWithLevel(buildLevel, kLevelFadeSeconds);
        else
            replaceWithLevel(buildLevel(), kLevelFadeSeconds);
    }
    static constexpr const char* kLeftoverPicture = "Home/guide.png";
    static constexpr float kLevelFadeSeconds = 0.4f;
    // Whether the leftover picture was still cached when the last new level was built.
    static inline bool leftoverCachedAtBuild = false;
    int interstitials = 0;
    int newLevels = 0;

private:
    // Counts instead of replacing, so a test can see that the way to the next level was taken
    // while the same scene stays on stage.
    void replaceWithNewLevel() override { ++newLevels; }
    static engine::Scene* buildLevel() {
        // Looked up before the new layer is created, so that the flag describes the cache as the
        // build begins.
        leftoverCachedAtBuild =
            engine::TextureCache::getInstance()->getTextureForKey(kLeftoverPicture) != nullptr;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(create());
        return scene;
    }
};

engine::Scene* sceneWith(AdsScene* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void dispatch(const char* eventName) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
}

}  // namespace

class AdsSceneTest : public ShellFixture {};

TEST_F(AdsSceneTest, TheAdManagerMovesIntoTheNewerModeScene) {
    CountingModeScene* first = CountingModeScene::create();
    runScene(sceneWith(first));
    EXPECT_EQ(ZorvikAds::getInstance()->getParent(), first);
    CountingModeScene* second = CountingModeScene::create();
    // A node has one parent at a time, so the manager must leave the first scene to join the
    // second, and during the 0.4 s fade both scenes exist. The 1 s step outlasts the fade;
    // isRunning then shows that the manager is on stage and not merely attached.
    Director::getInstance()->replaceScene(engine::TransitionFade::create(0.4f, sceneWith(second)));
    step(1.f);
    EXPECT_EQ(ZorvikAds::getInstance()->getParent(), second);
    EXPECT_TRUE(ZorvikAds::getInstance()->isRunning());
}

// Whether the screen left is a mode scene, which lets go as it exits, or another one (the selection
// screen), which the mode scene coming in lets go of once it is in.
TEST_F(AdsSceneTest, TheLeftScreensPicturesGoOnceTheTransitionLetsItGo) {
    constexpr const char* kPicture = "Home/guide.png";
    struct Case {
        const char* name;
        engine::Node* (*makeLeftScreen)();
    };
    // The cases hold functions and not nodes, so each screen is created in the pass that uses it.
    const Case cases[] = {
        {"a mode scene", [] { return static_cast<engine::Node*>(CountingModeScene::create()); }},
        {"another screen", [] { return static_cast<engine::Node*>(engine::Layer::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* left = c.makeLeftScreen();
        left->addChild(engine::Sprite::create(kPicture));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(left);
        runScene(scene);
        // Without this check, a picture that never loaded would pass the final expectation too.
        ASSERT_NE(engine::TextureCache::getInstance()->getTextureForKey(kPicture), nullptr);
        Director::getInstance()->replaceScene(
            engine::TransitionFade::create(0.4f, sceneWith(CountingModeScene::create())));
        // During the fade the old screen still holds its sprite, and with it the picture; 1 s is
        // enough for the 0.4 s fade to end and let it go.
        step(1.f);
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(kPicture), nullptr);
    }
}

TEST_F(AdsSceneTest, EventsReachTheSceneOnlyWhileItIsOnStage) {
    CountingModeScene* layer = CountingModeScene::create();
    // Keeps the layer alive after its scene has been replaced, so its counter can still be read.
    engine::RefPtr<CountingModeScene> keep(layer);
    runScene(sceneWith(layer));
    dispatch(GameEvents::kInterstitialOver);
    EXPECT_EQ(layer->interstitials, 1);
    runScene(engine::Scene::create());
    dispatch(GameEvents::kInterstitialOver);
    // The layer still exists at this point, so it is leaving the stage, and not being destroyed,
    // that ends its listening.
    EXPECT_EQ(layer->interstitials, 1);
}

TEST_F(AdsSceneTest, SoundComesBackAfterAnAdOnlyWithMusicOn) {
    runScene(sceneWith(CountingModeScene::create()));
    for (const bool musicOn : {false, true}) {
        AudioManager::bMusic = musicOn;
        const int music = AudioEngine::play2d("Music/easy.mp3", true, 0.7f);
        dispatch(GameEvents::kTurnOffSound);
        // The pause does not depend on bMusic; only the return does.
        EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
        for (const char* over : {GameEvents::kInterstitialOver, GameEvents::kRewardedVideoOver}) {
            dispatch(over);
            EXPECT_EQ(AudioEngine::getState(music), musicOn ? AudioState::Playing : AudioState::Paused)
                << over;
            // With music on, the first event has resumed it. Pausing again gives the second event
            // the same starting point.
            AudioEngine::pauseAll();
        }
        AudioEngine::stop(music);
    }
    // A static outlives the test, so it is left on for whatever runs next.
    AudioManager::bMusic = true;
}

TEST_F(AdsSceneTest, AfterTheInterstitialTheSceneGoesWhereItWasAsked) {
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "next");
        // Set to -1 so that a change can be seen: the way home sets it to 30, the way to the next
        // level leaves it alone.
        AudioManager::_audioID = -1;
        CountingModeScene* layer = CountingModeScene::create();
        runScene(sceneWith(layer));
        layer->homeRequested = home;
        layer->leave();
        // Checked before any time passes, so the choice made from homeRequested takes effect
        // within the call. The step that follows lets the selection screen take over.
        EXPECT_EQ(layer->newLevels, home ? 0 : 1);
        step(1.2f);
        EXPECT_EQ(engine::SceneDumper::sceneClass(Director::getInstance()->getRunningScene()),
                  home ? "SelectionScene" : "CountingModeScene");
        EXPECT_EQ(AudioManager::_audioID, home ? 30 : -1) << "the music counts as started";
    }
}

// Easy mode lets unused pictures go before it builds the next level; the other modes after the new level
// has replaced theirs. Either way they are gone once the new level is in.
TEST_F(AdsSceneTest, ANewLevelPurgesTheCacheBeforeOrAfterItIsBuilt) {
    for (const bool purgeFirst : {true, false}) {
        SCOPED_TRACE(purgeFirst ? "purge, then replace" : "replace, then purge");
        runScene(sceneWith(CountingModeScene::create()));
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(CountingModeScene::kLeftoverPicture),
                  nullptr);
        frames(1);  // out of the autorelease pool: only the cache holds it
        CountingModeScene::nextLevel(purgeFirst);
        // Purging first, the picture is gone when the level is built; replacing first, it is still
        // there.
        EXPECT_EQ(CountingModeScene::leftoverCachedAtBuild, !purgeFirst);
        // Read before the step: in either order the picture is dropped during the call and does
        // not wait for the fade to end.
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(CountingModeScene::kLeftoverPicture),
                  nullptr);
        step(1.f);
        EXPECT_EQ(engine::SceneDumper::sceneClass(Director::getInstance()->getRunningScene()),
                  "CountingModeScene");
    }
}

// The ad's card has gone when its end arrives: its pictures do not wait for the next level.
TEST_F(AdsSceneTest, TheAdsPicturesGoWhenItIsOver) {
    constexpr const char* kAdPicture = "Desktop/ad-panel.png";
    runScene(sceneWith(CountingModeScene::create()));
    for (const char* over : {GameEvents::kInterstitialOver, GameEvents::kRewardedVideoOver}) {
        SCOPED_TRACE(over);
        ASSERT_NE(engine::TextureCache::getInstance()->addImage(kAdPicture), nullptr);
        dispatch(over);
        // A single frame passes after the event and no scene is replaced, so the end of the ad
        // alone must have freed the picture.
        frames(1);
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(kAdPicture), nullptr);
    }
}
