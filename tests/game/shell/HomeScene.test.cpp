/*
 * Drives the title screen through taps, key presses and custom events, then reads the result from
 * the scene's parts, the stored settings, the play log, the text log and the recording host. Most
 * tests enter the home screen, unfold the settings bar and tap one of its parts. The helpers look
 * the scene up in the running scene at each call, so they follow a newly entered home screen.
 * Stored settings and screen size have to be in place before the scene is created. Waits between
 * taps let the bar's animations finish.
 */
#include "shell/HomeScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/popups/PopupFixture.h"
#include "services/ServiceSettings.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/GameEvents.h"
#include "support/RecordingHost.h"

using engine::Vec2;

// The title screen on the real pack, as the loading screen leaves it, with a recording host behind the
// service facade (the popups' fixture, which opens the same home screen).
class HomeSceneTest : public PopupFixture {
protected:
    HomeScene* enterHome() {
        runScene(HomeScene::createScene());
        return home();
    }
    // Null when the running scene's first child is not a HomeScene. The helpers below dereference
    // the result unchecked, so they may be used only while home is on stage.
    [[nodiscard]] static HomeScene* home() {
        return dynamic_cast<HomeScene*>(
            engine::Director::getInstance()->getRunningScene()->getChildren().front());
    }
    void tapPart(const char* name) { tap(centreOf(home()->getBarPart(name))); }
    // Taps the toggle and waits out its pause.
    void tapSetting() {
        tapPart("setting");
        step(0.3f);
    }
    // Two signs have to agree: the music button has come down to y = 0 and the setting button is
    // drawn at global order 22. In the folded bar the music button waits off screen at x = -200.
    [[nodiscard]] static bool unfolded() {
        const HomeScene* scene = home();
        return scene->getBarPart("music")->getPosition().y == 0.f &&
               scene->getBarPart("setting")->getGlobalZOrder() == 22.f;
    }
    // Music is told from sound effects by the loop flag. The play log keeps plays that have since
    // stopped, so this counts starts and not what sounds now.
    [[nodiscard]] static int loopsPlayed() {
        int loops = 0;
        for (const engine::AudioPlay& play : engine::AudioEngine::getPlayLog())
            loops += play.loop ? 1 : 0;
        return loops;
    }
    // The music that was last started, looped.
    [[nodiscard]] static std::string lastLoop() {
        std::string path;
        for (const engine::AudioPlay& play : engine::AudioEngine::getPlayLog()) {
            if (play.loop)
                path = play.path;
        }
        return path;
    }
    [[nodiscard]] int exitHintsShown() const {
        int hints = 0;
        // The && binds tighter than the ?:, so a child counts when it is a sprite and also lies at
        // z order 100. The hint is recognised by these two facts alone.
        for (engine::Node* child : home()->getChildren())
            hints += child->getLocalZOrder() == 100 && dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
        return hints;
    }
    // Stored settings from an earlier run: the first run done, music and sound as given.
    static void storeEarlierRun(bool music, bool sound) {
        // The scene takes these in as it opens, so the call has to come before enterHome().
        store()->setBoolForKey("SETTING_DEFAULT", true);
        store()->setBoolForKey("bMusic", music);
        store()->setBoolForKey("bMusicClicked", music);
        store()->setBoolForKey("bSpeaker", sound);
        store()->setBoolForKey("bSpeakerClicked", sound);
    }
};

TEST_F(HomeSceneTest, TheFirstLaunchStoresTheFirstRunSettingsAndStartsMusicOnce) {
    enterHome();
    for (const char* key :
         {"SETTING_DEFAULT", "GUIDE_EASY", "bMusic", "bSpeaker", "bMusicClicked", "bSpeakerClicked"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store()->getBoolForKey(key));
    }
    // The fallback is the opposite of the expected value, here and for the two integers below. A
    // key that was not stored would return the fallback and fail the check.
    EXPECT_FALSE(store()->getBoolForKey("Download", true));
    EXPECT_EQ(store()->getIntegerForKey("PrincessSelected", 5), 0);
    EXPECT_EQ(store()->getIntegerForKey("PRINCESS_CHOOSE", 5), 0);
    EXPECT_FLOAT_EQ(AudioManager::volume, 0.5f);
    ASSERT_EQ(loopsPlayed(), 1);
    const std::string tune = lastLoop();
    // The first tune may be any of the three, so the test accepts each of them and pins none.
    EXPECT_TRUE(tune == AudioManager::backgroundMusic || tune == AudioManager::backgroundMusic2 ||
                tune == AudioManager::backgroundMusic3)
        << tune;
    // The id of the running music has to be kept, since switching the music off later stops it
    // through this id.
    EXPECT_NE(AudioManager::_audioID, engine::AudioEngine::kInvalidAudioId);

    enterHome();
    EXPECT_EQ(loopsPlayed(), 1) << "the home screen entered again starts no second music";
}

TEST_F(HomeSceneTest, MusicSwitchedOffEarlierStaysOffUntilSwitchedOn) {
    // Music off, sound on: the test then shows that opening the screen does not start music on its
    // own.
    storeEarlierRun(false, true);
    enterHome();
    EXPECT_EQ(loopsPlayed(), 0);
    EXPECT_FLOAT_EQ(AudioManager::volumeBgMusic, 0.f);
    EXPECT_FALSE(home()->isMusicOn());
    EXPECT_EQ(home()->getBarPart("cbMusic")->getTexture()->getFileName(), "Home/Home/music2_2.png");

    // The switches stay put away until the music button slides them out, so reaching cbMusic takes
    // the setting button, the music button and a wait for the slide.
    tapSetting();
    tapPart("music");
    step(0.4f);
    tapPart("cbMusic");
    EXPECT_TRUE(logged("AudioManager::bMusicClicked == true"));
    // Switching on starts this one tune, unlike the first launch, which may take any of three.
    EXPECT_EQ(lastLoop(), "Music/easy.mp3");
    EXPECT_FLOAT_EQ(AudioManager::volumeBgMusic, 0.7f);
    EXPECT_TRUE(AudioManager::bMusic);
    EXPECT_TRUE(store()->getBoolForKey("bMusic"));
    EXPECT_EQ(home()->getBarPart("cbMusic")->getTexture()->getFileName(), "Home/Home/music2_1.png");

    step(0.4f);
    tapPart("cbMusic");
    EXPECT_TRUE(logged("AudioManager::bMusicClicked == false"));
    EXPECT_FALSE(AudioManager::bMusic);
    // A missing key would read as 1 here, so the 0 proves that the volume was written.
    EXPECT_FLOAT_EQ(store()->getFloatForKey("volumeBgMusic", 1.f), 0.f);
    // Off means stopped and not paused, so switching on again has to start a new play.
    EXPECT_EQ(engine::AudioEngine::getState(AudioManager::_audioID), engine::AudioState::Stopped);
}

TEST_F(HomeSceneTest, TheSoundSwitchSetsTheEffectsVolume) {
    enterHome();
    tapSetting();
    tapPart("music");
    step(0.4f);
    const struct {
        float volume;
        bool stored;
        // The first press turns the sound off and the second turns it on. On sets the volume to 1,
        // not back to the 0.5 that the first launch sets.
        const char* picture;
    } presses[] = {{0.f, false, "Home/Home/music1_2.png"}, {1.f, true, "Home/Home/music1_1.png"}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.picture);
        tapPart("cbSpeaker");
        step(0.4f);
        EXPECT_FLOAT_EQ(AudioManager::volume, press.volume);
        // With the fallback set to the opposite value, a press that stored nothing fails in both
        // rounds.
        EXPECT_EQ(store()->getBoolForKey("bSpeaker", !press.stored), press.stored);
        EXPECT_EQ(store()->getBoolForKey("bSpeakerClicked", !press.stored), press.stored);
        EXPECT_EQ(home()->getBarPart("cbSpeaker")->getTexture()->getFileName(), press.picture);
    }
}

TEST_F(HomeSceneTest, TheSettingButtonUnfoldsAndFoldsTheBar) {
    enterHome();
    EXPECT_FALSE(unfolded());
    tapSetting();
    ASSERT_TRUE(unfolded());
    const float h = home()->getBarPart("share")->getContentSize().height;
    // The spacing is 1.2 button heights, with share in the first place and music in the fourth.
    // For a height of 50 that puts share at x = 60 and music at x = 240.
    EXPECT_FLOAT_EQ(home()->getBarPart("music")->getPosition().x, 1.2f * h * 4.f);
    EXPECT_FLOAT_EQ(home()->getBarPart("share")->getPosition().x, 1.2f * h);
    EXPECT_EQ(home()->getSettingStrip()->getOpacity(), 255);
    EXPECT_NE(home()->getSettingParticleA(), nullptr);
    EXPECT_NE(home()->getSettingParticleB(), nullptr);

    tapSetting();
    EXPECT_FALSE(unfolded());
    // Folded, the button goes back to its parking place off the left edge, at 4.6 button heights
    // up.
    EXPECT_EQ(home()->getBarPart("music")->getPosition(), Vec2(-200.f, h * 4.6f));
    EXPECT_EQ(home()->getSettingStrip()->getOpacity(), 0);
    EXPECT_EQ(home()->getSettingParticleA(), nullptr);
    // The count must return to 0 with the fold, so that the next press unfolds the bar again, as
    // the last step shows.
    EXPECT_EQ(home()->getSettingPressCount(), 0);

    tapSetting();
    EXPECT_TRUE(unfolded()) << "and again";
}

TEST_F(HomeSceneTest, TheMusicButtonSlidesTheSwitchesOutAndTheNextPressPutsThemAway) {
    enterHome();
    tapSetting();
    HomeScene* scene = home();
    // The switches are placed relative to the music button, so its position is read once the bar
    // has unfolded.
    const Vec2 music = scene->getBarPart("music")->getPosition();
    tapPart("music");
    step(0.4f);
    EXPECT_EQ(scene->getBarPart("cbMusic")->getPosition(), music + Vec2(250.f, 0.f));
    EXPECT_EQ(scene->getBarPart("cbSpeaker")->getPosition(), music + Vec2(130.f, 0.f));
    EXPECT_TRUE(scene->getBarPart("cbMusic")->isVisible());
    EXPECT_EQ(scene->getBarPart("music")->getOpacity(), 200);

    tapPart("music");
    step(0.4f);
    for (const char* toggle : {"cbMusic", "cbSpeaker"}) {
        SCOPED_TRACE(toggle);
        // Both switches go to one fixed place off screen, wherever the music button stands.
        EXPECT_EQ(scene->getBarPart(toggle)->getPosition(), Vec2(-500.f, 0.f));
    }
    EXPECT_EQ(scene->getBarPart("music")->getOpacity(), 255);
}

TEST_F(HomeSceneTest, WideScreensShrinkTheBar) {
    const struct {
        float width, height;  // pixels; the design height follows from them
        float scale;
    } cases[] = {{1334.f, 750.f, 1.f}, {2400.f, 1080.f, 0.8f}, {2560.f, 1080.f, 0.7f}};
    // The scale follows the shape of the screen. Width over height is about 1.78, 2.22 and 2.37
    // here, which gives 1, 0.8 and 0.7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        setScreenSize(c.width, c.height);
        enterHome();
        const engine::Node* bar = home()->getSettingNode();
        EXPECT_FLOAT_EQ(bar->getScale(), c.scale);
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // The bar hangs from the top edge, so its y depends on the visible height: 750 - 65 = 685
        // on the first screen.
        EXPECT_EQ(bar->getPosition(), Vec2(80.f, visible.height - 65.f));
    }
}

TEST_F(HomeSceneTest, EveryOtherBarActionFoldsTheBar) {
    // "helper" is the catcher over the screen: a tap beside the bar lands on it.
    for (const char* part : {"helper", "share", "language", "info"}) {
        SCOPED_TRACE(part);
        enterHome();
        tapSetting();
        ASSERT_TRUE(unfolded());
        // The std::string makes this a comparison of text. Two char pointers would compare
        // addresses.
        tap(part == std::string("helper") ? Vec2(900.f, 600.f) : centreOf(home()->getBarPart(part)));
        EXPECT_FALSE(unfolded());
        EXPECT_EQ(home()->getSettingPressCount(), 0);
    }
    EXPECT_TRUE(logged("click HELPER"));
}

TEST_F(HomeSceneTest, LanguageAndInfoOpenTheirPopupsOverTheHomeLayer) {
    const struct {
        const char* button;
        int tag;
        int z;
        const char* popupClass;
        // The language popup hides the home content behind it, while the info popup leaves it
        // showing.
        bool contentShown;
    } cases[] = {
        {"language", HomeScene::kLanguagePopupTag, 60, "LanguageChoose", false},
        {"info", HomeScene::kInfoPopupTag, 52, "InfoHome", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        enterHome();
        tapSetting();
        tapPart(c.button);
        engine::Node* popup = home()->getChildByTag(c.tag);
        ASSERT_NE(popup, nullptr);
        // The tag and the class must lead to the same node, so a second popup or a wrong tag shows
        // up here.
        EXPECT_EQ(findByClass(c.popupClass, home()), popup);
        EXPECT_EQ(popup->getLocalZOrder(), c.z);
        EXPECT_EQ(home()->getContentLayer()->isVisible(), c.contentShown);
    }
}

TEST_F(HomeSceneTest, ShareHandsTheShareLinkToTheFacade) {
    enterHome();
    tapSetting();
    tapPart("share");
    const std::vector<HostCall> shares = host->callsTo(HostMethod::AndroidShareText);
    ASSERT_EQ(shares.size(), 1u);
    // The link is checked as the last argument, so arguments before it may change without breaking
    // this test.
    EXPECT_EQ(shares[0].args.back(), ServiceSettings::shareLink());
}

TEST_F(HomeSceneTest, ThePlayButtonAndThePrincessLeadToTheSelectionScreenOnce) {
    enum Target { Play, Princess };
    const struct {
        const char* what;
        Target first, second;  // a second finger lifts in the same moment: no second change
    } cases[] = {
        {"play", Play, Play},
        {"princess", Princess, Princess},
        {"play and the princess", Play, Princess},
        {"the princess and play", Princess, Play},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HomeScene* scene = enterHome();
        // Indexed by Target, so the order here must match the enum. The points are copied now
        // because the scene may be freed before the last tap.
        const Vec2 at[] = {scene->getPlayButton()->getPosition(), scene->getPrincessPicture()->getPosition()};
        // The log carries over from case to case, so each one measures the increase.
        const int selectionsBefore = countLogged("SELECTION SCENE");
        // Both fingers are down before either lifts, so the second touch has already begun when
        // the first release starts the scene change.
        touchBegan(at[c.first], 0);
        touchBegan(at[c.second], 1);
        touchEnded(at[c.first], 0);
        touchEnded(at[c.second], 1);
        // Checked before the frames that may free the leaving screen.
        EXPECT_FALSE(scene->getPlayButton()->isTouchEnabled());
        step(0.1f);
        tap(at[c.second]);  // and a tap while the screen leaves
        step(0.5f);
        EXPECT_EQ(runningSceneClass(), "SelectionScene");
        EXPECT_EQ(countLogged("SELECTION SCENE") - selectionsBefore, 1);
    }
}

TEST_F(HomeSceneTest, ABrokenBarLayoutLeavesAScreenThatStillPlays) {
    // A folder searched before the pack, holding a broken copy of the bar's layout.
    writeFile("broken/Home/Home/SettingNode.csb", "not a layout");
    engine::FileUtils::getInstance()->addSearchPath(writableDir() + "broken", true);
    HomeScene* scene = enterHome();
    // The broken file is reported by the name of a part that could not be found in it.
    EXPECT_TRUE(logged("home: the settings bar has no setting"));
    for (const char* part :
         {"setting", "music", "cbMusic", "cbSpeaker", "info", "share", "language", "helper"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(scene->getBarPart(part), nullptr) << "an empty stand-in";
    }
    tap(scene->getPlayButton()->getPosition());
    step(0.5f);
    EXPECT_EQ(runningSceneClass(), "SelectionScene");
}

TEST_F(HomeSceneTest, TwoBackPressesCloseTheAppOnlyWhenQuick) {
    const struct {
        float apart;
        bool closes;
        // A press 0.4 s after the first counts as a new first press and puts up a second hint
        // beside the one still showing. A press after 0.2 s closes the app and adds none.
        int hints;
    } cases[] = {{0.4f, false, 2}, {0.2f, true, 1}};  // closing last
    for (const auto& c : cases) {
        SCOPED_TRACE(c.apart);
        enterHome();
        keyBack();
        EXPECT_TRUE(logged("CLICK1"));
        step(c.apart);
        keyBack();
        EXPECT_EQ(engine::Director::getInstance()->isEnding(), c.closes);
        // This searches the whole log, so it holds for the slow case only because that case runs
        // before the one that closes.
        EXPECT_EQ(logged("CLICK2"), c.closes);
        EXPECT_EQ(exitHintsShown(), c.hints);
    }
}

TEST_F(HomeSceneTest, EachMoreGameClickRunsTheStoredActionOnceWhileHomeIsOnStage) {
    enterHome();
    // The action is stored once and must survive being run, since the two clicks below both use
    // it.
    ZorvikManager::getInstance()->setActionAfterParentGate(OPEN_APP_ON_STORE, "com.example.game", "1");
    const auto opened = [this] { return host->countCalls(HostMethod::openAppOnStore, "com.example.game"); };
    for (int click = 1; click <= 2; ++click) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            GameEvents::kMoreGameClick);
        EXPECT_EQ(opened(), click);
    }
    tap(home()->getPlayButton()->getPosition());
    step(0.5f);
    // The event itself still goes out, but the count stays at 2 because the listener left with the
    // home screen.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(GameEvents::kMoreGameClick);
    EXPECT_EQ(opened(), 2) << "gone with the home screen";
}
