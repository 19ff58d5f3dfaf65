/*
 * Plays puzzle levels through simulated touches and stepped time, then checks layout, drops, wins,
 * replay, the guide hand and the overlap test. A test that cares about the screen size or the
 * picture sets it first, then starts a level, so that the board is built with it. Touches take
 * world points while nodes store positions in their parent's space, so the helpers convert before
 * they drag. The picture bag and the level count live outside the scene, so the setup resets them.
 */
#include "puzzle/MainScene.h"

#include <algorithm>
#include <numeric>

#include "engine/automation/SceneDumper.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/puzzle/PuzzleFixture.h"
#include "puzzle/BallEndGame.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"

using engine::Vec2;

namespace {

// A position is relative to the parent, so the parent converts it. The node must therefore be
// attached to one.
Vec2 worldOf(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace

class MainSceneTest : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        AudioManager::_ranNormalAnimal.clear();
        AudioManager::current_normal_index = 0;
        ZorvikManager::getInstance()->setNumberOfPrincessPlayed(0);
    }

    MainScene* startLevel() {
        runScene(MainScene::createScene());
        return mainLayer<MainScene>();
    }

    // The next board shows picture `picture`.
    static void nextPictureIs(int picture) {
        // The bag stays a permutation of all picture numbers, with the wanted one swapped to the
        // front, where index 0 points. For picture 5 it reads 5, 1, 2, 3, 4, 0, 6 and so on. The
        // number must lie in 0 to kPictureCount - 1.
        std::vector<int> bag(MainScene::kPictureCount);
        std::iota(bag.begin(), bag.end(), 0);
        std::swap(bag[0], bag[static_cast<size_t>(picture)]);
        AudioManager::_ranNormalAnimal = bag;
        AudioManager::current_normal_index = 0;
    }

    // Pieces and silhouettes are parallel lists: the same index in both is a matching pair, also
    // after earlier pieces were placed.
    void dropOnItsSilhouette(MainScene* level, size_t index) {
        drag(worldOf(level->getPieces()[index]), worldOf(level->getSilhouettes()[index]), 0.3f);
    }

    // Picks the piece up and drops it on its silhouette with no frame in between, as a quick flick does.
    void flickOntoItsSilhouette(MainScene* level, size_t index) {
        const Vec2 to = worldOf(level->getSilhouettes()[index]);
        touchBegan(worldOf(level->getPieces()[index]));
        touchMoved(to);
        touchEnded(to);
    }

    // Counts by type, because a lookup by name would hand back one match and hide a second ball
    // game.
    static int ballGamesIn(MainScene* level) {
        const auto& children = level->getContentLayer()->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
            return dynamic_cast<BallEndGame*>(child) != nullptr;
        }));
    }

    // Index 0 is enough, since a placed piece leaves the list and the next one moves up. The
    // second between drops gives the remaining pieces time to settle before the next drag.
    void placeAll(MainScene* level) {
        while (!level->getPieces().empty() && !level->isFinished()) {
            const size_t before = level->getPieces().size();
            dropOnItsSilhouette(level, 0);
            step(1.f);
            // Without this check a refused piece would keep the loop running forever. FAIL returns
            // from this helper only, so the calling test still goes on.
            if (level->getPieces().size() == before && !level->isFinished())
                FAIL() << "a piece would not go onto its own silhouette";
        }
    }

    std::string scene() const {
        return engine::SceneDumper::sceneClass(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(MainSceneTest, TheTableGivesThreePiecesOfTheHundredAndFour) {
    for (int picture = 0; picture < MainScene::kPictureCount; ++picture) {
        for (int choice = 0; choice < 3; ++choice)
            EXPECT_EQ(MainScene::pieceTriple(picture, choice).size(), 3u);
    }
    EXPECT_EQ(MainScene::pieceTriple(0, 0), (std::vector<std::string>{"BG16_5", "BG16_6", "BG16_7"}));
    EXPECT_EQ(MainScene::pieceTriple(17, 2), (std::vector<std::string>{"BG3_3", "BG3_4", "BG1_3"}));
    EXPECT_EQ(MainScene::pictureName(0), "BG_N1");
}

TEST_F(MainSceneTest, HeightsFollowTheScreensShape) {
    struct Case {
        float height;
        float silhouetteFactor;
        float waitingFactor;
        float barScaleY;
        float contentY;
    };
    // At width 1334 the ratios are about 2.22, 1.60 and 1.33. Only the widest shape slides the
    // content down, by 80, and only the squarest changes the factors and the bar scale.
    const Case cases[] = {
        {601.f, 1.5f, 1.4f, 1.15f, -80.f},
        {834.f, 1.5f, 1.4f, 1.15f, 0.f},
        {1001.f, 1.85f, 1.35f, 1.25f, 0.f},
    };
    for (const Case& c : cases) {
        setScreenSize(1334.f, c.height);
        EXPECT_FLOAT_EQ(MainScene::silhouetteHeightFactor(1334.f, c.height), c.silhouetteFactor) << c.height;
        EXPECT_FLOAT_EQ(MainScene::waitingHeightFactor(1334.f, c.height), c.waitingFactor) << c.height;
        nextPictureIs(5);
        MainScene* level = startLevel();
        EXPECT_FLOAT_EQ(level->getBar()->getScaleY(), c.barScaleY) << c.height;
        EXPECT_FLOAT_EQ(level->getContentLayer()->getPositionY(), c.contentY) << c.height;
        const float barHeight = level->getBar()->getContentSize().height;
        EXPECT_FLOAT_EQ(level->getSilhouettes()[0]->getPositionY(), barHeight * c.silhouetteFactor);
        EXPECT_FLOAT_EQ(level->getWaitingHeight(), barHeight / c.waitingFactor);
        EXPECT_FLOAT_EQ(level->getBackground()->getScaleY(), c.height > 900.f ? 1.25f : 1.18f)
            << "picture 5 stretches on tall screens";
    }
}

TEST_F(MainSceneTest, OnAShortScreenTheSparkleShowsAboveThePlacedPiece) {
    setScreenSize(1334.f, 601.f);
    MainScene* level = startLevel();
    engine::Sprite* piece = level->getPieces()[0];
    dropOnItsSilhouette(level, 0);
    ASSERT_NE(level->getSparkle(), nullptr);
    // The 80 equals the distance the content layer is slid down at this height.
    EXPECT_NEAR(worldOf(level->getSparkle()).y - worldOf(piece).y, 80.f, 0.01f);
}

TEST_F(MainSceneTest, ARightDropSoundsMagicThenFailAndTheOthersGather) {
    engine::AudioEngine::clearPlayLog();
    MainScene* level = startLevel();
    dropOnItsSilhouette(level, 0);
    const auto& plays = engine::AudioEngine::getPlayLog();
    // The plays are counted from the end, so sounds from the start of the level do not matter.
    // With fewer than three, size() - 3 would wrap around.
    ASSERT_GE(plays.size(), 3u);
    EXPECT_EQ(plays[plays.size() - 3].path, "Music/magic1.mp3");
    EXPECT_EQ(plays[plays.size() - 2].path, "Music/magic6.mp3");
    EXPECT_EQ(plays.back().path, "Music/fail.mp3");
    ASSERT_EQ(level->getPieces().size(), 2u);
    step(1.f);
    // The two left over share the width in thirds, with index 0 on the right at about 889.3 and
    // index 1 at 444.7. A single one then goes to the middle, 667.
    EXPECT_NEAR(level->getPieces()[0]->getPositionX(), 2.f * 1334.f / 3.f, 0.5f);
    EXPECT_NEAR(level->getPieces()[1]->getPositionX(), 1334.f / 3.f, 0.5f);
    dropOnItsSilhouette(level, 0);
    step(1.f);
    ASSERT_EQ(level->getPieces().size(), 1u);
    EXPECT_NEAR(level->getPieces()[0]->getPositionX(), 1334.f / 2.f, 0.5f);
}

TEST_F(MainSceneTest, APieceOnAnotherPiecesSilhouetteIsAMiss) {
    MainScene* level = startLevel();
    drag(worldOf(level->getPieces()[0]), worldOf(level->getSilhouettes()[1]), 0.3f);
    EXPECT_EQ(level->getPlacedCount(), 0);
    EXPECT_EQ(level->getPieces().size(), 3u);
}

TEST_F(MainSceneTest, ReplayKeepsCountingSoWinsComeAtThreeSixAndNine) {
    MainScene* level = startLevel();
    for (const int expected : {3, 6, 9}) {
        placeAll(level);
        // Replay brings back the pieces but not the count, so a win has to be recognised at each
        // further three pieces, not only at a total of 3.
        EXPECT_EQ(level->getPlacedCount(), expected);
        EXPECT_NE(level->getContentLayer()->getChildByName("ballEndGame"), nullptr);
        step(9.f + 3.6f);
        engine::Node* replay = level->getChildByTag(MainScene::kReplayButtonTag);
        ASSERT_NE(replay, nullptr) << "after win " << expected / 3;
        EXPECT_NEAR(replay->getPositionX(), 1334.f / 3.f, 0.5f);
        EXPECT_NEAR(level->getChildByTag(MainScene::kNextButtonTag)->getPositionX(), 2.f * 1334.f / 3.f,
                    0.5f);
        tap(replay->getPosition());
        EXPECT_EQ(level->getContentLayer()->getChildByName("ballEndGame"), nullptr);
        step(1.2f);  // the drag gate opens after a second
    }
}

TEST_F(MainSceneTest, TwoQuickRightDropsWinOnce) {
    MainScene* level = startLevel();
    dropOnItsSilhouette(level, 0);
    step(1.f);
    // Both flicks use index 0: the first must take its piece off the list at once, or the second
    // would aim at the same piece. No frame runs between them, so the last two pieces are down
    // before a frame can carry the win on.
    flickOntoItsSilhouette(level, 0);
    flickOntoItsSilhouette(level, 0);
    ASSERT_TRUE(level->getPieces().empty());
    step(1.f);
    EXPECT_EQ(ballGamesIn(level), 1);
    step(9.f + 3.6f);
    tap(level->getChildByTag(MainScene::kReplayButtonTag)->getPosition());
    EXPECT_EQ(ballGamesIn(level), 0) << "nothing of the win is left over the replayed board";
}

TEST_F(MainSceneTest, OnAWideScreenTheGuideHandPointsAtItsPiece) {
    // This is about 2.22 to 1, nearly the shape of 1334 by 601, so the content layer slides. The
    // hand is a child of the level itself, so it is compared with the pieces in world points.
    setScreenSize(2400.f, 1080.f);
    MainScene* level = startLevel();
    ASSERT_LT(level->getContentLayer()->getPositionY(), 0.f) << "the board slid down";
    const engine::Node* hand = level->getChildByTag(AudioManager::kGuideHandTag);
    ASSERT_NE(hand, nullptr);
    const Vec2 piece = worldOf(level->getPieces()[0]);
    EXPECT_NEAR(worldOf(hand).x, piece.x, 0.01f);
    EXPECT_NEAR(worldOf(hand).y, piece.y, 0.01f);
    step(2.4f);  // faded in, grown, waited and moved over
    const Vec2 silhouette = worldOf(level->getSilhouettes()[0]);
    EXPECT_NEAR(worldOf(hand).x, silhouette.x, 0.01f);
    EXPECT_NEAR(worldOf(hand).y, silhouette.y, 0.01f);
}

TEST_F(MainSceneTest, TheHomeButtonResetsTheLevelCount) {
    ZorvikManager::getInstance()->setNumberOfPrincessPlayed(5);
    startLevel()->imageHomeButton();
    EXPECT_EQ(ZorvikManager::getInstance()->getNumberOfPrincessPlayed(), 0);
    for (int press = 1; press <= 2; ++press) {
        startLevel()->imageNextButton();
        frames(2);
        EXPECT_EQ(scene(), "TransitionFade") << "press " << press << " changes the level at once";
    }
}

TEST_F(MainSceneTest, TheOverlapTestWorksAcrossParents) {
    EXPECT_FALSE(MainScene::nodeIntersectsNode(nullptr, nullptr));
    engine::Scene* scene = engine::Scene::create();
    engine::Node* left = engine::Node::create();
    engine::Node* right = engine::Node::create();
    right->setPosition(Vec2(500.f, 0.f));
    scene->addChild(left);
    scene->addChild(right);
    engine::Node* a = engine::Node::create();
    a->setContentSize(engine::Size(100.f, 100.f));
    a->setAnchorPoint(Vec2(0.5f, 0.5f));
    a->setPosition(Vec2(550.f, 50.f));  // lower-left corner at (500, 0) in the world
    left->addChild(a);
    engine::Node* b = engine::Node::create();
    b->setContentSize(engine::Size(10.f, 10.f));
    right->addChild(b);
    struct Case {
        Vec2 at;
        bool meets;
    };
    // b is 10 wide. At x 20 it covers 20 to 30, inside the 0 to 50 that counts. At x 60 it lies
    // within a's full 100 but outside that quarter, so it misses. At x -20 it ends at -10, left of
    // a.
    for (const Case& c : {Case{{20.f, 20.f}, true}, Case{{60.f, 20.f}, false}, Case{{-20.f, 20.f}, false}}) {
        b->setPosition(
            c.at);  // in right's space, where a's corner is (0, 0) and its quarter reaches (50, 50)
        EXPECT_EQ(MainScene::nodeIntersectsNode(a, b), c.meets) << c.at.x;
    }
    EXPECT_FALSE(MainScene::nodeIntersectsNode(a, nullptr));
}
