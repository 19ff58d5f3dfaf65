/*
 * Plays the selection screen as a user would, by tapping signs and the home button, and checks
 * what follows on the screen, in the play log, in the caches and in the scene reached. A picked
 * sign first waits 1.2 s, then the sign layer goes and the loading overlay fills its bar, bringing
 * in sheets at 50 % and changing the scene once full. The tests step to moments just before and
 * after these borders, so their step lengths depend on those times. Sounds are judged from a count
 * taken beforehand, since the play log keeps growing.
 */
#include "shell/SelectionScene.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/LoadingBar.h"
#include "game/shell/SelectionFixture.h"
#include "shell/AudioManager.h"
#include "shell/LoadingGroups.h"
#include "shell/MyLoadingInGame.h"

using engine::Vec2;

class SelectionSceneTest : public SelectionFixture {};

TEST_F(SelectionSceneTest, ATapBesideTheSignsIsNotTakenAndPlaysNothing) {
    SelectionScene* selection = enterSelection();
    step(kEntranceSeconds);
    // A listener behind the screen's sees every touch the screen leaves alone.
    int reachedBehind = 0;
    auto* behind = engine::EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++reachedBehind;
        // Declining the touch keeps this listener a mere observer: it counts the start of a touch
        // and claims nothing.
        return false;
    };
    // Scene-graph listeners count as priority 0 and a positive fixed priority is served after
    // them, so a touch the screen swallows does not arrive here.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 1);
    const size_t sounds = playCount();
    for (const Vec2 point : {Vec2(667.f, 375.f), Vec2(100.f, 300.f), Vec2(1250.f, 80.f)}) {
        SCOPED_TRACE(point.x);
        tap(point);
    }
    EXPECT_EQ(reachedBehind, 3);
    EXPECT_EQ(playCount(), sounds);
    EXPECT_NE(selection->getSignLayer(), nullptr);

    tapSign(selection, kNormal);
    EXPECT_EQ(reachedBehind, 3) << "a sign takes its touch";
}

TEST_F(SelectionSceneTest, TheEasySignLoadsHalfwayAndChangesSceneOnlyWhenFull) {
    SelectionScene* selection = enterSelection();
    step(kEntranceSeconds);
    // Also the index of the first sound still to come: the tap's two sounds land at `sounds` and
    // `sounds + 1`.
    const size_t sounds = playCount();
    tapSign(selection, kEasy);
    const auto& plays = engine::AudioEngine::getPlayLog();
    ASSERT_EQ(plays.size(), sounds + 2);
    EXPECT_EQ(plays[sounds].path, "Music/click.mp3");
    EXPECT_EQ(plays[sounds + 1].path, "Music/clickLv.mp3");
    EXPECT_FLOAT_EQ(plays[sounds + 1].volume, AudioManager::volume);
    EXPECT_TRUE(logged("Par Home"));
    ASSERT_NE(selection->getClickParticle(), nullptr);
    EXPECT_EQ(selection->getClickParticle()->getParent(), selection->getSignLayer());

    // 1.1 s stays just short of the 1.2 s wait; the 0.12 s after it makes 1.22 s and crosses the
    // border.
    step(1.1f);
    EXPECT_NE(selection->getSignLayer(), nullptr) << "the signs wait 1.2 s";
    step(0.12f);
    ASSERT_EQ(selection->getSignLayer(), nullptr);

    const engine::LoadingBar* bar = selection->getLoadingLayer()->getProgressBar();
    const engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // True only when all three sheets are in, so the check at 49 % shows that the set is not
    // complete, and the one at 50 % that it is.
    const auto sheetsIn = [&] {
        for (const char* sheet : {"Loading/plistEasy/NoEnDoll0.plist", "Loading/plistEasy/NoEnDoll1.plist",
                                  "Loading/plistEasy/NoEnDoll2.plist"}) {
            if (!frames->isSpriteFramesWithFileLoaded(sheet))
                return false;
        }
        return true;
    };
    // Goes frame by frame to stop exactly on a percentage. The bar moves in whole percents, so
    // comparing floats for equality works here, and the guard ends the loop if the bar stalls. The
    // ASSERT leaves only this lambda, not the test.
    const auto tickUntil = [&](float percent) {
        for (int guard = 0; guard < 200 && bar->getPercent() < percent; ++guard)
            this->frames(1);
        ASSERT_EQ(bar->getPercent(), percent);
    };
    tickUntil(49.f);
    EXPECT_FALSE(sheetsIn());
    EXPECT_FALSE(
        LoadingGroups::isLoaded({"Loading/plistEasy/Doll1.plist", "Loading/plistEasy/Doll1.pvr.ccz"}))
        << "the dress-up sheets go as the overlay starts";
    EXPECT_NE(selection->getChildByName("bg"), nullptr);
    tickUntil(50.f);
    EXPECT_TRUE(sheetsIn());
    // The overlay covers the background from here on; the home button above it stays.
    EXPECT_EQ(selection->getChildByName("bg"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("Home/home.png"), nullptr);
    EXPECT_NE(findByName("buttonHome"), nullptr);
    tickUntil(99.f);
    // From 99 % this frame may fill the bar, yet the selection screen must still be running; the
    // change shows one frame after the bar reads 100.
    this->frames(1);
    EXPECT_EQ(running(), "SelectionScene") << "no change before the bar is full";
    tickUntil(100.f);
    this->frames(1);
    // The fade is the running scene at first, and the mode waits inside it as the presented one.
    EXPECT_EQ(running(), "TransitionFade");
    EXPECT_EQ(presented(), "EasyMode");
}

TEST_F(SelectionSceneTest, ASignPickedDuringTheEntranceStillLeadsToItsMode) {
    SelectionScene* selection = enterSelection();
    // Well inside the 2.5 s entrance: the signs already answer while the overlay is still filling.
    step(0.9f);
    tapSign(selection, kNormal);
    // The start comes while the entrance fades away: the overlay turns back and shows.
    step(1.2f + 0.4f);
    const MyLoadingInGame* overlay = selection->getLoadingLayer();
    // By now 0.4 s have passed since the start, longer than the entrance's 0.3 s fade. A fade left
    // running would have taken both parts to 0.
    EXPECT_EQ(overlay->getChildByName("BG")->getOpacity(), 255);
    EXPECT_EQ(overlay->getChildByName("LAYER")->getOpacity(), 255);
    step(2.5f);
    EXPECT_EQ(presented(), "MainScene");
}

TEST_F(SelectionSceneTest, ASecondSignDuringTheWaitDoesNothing) {
    SelectionScene* selection = enterSelection();
    step(kEntranceSeconds);
    tapSign(selection, kEasy);
    // Taken after the first tap, so its own two sounds belong to the baseline.
    const size_t sounds = playCount();
    step(0.5f);
    // Both kinds of second tap are tried: another sign, and the same one again.
    tapSign(selection, kHardest);
    tapSign(selection, kEasy);
    EXPECT_EQ(playCount(), sounds);
    // The flag would give away an accepted hardest sign even if its tap made no sound.
    EXPECT_FALSE(AudioManager::choosedHardest);
    step(4.f);
    EXPECT_EQ(presented(), "EasyMode");
}

// Hard and hardest have no scenes in this build: their signs bring a new selection screen back.
TEST_F(SelectionSceneTest, EachSignLeadsThroughTheOverlayToItsMode) {
    struct Case {
        int sign;
        const char* scene;
        // Null for the modes that set no flag when picked.
        const bool* pickedFlag;
    };
    const Case cases[] = {{kEasy, "EasyMode", nullptr},
                          {kNormal, "MainScene", nullptr},
                          {kHard, "HardMode", &AudioManager::choosedHard},
                          {kHardest, "HardModeUpdate", &AudioManager::choosedHardest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        SelectionScene* selection = enterSelection();
        step(kEntranceSeconds);
        tapSign(selection, c.sign);
        // The 1.2 s wait, the filling of the bar and the fade, each with a little to spare: 4.5 s
        // in all. Only after the fade does running() name the mode and not the transition.
        step(1.3f + 2.1f + 1.1f);
        EXPECT_EQ(running(), c.scene);
        if (c.pickedFlag) {
            EXPECT_TRUE(*c.pickedFlag);
        }
        // Null for the easy and normal signs, whose modes have scenes of their own; the checks
        // below then do not apply.
        SelectionScene* now = dynamic_cast<SelectionScene*>(findByClass("SelectionScene"));
        if (now) {
            EXPECT_NE(now, selection);
            EXPECT_NE(now->getSignLayer(), nullptr) << "the new screen's signs answer again";
        }
    }
}

TEST_F(SelectionSceneTest, TheWingsWearTheSkinOfTheLanguage) {
    struct Case {
        const char* language;
        const char* skin;
    };
    // Several codes can share a skin: ja and jp both give jp, zh and tw both give cn. The unknown
    // xx leaves the wings on "default" and is reported in the log checked below.
    const Case cases[] = {{"pt", "pt"}, {"ja", "jp"}, {"jp", "jp"}, {"zh", "cn"},
                          {"tw", "cn"}, {"in", "id"}, {"th", "th"}, {"xx", "default"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the screen is entered, and a new screen is built for each language, because
        // the skin is checked right after entering without a frame in between.
        AudioManager::languageCurrent = c.language;
        SelectionScene* selection = enterSelection();
        for (int sign = 0; sign < SelectionScene::kSignCount; ++sign)
            EXPECT_EQ(selection->getWing(sign)->getSkinName(), c.skin);
    }
    EXPECT_TRUE(logged("skeleton: res/Spine/wing_easy.json has no skin \"xx\"; it keeps \"default\""));
}

TEST_F(SelectionSceneTest, TheWingsStartFlappingOneAfterAnother) {
    SelectionScene* selection = enterSelection();
    // A wing counts as flapping once its current animation is the one named "animation"; before
    // its turn it has a different name or none.
    const auto flapping = [&](int sign) {
        return selection->getWing(sign)->getAnimationName() == "animation";
    };
    step(0.12f);
    EXPECT_TRUE(flapping(kEasy));
    EXPECT_TRUE(flapping(kHardest));
    EXPECT_FALSE(flapping(kNormal));
    // The checks fall at 0.12, 0.32 and 0.52 s: easy and hardest flap at the first, normal has
    // joined by the second and hard by the third.
    step(0.2f);
    EXPECT_TRUE(flapping(kNormal));
    EXPECT_FALSE(flapping(kHard));
    step(0.2f);
    EXPECT_TRUE(flapping(kHard));
    EXPECT_NE(selection->getWing(kHardest)->getChildByName("parSpecial"), nullptr);
}

TEST_F(SelectionSceneTest, TheHomeButtonGoesHomeEvenWhileASignIsLoading) {
    // Before the overlay's halfway, and after it, when the screen's background has gone.
    for (const float afterTap : {1.5f, 2.6f}) {
        SCOPED_TRACE(afterTap);
        SelectionScene* selection = enterSelection();
        step(kEntranceSeconds);
        tapSign(selection, kEasy);
        // After the 1.2 s wait, 1.5 s leaves the overlay 0.3 s into its filling, short of halfway;
        // 2.6 s leaves it 1.4 s in, past halfway.
        step(afterTap);
        engine::Node* home = findByName("buttonHome");
        ASSERT_NE(home, nullptr);
        const size_t sounds = playCount();
        // Used as a world point without conversion, which relies on the button's parent standing
        // unmoved at the origin.
        tap(home->getPosition());
        const std::vector<engine::AudioPlay>& plays = engine::AudioEngine::getPlayLog();
        // The search starts at `sounds` because the sign tapped earlier played the same click,
        // which would otherwise satisfy it.
        EXPECT_TRUE(std::any_of(plays.begin() + static_cast<std::ptrdiff_t>(sounds), plays.end(),
                                [](const engine::AudioPlay& play) { return play.path == "Music/click.mp3"; }))
            << "among the home screen's own first sounds";
        step(0.3f);
        EXPECT_EQ(running(), "HomeScene");
        EXPECT_NE(findByName("buttonPlay"), nullptr);
    }
}

// Entered without the loading screen's sheets: the touch areas lose their frame, not their work.
class SelectionWithoutSheetsTest : public ShellFixture {};

TEST_F(SelectionWithoutSheetsTest, TheSignsStillAnswer) {
    // This fixture derives from ShellFixture and not SelectionFixture, so loadAll() has not run
    // and the frame for the touch areas is absent.
    runScene(SelectionScene::createScene());
    auto* selection = dynamic_cast<SelectionScene*>(findByClass("SelectionScene"));
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(logged("sprite: no sprite frame named 'shadow_bg.png'"));
    step(2.5f);
    const engine::Sprite* area = selection->getTouchArea(0);
    tap(area->getParent()->convertToWorldSpace(area->getPosition()));
    // The line a picked sign logs, so the tap was taken and not merely survived.
    EXPECT_TRUE(logged("Par Home"));
}
