/*
 * Runs the loading overlay frame by frame on the real pack and checks what it leaves behind: bar
 * progress, log lines, cached sheets, started music and the presented scene. Apart from the
 * hard-music test, which calls ModeLauncher directly, the tests put an overlay in a scene of its
 * own, start one loading sequence and step time to a chosen point before halfway, past it or after
 * the end. The audio fields and the play log are static state shared with the overlay, so the
 * music tests set the fields and clear the log before the part they judge.
 */
#include "shell/MyLoadingInGame.h"

#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/LoadingBar.h"
#include "game/shell/SelectionFixture.h"
#include "shell/AudioManager.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeLauncher.h"

class MyLoadingInGameTest : public SelectionFixture {
protected:
    // The scene is run before the overlay is returned, so a sequence started on it gets frames at
    // once. A second call runs another scene with a fresh overlay; drop the earlier pointer then.
    MyLoadingInGame* enterOverlay() {
        engine::Scene* scene = engine::Scene::create();
        MyLoadingInGame* overlay = MyLoadingInGame::create();
        scene->addChild(overlay);
        runScene(scene);
        return overlay;
    }

    // The looping plays since the log was cleared: the music.
    static std::vector<engine::AudioPlay> musicPlayed() {
        std::vector<engine::AudioPlay> music;
        for (const engine::AudioPlay& play : engine::AudioEngine::getPlayLog()) {
            if (play.loop)
                music.push_back(play);
        }
        return music;
    }
};

TEST_F(MyLoadingInGameTest, TheEntranceFillsTheUprightBarThenFadesAway) {
    MyLoadingInGame* overlay = enterOverlay();
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(findByName("loading_bg_3"), nullptr);
    EXPECT_FLOAT_EQ(overlay->getProgressBar()->getRotation(), -90.f);
    ASSERT_NE(findByName("loading_shadow"), nullptr);
    EXPECT_FLOAT_EQ(findByName("loading_shadow")->getRotation(), -90.f);
    overlay->loadingHome();
    // The bar gains one tick a frame, so 1 s leaves it short of 100 and the fade has not begun.
    // The next 1.5 s cover the remaining ticks and the 0.3 s fade.
    step(1.f);
    EXPECT_EQ(overlay->getChildByName("BG")->getOpacity(), 255) << "still filling";
    step(1.5f);
    EXPECT_EQ(overlay->getProgressBar()->getPercent(), 100.f);
    EXPECT_TRUE(logged("LOADING"));
    EXPECT_TRUE(logged("DONE"));
    for (const char* part : {"BG", "LAYER"})
        EXPECT_EQ(overlay->getChildByName(part)->getOpacity(), 0) << part;
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene) << "the entrance changes no scene";
}

TEST_F(MyLoadingInGameTest, ModeMusicStartsOnlyOnceMusicHasPlayedInThisRun) {
    constexpr int kNoMusicYet = engine::AudioEngine::kInvalidAudioId;
    // The sequences only need an id that differs from kInvalidAudioId to take music as already
    // played; the number itself is arbitrary.
    constexpr int kBackFromAMode = 30;
    struct Case {
        const char* name;
        int audioId;
        bool musicOn;
        float volume;
        void (MyLoadingInGame::*sequence)();
        const char* scene;
        std::string music;
    };
    const Case cases[] = {
        {"no music since launch", kNoMusicYet, true, 0.7f, &MyLoadingInGame::loadingEasy, "EasyMode", ""},
        {"back from a mode", kBackFromAMode, true, 0.7f, &MyLoadingInGame::loadingEasy, "EasyMode",
         AudioManager::backgroundMusic},
        {"normal after a mode", kBackFromAMode, true, 0.7f, &MyLoadingInGame::loadingNormal, "MainScene",
         AudioManager::backgroundMusic2},
        {"music turned down", kBackFromAMode, true, 0.f, &MyLoadingInGame::loadingNormal, "MainScene",
         AudioManager::backgroundMusic2},
        {"music off", kBackFromAMode, false, 0.7f, &MyLoadingInGame::loadingEasy, "EasyMode", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because a case that starts music leaves the id of that play in
        // _audioID and the next one would inherit it.
        AudioManager::_audioID = c.audioId;
        AudioManager::bMusic = c.musicOn;
        AudioManager::volumeBgMusic = c.volume;
        MyLoadingInGame* overlay = enterOverlay();
        // Cleared after the overlay has entered, so that only plays started by the sequence are
        // counted.
        engine::AudioEngine::clearPlayLog();
        (overlay->*c.sequence)();
        // Long enough for the bar to fill and the scene change to begin. presented() already names
        // the incoming scene while a transition is still running, so the fade need not be waited
        // out.
        step(2.3f);
        EXPECT_EQ(presented(), c.scene);
        const std::vector<engine::AudioPlay> music = musicPlayed();
        if (c.music.empty()) {
            EXPECT_TRUE(music.empty());
            // A case without music must leave the id alone too: with music off it stays 30, so
            // music switched on later still counts as played before.
            EXPECT_EQ(AudioManager::_audioID, c.audioId);
            continue;
        }
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].path, c.music);
        // Volume 0 and music off differ: turned down to 0 the track still starts, silently, while
        // switched off no play is logged at all.
        EXPECT_FLOAT_EQ(music[0].volume, c.volume);
        EXPECT_EQ(AudioManager::_audioID, music[0].id);
    }
}

TEST_F(MyLoadingInGameTest, HardestPlaysTheHardMusic) {
    AudioManager::_audioID = 30;
    for (const GameMode mode : {GameMode::Hard, GameMode::Hardest}) {
        SCOPED_TRACE(ModeLauncher::name(mode));
        // Cleared for each mode, otherwise the second round would count two looping plays instead
        // of one.
        engine::AudioEngine::clearPlayLog();
        ModeLauncher::startModeMusic(mode);
        ASSERT_EQ(musicPlayed().size(), 1u);
        EXPECT_EQ(musicPlayed()[0].path, "Music/hard.mp3");
    }
}

// The caches hold one kind of mode sheets at a time: a picture mode's halfway brings the pieces in and lets
// the loading screen's princesses and dolls go; a dress-up mode's halfway brings those back and lets the
// pieces go.
TEST_F(MyLoadingInGameTest, EachModeKindLetsTheOtherKindsSheetsGo) {
    const LoadingGroup::Sheet piece{"Loading/plistEasy/NoEnDoll0.plist", "Loading/plistEasy/NoEnDoll0.png"};
    const LoadingGroup::Sheet doll{"Loading/plistEasy/Doll1.plist", "Loading/plistEasy/Doll1.pvr.ccz"};
    const LoadingGroup::Sheet princess{"HardUpdate1/Prin8_Indo.plist", "HardUpdate1/Prin8_Indo.pvr.ccz"};
    // Both halves must be present: the frames registered and their texture in the cache. A
    // negative check therefore passes as soon as either half has gone.
    const auto cached = [](const LoadingGroup::Sheet& sheet) {
        return LoadingGroups::isLoaded(sheet) &&
               engine::TextureCache::getInstance()->getTextureForKey(sheet.texture) != nullptr;
    };
    // Every call enters a new scene with a new overlay, but the caches carry over from call to
    // call, which is what lets one sequence evict the sheets of the one before.
    const auto halfwayOf = [this](void (MyLoadingInGame::*sequence)()) {
        (enterOverlay()->*sequence)();
        step(1.f);  // a tick a frame: past 50 %, short of 100 %
    };
    // The order hardest, normal, hardest crosses the border between the two kinds in both
    // directions.
    halfwayOf(&MyLoadingInGame::loadingHardest);
    EXPECT_TRUE(cached(doll));
    EXPECT_FALSE(logged("LOADING")) << "a dress-up sequence reports nothing halfway";
    halfwayOf(&MyLoadingInGame::loadingNormal);
    EXPECT_TRUE(cached(piece));
    EXPECT_FALSE(cached(doll));
    EXPECT_FALSE(cached(princess));
    halfwayOf(&MyLoadingInGame::loadingHardest);
    EXPECT_FALSE(cached(piece));
    EXPECT_TRUE(cached(doll));
    EXPECT_TRUE(cached(princess));
}

// The sheets do not come in beside the pictures of screens left behind: those no node shows go first.
TEST_F(MyLoadingInGameTest, AModesHalfwayLetsGoOfPicturesNoNodeShows) {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // Put in the cache without a sprite that uses it, so it is a picture no node shows.
    ASSERT_NE(cache->addImage("Home/home.png"), nullptr);
    enterOverlay()->loadingNormal();
    step(1.f);
    EXPECT_EQ(cache->getTextureForKey("Home/home.png"), nullptr);
    EXPECT_NE(cache->getTextureForKey("Loading/loading_bg.png"), nullptr) << "the overlay still shows it";
    EXPECT_NE(cache->getTextureForKey("Loading/plistEasy/NoEnDoll0.png"), nullptr);
}

TEST_F(MyLoadingInGameTest, LeavingBeforeHalfwayLoadsNoSheetAndStopsTheDecoding) {
    MyLoadingInGame* overlay = enterOverlay();
    overlay->loadingEasy();
    // A few ticks only, well below 50 %.
    step(0.1f);
    // Replacing the scene takes the overlay away. The second that follows would have carried the
    // bar past halfway if it had gone on ticking.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    step(1.f);
    EXPECT_FALSE(logged("LOADING"));
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
        "Loading/plistEasy/NoEnDoll0.plist"));
    // Checked apart from the frames, since a decode that finished late could still leave a texture
    // in the cache without any frames registered.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("Loading/plistEasy/NoEnDoll0.png"),
              nullptr);
}
