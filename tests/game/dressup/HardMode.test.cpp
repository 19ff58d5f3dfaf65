/*
 * Plays dressing levels with touches and stepped time, then reads the pieces, logs, sounds and
 * running scene. A typical test writes a doll's layout, sets the next doll, starts the level and
 * steps past the opening, after which loose pieces can be dragged from their waiting places to
 * their homes. Placed pieces leave the lists of pieces and markers together, so index 0 is the
 * next loose piece. Static state in AudioManager, such as the cycle of dolls, the hand pick and
 * the button lock, carries over from one level to the next within a test.
 */
#include "dressup/HardMode.h"

#include <filesystem>

#include <algorithm>
#include <set>

#include "dressup/HardListPrincess.h"
#include "dressup/HardPieceRules.h"
#include "engine/automation/SceneDumper.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/ui/Button.h"
#include "game/dressup/HardModeFixture.h"
#include "puzzle/BallEndGame.h"

using engine::Vec2;

class HardModeTest : public HardModeFixture {
protected:
    // Gives the class name of the running scene. While a change fades, that is "TransitionFade",
    // so a test has to step past the fade before it looks for the new level.
    std::string scene() const {
        return engine::SceneDumper::sceneClass(engine::Director::getInstance()->getRunningScene());
    }
    // The point of the waiting piece i, in the world.
    static Vec2 waitingOf(const HardMode* level, size_t i) { return worldOf(level->getOffMarkers()[i]); }
};

TEST_F(HardModeTest, TheChildCountDecidesHowManyPiecesADollHas) {
    struct Case {
        int children;
        int pieces;
    };
    // The accepted counts are two children per piece and one more: (7 - 1) / 2 = 3, (17 - 1) / 2 =
    // 8, (21 - 1) / 2 = 10. The odd counts 5 and 23 would give 2 and 11 by the same sum, yet they
    // yield 0, so being odd is not enough.
    for (const Case c :
         {Case{7, 3}, Case{17, 8}, Case{21, 10}, Case{8, 0}, Case{5, 0}, Case{23, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.children);
        EXPECT_EQ(HardMode::pieceCountFor(c.children), c.pieces);
    }
}

TEST_F(HardModeTest, ALayoutGivesItsPiecesAndMarkersBySpareTagsAndChildCount) {
    struct Case {
        const char* what;
        size_t pieces;
        std::vector<int> extraTags;
        int expectedPieces;
    };
    // Three pieces make 7 children. Tags 19 to 23 add five that are left out of the count, so it
    // stays 7 and gives 3 pieces; tag 30 is counted, which makes 8 and so none.
    const Case cases[] = {
        {"7 children", 3, {}, 3},
        {"17 children", 8, {}, 8},
        {"spare tags are no part of the doll", 3, {19, 20, 21, 22, 23}, 3},
        {"an even count", 3, {30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeDoll("Doll_3", piecesNamed({}, c.pieces), c.extraTags);
        // Set anew for each level, because starting a level uses up the hand pick.
        nextDollIs(3);
        HardMode* level = startLevel();
        EXPECT_EQ(level->getPieceCount(), c.expectedPieces);
        ASSERT_EQ(level->getPieces().size(), static_cast<size_t>(c.expectedPieces));
        ASSERT_EQ(level->getOffMarkers().size(), static_cast<size_t>(c.expectedPieces));
        for (int i = 0; i < c.expectedPieces; ++i) {
            EXPECT_EQ(level->getPieces()[static_cast<size_t>(i)]->getTag(), i + 1);
            EXPECT_EQ(level->getOffMarkers()[static_cast<size_t>(i)]->getTag(), i + 11);
            EXPECT_FALSE(level->getOffMarkers()[static_cast<size_t>(i)]->isVisible());
        }
    }
}

TEST_F(HardModeTest, ADollWithoutPiecesStillLeadsHome) {
    writeDoll("Doll_3", piecesNamed({}, 3), {30});
    nextDollIs(3);
    HardMode* level = startLevel();
    ASSERT_EQ(level->getPieceCount(), 0);
    step(kOpeningSeconds);
    tap(level->getChildByName(HardMode::kMenuName)->getPosition());
    // The request is noted at once, while the scene changes later, during the step that follows.
    EXPECT_TRUE(level->homeRequested);
    step(1.5f);
    EXPECT_EQ(scene(), "SelectionScene");
}

TEST_F(HardModeTest, AMissingLayoutGivesAnEmptyBoardNotACrash) {
    // A damaged file where the doll's layout should be reads as no layout at all.
    const std::string damaged = fixtureDir_ + "HardMode/Vexlo/Doll_5.csb";
    std::filesystem::create_directories(std::filesystem::path(damaged).parent_path());
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a layout", damaged));
    nextDollIs(5);
    HardMode* level = startLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getPieceCount(), 0);
    EXPECT_TRUE(logged("HardMode: no layout for Doll_5"));
    // The body does not come from the layout, so it is there even when the layout cannot be read.
    EXPECT_NE(level->getBody(), nullptr);
}

TEST_F(HardModeTest, TheOpeningShowsTheDollDressedThenBlocksAndSendsThePiecesOff) {
    writeDoll("Doll", piecesNamed({}, 4));
    nextDollIs(0);
    HardMode* level = startLevel();
    const std::vector<engine::Sprite*> pieces = level->getPieces();
    step(1.f);
    touchBegan(worldOf(pieces[0]));
    touchEnded(worldOf(pieces[0]));
    EXPECT_TRUE(logged("Click helper")) << "the blocker eats the touch";
    // The space after the number keeps tag 1 apart from tag 10 in the log search.
    EXPECT_FALSE(logged("Tag: 1 "));
    EXPECT_NEAR(pieces[0]->getPositionX(), level->getHomeMarkers()[0]->getPositionX(), 0.01f)
        << "still dressed";
    EXPECT_NEAR(pieces[0]->getPositionY(), level->getHomeMarkers()[0]->getPositionY(), 0.01f);
    // Now 2.0 s in, just short of the 2.05 s at which the board is freed.
    step(1.f);
    touchBegan(waitingOf(level, 1));
    touchEnded(waitingOf(level, 1));
    EXPECT_FALSE(logged("Tag: 2 ")) << "blocked until 2.05 s";

    step(kOpeningSeconds - 2.f);
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pieces[i]->getPositionX(), level->getOffMarkers()[i]->getPositionX(), 0.01f);
        EXPECT_NEAR(pieces[i]->getPositionY(), level->getOffMarkers()[i]->getPositionY(), 0.01f);
    }
    touchBegan(waitingOf(level, 1));
    EXPECT_TRUE(logged("Tag: 2 ")) << "free once the blocker has slid away";
    touchEnded(waitingOf(level, 1));
}

TEST_F(HardModeTest, ARightDropPlacesWithTheSparkleAndAWrongOneFails) {
    HardMode* level = playDoll(0, piecesNamed({}, 3));
    // Drops the sounds of the opening, so the counts below belong to the drops alone.
    engine::AudioEngine::clearPlayLog();
    engine::Sprite* first = level->getPieces()[0];
    engine::Sprite* second = level->getPieces()[1];

    // Onto the second piece's home: fails, and every loose piece goes back.
    drag(worldOf(first), homeOf(level, 1), 0.2f);
    EXPECT_EQ(timesPlayed("Music/fail.mp3"), 1);
    EXPECT_TRUE(logged("Not collision !!!"));
    step(kAfterDropSeconds);
    EXPECT_NEAR(first->getPositionX(), level->getOffMarkers()[0]->getPositionX(), 0.5f);
    EXPECT_NEAR(first->getPositionY(), level->getOffMarkers()[0]->getPositionY(), 0.5f);
    EXPECT_EQ(first->getRotation(), 0.f);

    // Saved now because placing the piece removes its home marker from the list.
    const Vec2 home = level->getHomeMarkers()[0]->getPosition();
    placePiece(level, 0);
    EXPECT_EQ(timesPlayed("Music/magic6.mp3"), 1);
    EXPECT_TRUE(logged("COLLISION"));
    EXPECT_TRUE(logged("______check:  1"));
    // One of three pieces is placed, so two are left; the three lists shrink together and the
    // second piece moves up to index 0.
    EXPECT_TRUE(logged("______size:  2"));
    EXPECT_EQ(first->getPosition(), home);
    EXPECT_EQ(level->getPieces().size(), 2u);
    EXPECT_EQ(level->getOffMarkers().size(), 2u);
    EXPECT_EQ(level->getHomeMarkers().size(), 2u);
    EXPECT_EQ(level->getPieces()[0], second);
    const auto* sparkle = dynamic_cast<engine::ParticleSystemQuad*>(findByClass("ParticleSystemQuad", level));
    ASSERT_NE(sparkle, nullptr) << "the sparkle of the placement";
    EXPECT_EQ(sparkle->getLocalZOrder(), 500);

    // A placed piece is never picked up again.
    touchBegan(worldOf(first));
    touchEnded(worldOf(first));
    // One pick-up for the failed drag and one for the placement; the touch on the placed piece
    // adds none.
    EXPECT_EQ(countLogged("Tag: 1 "), 2);
    EXPECT_EQ(first->getPosition(), home);
}

TEST_F(HardModeTest, EveryDropBlocksTheBoardUntilThePiecesAreBack) {
    HardMode* level = playDoll(0, piecesNamed({}, 3));
    const Vec2 start = worldOf(level->getPieces()[0]);
    // A drop 40 below the start does not reach the piece's home, yet it blocks the board as a
    // placement would.
    drag(start, start + Vec2(0.f, -40.f), 0.2f);
    touchBegan(waitingOf(level, 1));
    touchEnded(waitingOf(level, 1));
    EXPECT_TRUE(logged("Click helper2, helper1"));
    EXPECT_FALSE(logged("Tag: 2 "));
    step(0.35f);
    touchBegan(waitingOf(level, 1));
    EXPECT_TRUE(logged("Tag: 2 ")) << "free again once both blockers have slid past";
    touchEnded(waitingOf(level, 1));
}

TEST_F(HardModeTest, TheWinFiresOnceAndTheEndButtonsComeAtTheTimersPace) {
    HardMode* level = playDoll(0, piecesNamed({}, 3));
    engine::AudioEngine::clearPlayLog();
    // Index 0 each time: a placed piece leaves the list and the next one takes its place.
    for (int placed = 0; placed < 3; ++placed)
        placePiece(level, 0);
    EXPECT_TRUE(level->isFinished());
    EXPECT_EQ(countLogged("CHIEN THANG"), 1);
    EXPECT_EQ(timesPlayed("Music/magic1.mp3"), 1);
    // The win sets the count back from 3 to 0, and the extra isWin() call below must not win
    // again.
    EXPECT_EQ(level->getPlacedCount(), 0);
    level->isWin();
    EXPECT_EQ(countLogged("CHIEN THANG"), 1) << "a second look finds nothing to win";
    EXPECT_TRUE(level->getChildByName(HardMode::kCameraName)->isVisible());
    EXPECT_NE(findByClass("BallEndGame", level), nullptr);
    EXPECT_TRUE(logged("setBG_Background/Easy/____BG1"));
    const auto* stage = dynamic_cast<engine::Sprite*>(level->getChildByTag(HardMode::kStageTag));
    EXPECT_EQ(stage->getTextureFileName(), "Background/Easy/BG1.png");
    engine::Node* backdrop = level->getDollLayout()->getChildByName(HardMode::kPhotoBackgroundName);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getOpacity(), 0);

    // The timer started at the middle of the layer, 0.3 s after the last drop.
    const float buttonsAfter = (1334.f / 2.f) / HardMode::kEndTimerSpeed - kAfterDropSeconds + 0.3f;
    step(buttonsAfter - 0.1f);
    EXPECT_TRUE(level->isFinished()) << "not yet";
    EXPECT_EQ(level->getNextButton()->getPositionX(), 1.5f * 1334.f);
    step(0.2f);
    EXPECT_FALSE(level->isFinished());
    step(3.6f);
    // The buttons come to rest a ninth of the width from the edges: 8 × 1334 / 9 ≈ 1185.8 for next
    // and 1334 / 9 ≈ 148.2 for replay.
    EXPECT_NEAR(level->getNextButton()->getPositionX(), 8.f * 1334.f / 9.f, 0.5f);
    EXPECT_NEAR(level->getReplayButton()->getPositionX(), 1334.f / 9.f, 0.5f);
    EXPECT_NEAR(level->getNextButton()->getPositionY(), 375.f, 0.01f);
}

TEST_F(HardModeTest, EveryPieceNameHasItsScaleAndDrawingOrder) {
    struct Case {
        const char* name;
        // Scale while the piece waits; held or placed, it has scale 1.
        float waitingScale;
        // Drawing order while waiting: -1 goes behind the body, 1 lies low, and 19 or 20 is above
        // both.
        int baseZ;
        int placedZ;
    };
    const std::vector<Case> cases = {
        {"CanhTo", 0.6f, -1, -1}, {"CanhVua", 0.8f, -1, -1}, {"Canh", 1.f, -1, -1},
        {"VayTo", 0.6f, 1, 1},    {"VayVua", 0.8f, 1, 1},    {"NeedUnder", 1.f, 1, 1},
        {"NearTop", 1.f, 20, 20}, {"NeedTop", 1.f, 19, 19},  {"Tiny", 1.f, 19, 19},
        {"Guong", 1.f, 19, 19},   {"Phone", 1.f, 19, 19},    {"Giay1_NeedChange", 1.f, 19, 19},
        {"Vong", 1.f, 19, 19},
    };
    // Two levels per case: the first tries holding, dragging and a short drop, the second a direct
    // placement.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HardMode* level = playDoll(1, piecesNamed({c.name}, 3));
        engine::Sprite* piece = level->getPieces()[0];
        EXPECT_FLOAT_EQ(piece->getScaleX(), c.waitingScale) << "waiting";
        EXPECT_EQ(piece->getLocalZOrder(), c.baseZ) << "waiting";

        const Vec2 start = worldOf(piece);
        touchBegan(start);
        EXPECT_FLOAT_EQ(piece->getScaleX(), 1.f) << "held";
        // Held pieces go to 1000 and drop to 100 with the first movement, so both are above every
        // waiting piece in the table, whose highest order is 20.
        EXPECT_EQ(piece->getLocalZOrder(), 1000) << "held";
        touchMoved(start + Vec2(0.f, -40.f));
        EXPECT_EQ(piece->getLocalZOrder(), 100) << "dragged";
        step(0.3f);
        EXPECT_FLOAT_EQ(piece->getScaleX(), 1.f) << "still held";
        touchEnded(start + Vec2(0.f, -40.f));
        EXPECT_FLOAT_EQ(piece->getScaleX(), c.waitingScale) << "dropped short";
        // std::string makes this compare the text and not two pointers. A NearTop piece stays at
        // the dragged 100, as its saved order is overwritten; the others return to baseZ.
        EXPECT_EQ(piece->getLocalZOrder(), c.name == std::string("NearTop") ? 100 : c.baseZ)
            << "dropped short";
        step(kAfterDropSeconds);

        // Straight from set-up: the NearTop piece's saved order is still its first one.
        HardMode* again = playDoll(1, piecesNamed({c.name}, 3));
        // Taken before the placement, which removes the piece from getPieces().
        engine::Sprite* fresh = again->getPieces()[0];
        placePiece(again, 0);
        EXPECT_FLOAT_EQ(fresh->getScaleX(), 1.f) << "placed";
        EXPECT_EQ(fresh->getLocalZOrder(), c.placedZ) << "placed";
    }
}

TEST_F(HardModeTest, ANearTopPieceKeepsTheOrderAnEarlierDragLeftIt) {
    HardMode* level = playDoll(1, piecesNamed({"NearTop"}, 3));
    engine::Sprite* piece = level->getPieces()[0];
    drag(worldOf(piece), worldOf(piece) + Vec2(0.f, -40.f), 0.2f);
    step(kAfterDropSeconds);
    EXPECT_EQ(piece->getLocalZOrder(), 100);
    placePiece(level, 0);
    EXPECT_EQ(piece->getLocalZOrder(), 100) << "stays above the ordinary pieces at 19";
}

TEST_F(HardModeTest, AWingTheGuideHandLiftedIsPlacedBehindTheBody) {
    // Has to be false before the level starts, so that the guide runs.
    engine::UserDefault::getInstance()->setBoolForKey(SettingsKeys::kGuideHard, false);
    HardMode* level = playDoll(1, piecesNamed({"Canh"}, 3));
    engine::Sprite* wing = level->getPieces()[0];
    EXPECT_EQ(wing->getLocalZOrder(), 1001) << "lifted by the guide";
    placePiece(level, 0);
    EXPECT_EQ(wing->getLocalZOrder(), -1);
    // The default passed here is false, so true can only come from a stored value.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kGuideHard, false))
        << "the first placement ends the guide for good";
    EXPECT_EQ(level->getChildByTag(AudioManager::kGuideHandTag), nullptr);
}

TEST_F(HardModeTest, PictureSwapsShowTheAwayPictureOnlyWhileAway) {
    struct Case {
        int doll;
        const char* piece;
        const char* placed;
        const char* away;
        // False for a piece that shows the layout's own picture at set-up and takes the swapped
        // ones later.
        bool placedAtSetUp;
    };
    const Case cases[] = {
        {10, "Guong", "HardMode/Res/needChange/guong.png", "HardMode/Res/beforeChang/guong.png", true},
        {11, "Phone", "HardMode/Res/needChange/phone.png", "HardMode/Res/beforeChang/phone.png", false},
        {18, "VayVua", "HardMode/Res/needChange/new1_hand.png", "HardMode/Res/beforeChang/new1_2.png", true},
        {20, "NeedUnder", "HardMode/Res/needChange/new3_5.png", "HardMode/Res/beforeChang/new3_5_2.png",
         true},
        {20, "Giay2_NeedChange", "HardMode/Res/needChange/new3_9.png",
         "HardMode/Res/beforeChang/new3_9_2.png", true},
        {20, "Giay1_NeedChange", "HardMode/Res/needChange/new3_10.png",
         "HardMode/Res/beforeChang/new3_10_2.png", true},
        {23, "NeedUnder", "HardMode/Res/needChange/new6_hand.png", "HardMode/Res/beforeChang/new6_2.png",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.piece) + " of " + HardMode::dollNames()[static_cast<size_t>(c.doll)]);
        writePicture(c.placed, static_cast<int>(kPieceSize), static_cast<int>(kPieceSize));
        writePicture(c.away, static_cast<int>(kPieceSize), static_cast<int>(kPieceSize));
        writeDoll(HardMode::dollNames()[static_cast<size_t>(c.doll)], piecesNamed({c.piece}, 3));
        nextDollIs(c.doll);
        HardMode* level = startLevel();
        engine::Sprite* piece = level->getPieces()[0];
        EXPECT_EQ(piece->getTextureFileName(), c.placedAtSetUp ? c.placed : "hardfixture-piece.png")
            << "at set-up";
        step(kOpeningSeconds);
        EXPECT_EQ(piece->getTextureFileName(), c.away) << "while away";
        drag(worldOf(piece), worldOf(piece) + Vec2(0.f, -40.f), 0.2f);
        step(kAfterDropSeconds);
        EXPECT_EQ(piece->getTextureFileName(), c.away) << "still away after a short drop";
        placePiece(level, 0);
        EXPECT_EQ(piece->getTextureFileName(), c.placed) << "placed";
    }
    // The same names on another doll keep their picture.
    HardMode* level = playDoll(2, piecesNamed({"Guong"}, 3));
    EXPECT_EQ(level->getPieces()[0]->getTextureFileName(), "hardfixture-piece.png");
}

TEST_F(HardModeTest, TwinklingPiecesAreTinyOnesAndAFewNamedOnes) {
    struct Case {
        const char* piece;
        const char* doll;
        // The tag counts for NeedTop: on Doll_20 tag 9 twinkles and tag 8 does not, on Doll_8 tag
        // 3 does and tag 4 does not.
        int tag;
        bool twinkles;
    };
    const Case cases[] = {
        {"Tiny", "Doll", 1, true},       {"Tiny", "Doll_17", 5, true},     {"NeedTop", "Doll_23", 2, true},
        {"NeedTop", "Doll_20", 9, true}, {"NeedTop", "Doll_20", 8, false}, {"NeedTop", "Doll_8", 3, true},
        {"NeedTop", "Doll_8", 4, false}, {"NeedTop", "Doll", 3, false},    {"Guong", "Doll_12", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.piece) + " of " + c.doll + " at " + std::to_string(c.tag));
        EXPECT_EQ(HardPieceRules::twinkles(c.piece, c.doll, c.tag), c.twinkles);
    }
    // A twinkle starts at set-up and again with every return.
    HardMode* level = playDoll(0, piecesNamed({"Tiny"}, 3));
    EXPECT_EQ(countLogged("_________tiny"), 1);
    // The dragged piece is not the Tiny one but its neighbour at index 1. The Tiny piece still
    // logs two more starts, since both returns send back every loose piece: 1 + 2 = 3.
    drag(worldOf(level->getPieces()[1]), worldOf(level->getPieces()[1]) + Vec2(0.f, -40.f), 0.2f);
    EXPECT_EQ(countLogged("_________tiny"), 3) << "the drop's two returns: at the release and after the miss";
}

TEST_F(HardModeTest, StagesAndCurtainsFollowTheBackground) {
    struct Case {
        const char* background;
        const char* picture;
        bool variant;
    };
    const Case cases[] = {
        {"BG1_doll", "Background/Hard/bg1.png", false},  {"BG6_new6", "Background/Hard/bg1.png", false},
        {"BG8_doll", "Background/Hard/bg2.png", false},  {"BG10_new4", "Background/Hard/bg2.png", false},
        {"BG15_doll1", "Background/Hard/bg3.png", true}, {"BG16_doll3", "Background/Hard/bg3.png", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        EXPECT_STREQ(HardMode::stageFor(c.background).picture, c.picture);
        EXPECT_EQ(HardMode::stageFor(c.background).curtainVariant, c.variant);
    }
    // The name is cut at the underscore; one without an underscore comes back whole.
    EXPECT_EQ(HardMode::shortBackgroundName("BG15_doll1"), "BG15");
    EXPECT_EQ(HardMode::shortBackgroundName("BG15"), "BG15");
    nextDollIs(12);  // "BG16_doll1"
    EXPECT_TRUE(startLevel()->hasCurtainVariant());
    nextDollIs(0);
    EXPECT_FALSE(startLevel()->hasCurtainVariant());
}

TEST_F(HardModeTest, TheDollStandsByTheScreensShape) {
    struct Case {
        float height;
        float dollY;
        const char* log;
    };
    // The doll stands near half the height, shifted by the ratio height / 1334. 750 (0.56) and 601
    // (0.45) give +20, so 375 + 20 = 395; 889 (0.67) gives -20, so 444.5 - 20 = 424.5; 1001 (0.75)
    // gives -30, so 500.5 - 30 = 470.5.
    const Case cases[] = {{750.f, 395.f, "ti le Iphone6"},
                          {601.f, 320.5f, "ti le Iphone6"},
                          {1001.f, 470.5f, ""},
                          {889.f, 424.5f, "ti le Iphone4"}};  // 2:3, between 0.65 and 0.7
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        setScreenSize(1334.f, c.height);
        HardMode* level = playDoll(0, piecesNamed({}, 3));
        EXPECT_FLOAT_EQ(level->getDollLayout()->getPositionX(), 667.f);
        EXPECT_FLOAT_EQ(level->getDollLayout()->getPositionY(), c.dollY);
        EXPECT_TRUE(*c.log == '\0' || logged(c.log)) << c.log;
    }
}

TEST_F(HardModeTest, TheCurtainsComeInAtTheStartAndFadeAtTheWin) {
    struct Part {
        int tag;
        const char* picture;
        int width;
        int height;
    };
    // The order here has to match rest[] below, because both are read with the same index.
    const Part parts[] = {{220, "curtain_top", 1334, 120},
                          {221, "curtain_left", 150, 700},
                          {222, "bg_choose_left", 120, 300},
                          {223, "curtain_right", 150, 700},
                          {224, "bg_choose_right", 120, 300}};
    for (const Part& part : parts) {
        // Both sets of pictures exist, so the file name checked below shows which set the level
        // chose.
        for (const char* variant : {"", "2"})
            writePicture(std::string("HardMode/Res/") + part.picture + variant + ".png", part.width,
                         part.height);
    }
    struct Case {
        float height;
        int doll;  // 0 stands on the first stage, 12 in the theatre with the second curtains
        const char* suffix;
        float panelDrop;
    };
    for (const Case& c : {Case{750.f, 0, "", 40.f}, Case{1001.f, 12, "2", 90.f}}) {
        SCOPED_TRACE(c.height);
        setScreenSize(1334.f, c.height);
        const float w = 1334.f;
        const float h = c.height;
        writeDoll(HardMode::dollNames()[static_cast<size_t>(c.doll)], piecesNamed({}, 3));
        nextDollIs(c.doll);
        HardMode* level = startLevel();
        const auto* left = dynamic_cast<engine::Sprite*>(level->getChildByTag(221));
        ASSERT_NE(left, nullptr);
        // Read before any time passes: the rest place 75 less half the width, 75 - 667 = -592.
        EXPECT_FLOAT_EQ(left->getPositionX(), 75.f - w / 2.f) << "starts off screen";
        EXPECT_EQ(left->getTextureFileName(), std::string("HardMode/Res/curtain_left") + c.suffix + ".png");
        step(2.05f);
        // Rest places follow from the unscaled picture sizes: the 120 high top curtain sits at h -
        // 60, which is 690 for 750, and the 150 wide side curtains 75 from the edges, at 75 and
        // 1259.
        const Vec2 rest[] = {{w / 2.f, h - 60.f},
                             {75.f, h / 2.f},
                             {60.f, h / 2.f - c.panelDrop},
                             {w - 75.f, h / 2.f},
                             {w - 60.f, h / 2.f - c.panelDrop}};
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(parts[i].picture);
            const engine::Node* part = level->getChildByTag(parts[i].tag);
            EXPECT_NEAR(part->getPositionX(), rest[i].x, 0.01f);
            EXPECT_NEAR(part->getPositionY(), rest[i].y, 0.01f);
        }
        // The curtain picture is 700 high, so the scale is about 1.07 for a height of 750 and 1.43
        // for 1001.
        EXPECT_FLOAT_EQ(left->getScaleY(), h / 700.f) << "stretched over the height";
        EXPECT_FLOAT_EQ(level->getChildByTag(220)->getScaleY(), 1.3f);
        EXPECT_NE(level->getChildByTag(220)->getSkewX(), 0.f) << "the top one sways";

        step(kOpeningSeconds - 2.05f);
        for (int placed = 0; placed < 3; ++placed)
            placePiece(level, 0);
        step(0.5f);
        for (const Part& part : parts)
            EXPECT_EQ(level->getChildByTag(part.tag)->getOpacity(), 0) << part.picture;
    }
}

TEST_F(HardModeTest, DollsComeInAShuffledCycleAndAHandPickUsesAStep) {
    // A set drops repeats, so 24 entries after 24 levels prove that no doll came twice.
    std::set<int> seen;
    for (int level = 0; level < HardMode::kDollCount; ++level)
        seen.insert(startLevel()->getChosenDoll());
    EXPECT_EQ(seen.size(), 24u) << "every doll once in a cycle";
    EXPECT_EQ(AudioManager::current_hard_index, 0);
    // After the 24th level the index is back at 0 with a new order already in _ranTrafic1, which
    // is why the copy is taken here.
    const std::vector<int> freshCycle = AudioManager::_ranTrafic1;
    EXPECT_EQ(startLevel()->getChosenDoll(), freshCycle[0]) << "the 25th level starts a fresh cycle";

    nextDollIs(7);
    EXPECT_EQ(startLevel()->getChosenDoll(), 7);
    // The level before used entry 0 and the hand pick skipped entry 1 without showing it, so the
    // next level takes entry 2.
    EXPECT_EQ(AudioManager::current_hard_index, 2) << "a hand pick moves the cycle on";
    // True again means the hand pick is used up, so the next level goes back to the cycle.
    EXPECT_TRUE(AudioManager::checkChooseCar);
    EXPECT_EQ(startLevel()->getChosenDoll(), freshCycle[2]);
}

TEST_F(HardModeTest, ReplayShowsTheSameDollAndEverySecondLevelAsksForAnInterstitial) {
    HardMode* level = playDoll(4, piecesNamed({}, 3));
    for (int placed = 0; placed < 3; ++placed)
        placePiece(level, 0);
    // Covers the end timer and the slide of the buttons, so the replay button can be tapped in its
    // final place.
    step(9.f + 3.6f);
    tap(worldOf(level->getReplayButton()));
    EXPECT_EQ(ZorvikManager::getInstance()->getNumberOfPrincessPlayed(), 1);
    EXPECT_EQ(scene(), "TransitionFade") << "the first replay changes the level at once";
    step(1.2f);
    auto* replayed = mainLayer<HardMode>();
    ASSERT_NE(replayed, nullptr);
    EXPECT_EQ(replayed->getChosenDoll(), 4);
    // The hand pick used one step and the replay another, though the doll stays the same.
    EXPECT_EQ(AudioManager::current_hard_index, 2);

    // Called directly, which spares playing the second level to its end.
    replayed->imageNextButton();
    frames(2);
    EXPECT_EQ(scene(), "HardMode") << "the second waits for the interstitial";
    EXPECT_FALSE(replayed->homeRequested);
    step(0.5f);
    EXPECT_EQ(scene(), "TransitionFade");
}

TEST_F(HardModeTest, TheMenuLeavesThroughAnInterstitialAndLocksTheOtherButtons) {
    HardMode* level = playDoll(0, piecesNamed({}, 3));
    ZorvikManager::getInstance()->setNumberOfPrincessPlayed(5);
    tap(level->getChildByName(HardMode::kMenuName)->getPosition());
    EXPECT_TRUE(level->homeRequested);
    EXPECT_TRUE(AudioManager::isDisableButton);
    EXPECT_EQ(ZorvikManager::getInstance()->getNumberOfPrincessPlayed(), 0);
    AudioManager::isChoosePrincess = true;  // a pick right after the menu
    frames(1);
    EXPECT_EQ(ZorvikManager::getInstance()->getNumberOfPrincessPlayed(), 0) << "the pick waits for nothing";
    EXPECT_EQ(scene(), "HardMode");
    step(1.5f);
    EXPECT_EQ(scene(), "SelectionScene");
}

TEST_F(HardModeTest, PickingTheCurrentDollInThePickerStartsANewLevelWithHer) {
    HardMode* level = playDoll(1, piecesNamed({}, 3));
    // This form of the picker keeps its parts on the level itself, so the button is found there.
    tap(level->getChildByName(HardListPrincess::kListButtonName)->getPosition());
    auto* picker = dynamic_cast<HardListPrincess*>(findByClass("HardListPrincess", level));
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->getToggleCount(), 1);
    step(0.5f);
    tap(picker->getItemButtons()[1]->convertToWorldSpaceAR(Vec2()));
    // The pick is a flag set by the tap; the level acts on it in its next frame.
    frames(1);
    EXPECT_EQ(scene(), "TransitionFade");
    step(1.2f);
    auto* next = mainLayer<HardMode>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, level);
    EXPECT_EQ(next->getChosenDoll(), 1);
    EXPECT_EQ(AudioManager::current_hard_index, 2) << "the pick used up a step";
}
