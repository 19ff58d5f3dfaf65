/*
 * Checks the celebration at the end of a level: how many balls appear, how one pops, when the
 * effect buttons fade and how the poppers alternate their bursts. celebrate() builds a fresh
 * physics scene for each show, runs the chosen start method on the layer and only then runs the
 * scene. Tests then call the layer's effect methods or tap a ball, and read the play log, the node
 * tree and the current burst.
 */
#include "puzzle/BallEndGame.h"

#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Sprite.h"
#include "game/puzzle/PuzzleFixture.h"

using engine::Vec2;

class BallEndGameTest : public PuzzleFixture {
protected:
    BallEndGame* celebrate(void (BallEndGame::*start)()) {
        engine::Scene* scene = engine::Scene::createWithPhysics();
        // Positive y points up, so this gravity lifts the balls instead of dropping them.
        scene->getPhysicsWorld()->setGravity(Vec2(0.f, 10.f));
        BallEndGame* layer = BallEndGame::create();
        scene->addChild(layer);
        (layer->*start)();
        runScene(scene);
        return layer;
    }
};

TEST_F(BallEndGameTest, TallScreensGetMoreBalls) {
    struct Case {
        float height;
        int fewest;
    };
    for (const Case& c : {Case{1000.5f, 16}, Case{751.f, 12}}) {
        for (int draw = 0; draw < 3; ++draw)
            EXPECT_EQ(BallEndGame::ballCount(1334.f, c.height, draw), c.fewest + draw);
        setScreenSize(1334.f, c.height);
        // The layer makes its own random draw, so only the range can be checked: 16 to 18 balls at
        // a height of 1000.5, and 12 to 14 at 751.
        const auto count = static_cast<int>(celebrate(&BallEndGame::startEasy)->getBalls().size());
        EXPECT_GE(count, c.fewest);
        EXPECT_LE(count, c.fewest + 2);
    }
}

TEST_F(BallEndGameTest, ABallPopsOnceAndGoesWithItsPicture) {
    struct Case {
        const char* when;
        float wait;
        // Shrunk to 0.001 the ball covers a tenth of a unit, so a later tap lands beside its centre.
        Vec2 beside;
    };
    const Case cases[] = {{"again at once, while it grows", 0.f, {0.f, 0.f}},
                          {"again once it shrank", 0.2f, {10.f, 10.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        BallEndGame* layer = celebrate(&BallEndGame::startEasy);
        step(3.f);  // sprung up and floating
        engine::Sprite* ball = layer->getBalls().front().get();
        engine::Sprite* picture = layer->getBallPictures().front().get();
        // Balls crowd each other: only this one may answer the taps.
        for (const auto& other : layer->getBalls()) {
            if (other.get() != ball)
                engine::Director::getInstance()->getEventDispatcher()->pauseEventListenersForTarget(
                    other.get());
        }
        // Drops the sounds of the show's start and of the previous row, so the counts below are of
        // this ball's pops alone.
        engine::AudioEngine::clearPlayLog();
        const Vec2 centre(ball->getContentSize().width / 2.f, ball->getContentSize().height / 2.f);
        tap(ball->convertToWorldSpace(centre));
        EXPECT_EQ(timesPlayed("Music/clickBong.mp3"), 1);
        step(c.wait);
        // Goes through the parent's space because a popped ball shrinks: an offset in its own
        // space would shrink with it, while its position in the parent does not depend on its
        // scale.
        tap(ball->getParent()->convertToWorldSpace(ball->getPosition() + c.beside));
        EXPECT_EQ(timesPlayed("Music/clickBong.mp3"), 1) << "a popped ball is not hit again";
        step(2.6f);  // both gone 2.5 s after the pop
        EXPECT_EQ(ball->getParent(), nullptr);
        EXPECT_EQ(picture->getParent(), nullptr);
    }
}

TEST_F(BallEndGameTest, TheFourthEffectPressByHandFadesTheButtons) {
    engine::AudioEngine::clearPlayLog();
    BallEndGame* layer = celebrate(&BallEndGame::startNormal);
    EXPECT_EQ(timesPlayed("Music/princessClick.mp3"), 1) << "one show starts by itself";
    // The show that starts by itself played the sound once and three presses add three more,
    // making 4. The fourth press plays nothing and starts the fade instead.
    for (int press = 1; press <= 4; ++press)
        layer->parHoa();
    EXPECT_EQ(timesPlayed("Music/princessClick.mp3"), 4) << "three by hand play";
    step(2.1f);
    EXPECT_EQ(layer->getChildByName("menu")->getOpacity(), 0);
}

TEST_F(BallEndGameTest, EachPopperAlternatesDoubleAndSingleBursts) {
    BallEndGame* layer = celebrate(&BallEndGame::phaoHoaHard);
    // Both poppers fired a double burst at once; the right one fired last, so B is its burst.
    engine::ParticleSystemQuad* secondOfDouble = layer->getBurstB();
    ASSERT_NE(secondOfDouble, nullptr);
    // Burst B is compared by pointer: a double burst puts a new one there, a single burst leaves
    // the old one.
    layer->parEndHardTrai();
    EXPECT_EQ(layer->getBurstB(), secondOfDouble) << "single: only burst A is replaced";
    layer->parEndHardTrai();
    EXPECT_NE(layer->getBurstB(), secondOfDouble) << "then double again";
    engine::ParticleSystemQuad* leftDouble = layer->getBurstB();
    // The left popper has fired double, single, double by now, but the right one only its opening
    // double, so its next burst is single. One turn shared by both would also come out single
    // here; the three left bursts above show the alternation itself.
    layer->parEndHardPhai();
    EXPECT_EQ(layer->getBurstB(), leftDouble) << "the right popper keeps its own turn: single now";
}
