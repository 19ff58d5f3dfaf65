/*
 * Plays the easy level by drag, tap and stepped time. Three pieces wait in three frames and one
 * belongs on the silhouette: dropping it there finishes the level, starts the balls and later
 * brings in the next and replay buttons, while a wrong piece springs back. What outlives a level
 * is held outside it: the guide flag and the shuffled picture order in AudioManager, the count of
 * plays in ZorvikManager. SetUp resets these before each test, and some tests change them to
 * choose a piece or to skip the guide.
 */
#include "puzzle/EasyMode.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/automation/SceneDumper.h"
#include "engine/base/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "game/puzzle/PuzzleFixture.h"
#include "puzzle/BallEndGame.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/SettingsKeys.h"

using engine::Vec2;

class EasyModeTest : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        AudioManager::guideEasy = true;
        // With no shuffled order and the index at 0, the first level of each test begins a new
        // cycle of pictures.
        AudioManager::_ranEasyAnimal.clear();
        AudioManager::current_easy_index = 0;
        ZorvikManager::getInstance()->setNumberOfPrincessPlayed(0);
    }

    // The next level's correct piece is `name`.
    static void nextPieceIs(const std::string& name) {
        // Builds the order 0, 1, 2 and so on, then swaps the wanted index to the front. A swap
        // keeps each index in the list exactly once, so the rest of the cycle stays valid. The
        // name has to be one of pieceNames(), because the index found is used as it is.
        const auto& names = EasyMode::pieceNames();
        std::vector<int> bag(names.size());
        std::iota(bag.begin(), bag.end(), 0);
        const auto wanted = std::find(names.begin(), names.end(), name) - names.begin();
        std::swap(bag[0], bag[static_cast<size_t>(wanted)]);
        AudioManager::_ranEasyAnimal = bag;
        AudioManager::current_easy_index = 0;
    }

    EasyMode* startLevel() {
        runScene(EasyMode::createScene());
        return mainLayer<EasyMode>();
    }

    void dragOnto(engine::Node* piece, engine::Node* target) {
        // Uses node positions directly as screen points, which holds only while the parent of both
        // nodes sits unscaled at the screen's origin.
        drag(piece->getPosition(), target->getPosition(), 0.3f);
    }

    // Wins the level and waits until the end buttons have come to rest.
    EasyMode* winAndWaitForButtons() {
        EasyMode* level = startLevel();
        dragOnto(level->getCorrectPiece(), level->getSilhouette());
        // The buttons are created 7.85 s after the win, and the further 3.6 s let them slide to
        // their places. A tap on a button's position needs it to be at rest.
        step(7.9f + 3.6f);
        return level;
    }

    static std::vector<Vec2> positionsOf(const std::vector<engine::Sprite*>& pieces) {
        // Copies the positions, because the pieces move afterwards and the test needs the places
        // they started from.
        std::vector<Vec2> positions;
        for (const engine::Sprite* piece : pieces)
            positions.push_back(piece->getPosition());
        return positions;
    }

    static int ballGamesIn(engine::Node* level) {
        const auto& children = level->getChildren();
        // Looks at direct children only and tells them by type, so it counts each ball game that
        // hangs on the level, not just the first.
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
            return dynamic_cast<BallEndGame*>(child) != nullptr;
        }));
    }

    std::string scene() const {
        return engine::SceneDumper::sceneClass(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(EasyModeTest, ThePieceListHasItsHundredAndFourNames) {
    const auto& names = EasyMode::pieceNames();
    ASSERT_EQ(names.size(), 104u);
    EXPECT_EQ(names.front(), "BG1_1");
    // Fixes where the second background begins: six names come before it.
    EXPECT_EQ(names[6], "BG2_1");
    EXPECT_EQ(names.back(), "BG16_7");
    EXPECT_EQ(std::count(names.begin(), names.end(), "BG15_3"), 0);
    // The background is the part before the underscore; a name without one is returned whole.
    EXPECT_EQ(EasyMode::backgroundOf("BG7_12"), "BG7");
    EXPECT_EQ(EasyMode::backgroundOf("BG7"), "BG7");
}

TEST_F(EasyModeTest, FramesSpreadByTheScreensShape) {
    struct Case {
        float height;
        float factor;
    };
    for (const Case& c : {Case{1001.f, 1.2f}, Case{751.f, 1.05f}, Case{601.f, 0.95f}}) {
        setScreenSize(1334.f, c.height);
        EXPECT_FLOAT_EQ(EasyMode::frameSpacingFactor(1334.f, c.height), c.factor);
        EasyMode* level = startLevel();
        const float middle = c.height / 2.f;
        // At a height of 1001 the middle is 500.5 and the factor 1.2, so the frames stand 264
        // apart, at 764.5, 500.5 and 236.5.
        EXPECT_NEAR(level->getFrames()[0]->getPositionY(), middle + 220.f * c.factor, 0.01f) << c.height;
        EXPECT_NEAR(level->getFrames()[1]->getPositionY(), middle, 0.01f) << c.height;
        EXPECT_NEAR(level->getFrames()[2]->getPositionY(), middle - 220.f * c.factor, 0.01f) << c.height;
    }
}

TEST_F(EasyModeTest, TheFirstLevelPutsTheCorrectPieceWhereTheGuidePoints) {
    EasyMode* level = startLevel();
    EXPECT_EQ(level->getCorrectPiece()->getPosition(), level->getFrames()[0]->getPosition());
    EXPECT_NE(level->getChildByTag(AudioManager::kGuideHandTag), nullptr)
        << "the hand shows while GUI_EASY is false";
    // With the flag off the level skips the guided layout, and the logged line shows that it drew
    // a placement instead.
    AudioManager::guideEasy = false;
    startLevel();
    EXPECT_TRUE(logged("ranpos")) << "later levels take one of the three placements";
}

TEST_F(EasyModeTest, DistractorsDifferAndTheCycleReshufflesAtItsEnd) {
    std::set<int> seen;
    // One pass for each of the 104 names, which makes exactly one cycle.
    for (int level = 0; level < 104; ++level) {
        const std::vector<int> used = startLevel()->getUsedIndexes();
        ASSERT_EQ(used.size(), 3u);
        EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), 3u) << "level " << level;
        // Entry 0 is the correct piece. The other two are distractors and may come up again in
        // later levels, so they are not collected.
        seen.insert(used[0]);
    }
    EXPECT_EQ(seen.size(), 104u) << "every picture once in a cycle";
    // The last level of the cycle has already brought the index back to the start, ready for a new
    // order.
    EXPECT_EQ(AudioManager::current_easy_index, 0);
}

TEST_F(EasyModeTest, TheCorrectDropWinsAndTheEndButtonsSlideIn) {
    engine::AudioEngine::clearPlayLog();
    EasyMode* level = startLevel();
    dragOnto(level->getCorrectPiece(), level->getSilhouette());
    EXPECT_EQ(level->getPlacedCount(), 1);
    EXPECT_TRUE(level->isFinished());
    EXPECT_FALSE(level->getSilhouette()->isVisible());
    EXPECT_EQ(timesPlayed("Music/magic1.mp3"), 1);
    EXPECT_EQ(timesPlayed("Music/magic6.mp3"), 1);
    EXPECT_NE(findByClass("BallEndGame", level), nullptr);
    EXPECT_NE(findByClass("ParticleSystemQuad", level), nullptr) << "the sparkle";
    EXPECT_TRUE(logged("CHIEN THANG"));

    // Stops 0.15 s short of the moment the buttons are due; the 0.3 s that follow carry the time
    // to 8 s, just past it.
    step(7.7f);
    EXPECT_EQ(level->getChildByTag(EasyMode::kNextButtonTag), nullptr) << "not before 7.85 s";
    step(0.3f);
    ASSERT_NE(level->getChildByTag(EasyMode::kNextButtonTag), nullptr);
    step(3.6f);
    // The buttons rest one ninth of the width from either side: next at about 1185.8 and replay at
    // about 148.2 on a width of 1334.
    EXPECT_NEAR(level->getChildByTag(EasyMode::kNextButtonTag)->getPositionX(), 8.f * 1334.f / 9.f, 0.5f);
    EXPECT_NEAR(level->getChildByTag(EasyMode::kReplayButtonTag)->getPositionX(), 1334.f / 9.f, 0.5f);
}

TEST_F(EasyModeTest, ADistractorOnTheSilhouetteFailsAndSpringsBack) {
    engine::AudioEngine::clearPlayLog();
    EasyMode* level = startLevel();
    // Piece 0 is the correct one, so 1 is a distractor. In the guided first level piece 1 waits in
    // frame 1, which is where it has to return.
    engine::Sprite* distractor = level->getPieces()[1];
    dragOnto(distractor, level->getSilhouette());
    EXPECT_EQ(timesPlayed("Music/fail.mp3"), 1);
    EXPECT_FALSE(level->isFinished());
    step(1.f);
    EXPECT_NEAR(distractor->getPositionX(), level->getFrames()[1]->getPositionX(), 1.f);
    EXPECT_NEAR(distractor->getPositionY(), level->getFrames()[1]->getPositionY(), 1.f);
}

TEST_F(EasyModeTest, TheRightPieceDroppedOnAnyHalfOfItsSilhouetteWins) {
    struct Case {
        const char* half;
        Vec2 direction;
    };
    const Case cases[] = {
        {"left", {-1.f, 0.f}}, {"right", {1.f, 0.f}}, {"lower", {0.f, -1.f}}, {"upper", {0.f, 1.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.half);
        // Set again for each row, since every new level takes the next entry of the order.
        nextPieceIs("BG8_5");  // the cherries: two round fruits side by side
        EasyMode* level = startLevel();
        const engine::Size size = level->getSilhouette()->getContentSize();
        // Moves the drop a fifth of the silhouette's size away from its centre, which stays inside
        // the picture's box as the edge is half the size away. The drop has to count although it
        // is off centre.
        const Vec2 onHalf = level->getSilhouette()->getPosition() +
                            Vec2(c.direction.x * size.width / 5.f, c.direction.y * size.height / 5.f);
        drag(level->getCorrectPiece()->getPosition(), onHalf, 0.3f);
        EXPECT_EQ(level->getPlacedCount(), 1);
        EXPECT_TRUE(level->isFinished());
    }
}

TEST_F(EasyModeTest, AWrongDropLeavesEveryPieceInItsOwnFrame) {
    AudioManager::guideEasy = false;
    std::set<std::string> placements;
    // The placement is random, so seeds are tried until three different ones have been seen, with
    // 30 as the limit.
    for (uint32_t seed = 1; seed <= 30 && placements.size() < 3; ++seed) {
        SCOPED_TRACE(seed);
        // The seed has to be set before the level is created, because the placement is drawn while
        // it is built.
        engine::Random::setSeed(seed);
        EasyMode* level = startLevel();
        const auto placement =
            std::find_if(logLines().rbegin(), logLines().rend(),
                         [](const std::string& line) { return line.find("ranpos") != std::string::npos; });
        // The search ran from the newest line backwards, as the log still holds the lines of
        // earlier levels; the first match belongs to this one. Placements are told apart by the
        // whole text of that line.
        ASSERT_NE(placement, logLines().rend());
        placements.insert(*placement);
        // Taken before the miss, because which piece waits in which frame depends on the placement
        // and cannot be written down in advance.
        const std::vector<Vec2> waiting = positionsOf(level->getPieces());
        dragOnto(level->getPieces()[1], level->getSilhouette());
        step(1.f);
        const std::vector<engine::Sprite*>& pieces = level->getPieces();
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(pieces[i]->getPositionX(), waiting[i].x, 1.f) << "piece " << i;
            EXPECT_NEAR(pieces[i]->getPositionY(), waiting[i].y, 1.f) << "piece " << i;
        }
    }
    EXPECT_EQ(placements.size(), 3u) << "every placement was tried";
}

TEST_F(EasyModeTest, TheGuideIsStoredOnlyByTheFirstCorrectDrop) {
    EasyMode* level = startLevel();
    // Running an empty scene makes the level leave before anything was dropped.
    runScene(engine::Scene::create());
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kGuideEasy, false))
        << "leaving while the hand shows keeps the key false";
    level = startLevel();
    dragOnto(level->getCorrectPiece(), level->getSilhouette());
    EXPECT_EQ(level->getChildByTag(AudioManager::kGuideHandTag), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kGuideEasy, false));
    // Turns the flag in memory back on, so that only the stored key can keep the hand away from
    // the next level.
    AudioManager::guideEasy = true;
    level = startLevel();
    EXPECT_EQ(level->getChildByTag(AudioManager::kGuideHandTag), nullptr) << "never again once stored";
}

TEST_F(EasyModeTest, EveryThirdNextAsksForAnInterstitial) {
    for (int press = 1; press <= 3; ++press) {
        EasyMode* level = startLevel();
        // Called directly, as the button itself appears only after a win. Each round uses a new
        // level while the count of presses carries on in ZorvikManager.
        level->imageNextButton();
        frames(2);
        if (press < 3) {
            EXPECT_EQ(scene(), "TransitionFade") << "press " << press << " changes the level at once";
        } else {
            EXPECT_EQ(scene(), "EasyMode") << "the third waits for the interstitial";
            // This wait belongs to the next button: the flag would send the player to the menu
            // instead of the next level.
            EXPECT_FALSE(level->homeRequested);
            step(0.5f);
            EXPECT_EQ(scene(), "TransitionFade");
        }
    }
    EXPECT_EQ(ZorvikManager::getInstance()->getNumberOfPrincessPlayed(), 3);
}

TEST_F(EasyModeTest, AfterTheMenuButtonTheNextButtonDoesNothing) {
    EasyMode* level = winAndWaitForButtons();
    level->imageHomeButton();
    EXPECT_TRUE(level->homeRequested);
    const int before = ZorvikManager::getInstance()->getNumberOfPrincessPlayed();
    // The count goes up with each accepted press of next, so an unchanged count shows that this
    // tap did nothing while the menu was already on its way.
    tap(level->getChildByTag(EasyMode::kNextButtonTag)->getPosition());
    EXPECT_EQ(ZorvikManager::getInstance()->getNumberOfPrincessPlayed(), before);
    step(1.5f);
    EXPECT_EQ(scene(), "SelectionScene") << "the menu leaves after the interstitial event";
}

TEST_F(EasyModeTest, ReplayPutsTheCorrectPieceInTheBottomFrame) {
    EasyMode* level = winAndWaitForButtons();
    tap(level->getChildByTag(EasyMode::kReplayButtonTag)->getPosition());
    step(0.5f);
    EXPECT_EQ(level->getPlacedCount(), 0);
    EXPECT_TRUE(level->getSilhouette()->isVisible());
    // The correct piece is still first in the list after a replay; it is the frames that are
    // handed out in reverse.
    EXPECT_EQ(level->getPieces().front(), level->getCorrectPiece());
    EXPECT_EQ(level->getCorrectPiece()->getPosition(), level->getFrames()[2]->getPosition());
    EXPECT_FLOAT_EQ(level->getCorrectPiece()->getScale(), 0.3f);
    EXPECT_EQ(findByClass("BallEndGame", level), nullptr) << "the finished level's balls go";
    EXPECT_TRUE(logged("IPHONE________________________________________SCALE"));

    // A miss sends every piece back to its reversed frame.
    dragOnto(level->getPieces()[1], level->getSilhouette());
    step(1.f);
    const std::vector<engine::Sprite*>& pieces = level->getPieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        // After a replay piece i belongs in frame 2 - i: piece 0 in frame 2, piece 1 in frame 1
        // and piece 2 in frame 0. A miss that used the first layout would swap the outer two.
        EXPECT_NEAR(pieces[i]->getPositionX(), level->getFrames()[2 - i]->getPositionX(), 1.f) << i;
        EXPECT_NEAR(pieces[i]->getPositionY(), level->getFrames()[2 - i]->getPositionY(), 1.f) << i;
    }
}

TEST_F(EasyModeTest, ManyReplaysLeaveOneBallGame) {
    EasyMode* level = winAndWaitForButtons();
    // The helper above already played round 1, so this makes 24 replays.
    for (int round = 2; round <= 25; ++round) {
        SCOPED_TRACE(round);
        tap(level->getChildByTag(EasyMode::kReplayButtonTag)->getPosition());
        step(0.5f);
        dragOnto(level->getCorrectPiece(), level->getSilhouette());
        ASSERT_TRUE(level->isFinished()) << "the drop reached the piece";
        // Each win adds a ball game, so the replay has to remove the previous one; otherwise round
        // 2 would already count two.
        EXPECT_EQ(ballGamesIn(level), 1);
        // Waits for the new end buttons to come to rest, so that the next replay tap finds its
        // button in place.
        step(7.9f + 3.6f);
    }
}
