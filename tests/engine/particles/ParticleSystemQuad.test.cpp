/*
 * Plays particle effects on a running scene and checks how many particles live, where they are and
 * what reaches the screen. A map goes through the fixture into a file and from there into a
 * system, which is added to the stage before time is moved on. Tests that count use the fountain
 * with a rate of their own; tests that look at pixels use the still spark, whose place is known.
 * Rounds of a loop share one stage, so each takes its nodes off again before the next.
 */
#include "engine/particles/ParticleSystemQuad.h"

#include <vector>

#include "engine/base/Random.h"
#include "engine/formats/CsbNodeData.h"
#include "engine/layout/CsbReader.h"
#include "engine/particles/ParticleFixture.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

namespace {

// A fountain of particles living `life` seconds, at most `total` at once; the game sets its rate.
ValueMap fountain(float life, int total) {
    ValueMap map;
    map["maxParticles"] = Value(total);
    map["particleLifespan"] = Value(life);
    map["speed"] = Value(50);
    map["angleVariance"] = Value(180);
    map["startParticleSize"] = Value(6);
    map["startColorAlpha"] = Value(1);
    map["textureFileName"] = Value("spark.png");
    return map;
}

}  // namespace

using ParticleSystemQuadTest = ParticleFixture;

// The number alive is the rate times the shorter of elapsed time and life, cut at the total: 10 ×
// 2.5 = 25, while 10 × 2 = 20 is cut to 15. The life of 0.51 gives 5; at exactly 0.5 one particle
// would die just as another is born.
TEST_F(ParticleSystemQuadTest, EmitsItsRateUntilItsTotalIsAlive) {
    struct {
        const char* name;
        float rate, life;
        int total;
        float seconds;
        std::size_t alive;
    } const cases[] = {
        {"OneSecond", 10, 5, 100, 1.f, 10},
        {"TwoAndAHalfSeconds", 10, 5, 100, 2.5f, 25},
        {"CappedByTheTotal", 10, 5, 15, 2.f, 15},
        {"ShortLivesKeepFewAlive", 10, 0.51f, 100, 3.f, 5},
        {"ABurstOfAThousandASecond", 1000, 5, 100, 0.06f, 60},
    };
    for (const auto& c : cases) {
        ParticleSystemQuad* system = effect(fountain(c.life, c.total));
        // Replaces the rate that loading derives as total / life, which would be 100 / 5 = 20 in
        // the first row.
        system->setEmissionRate(c.rate);
        stage()->addChild(system);
        step(c.seconds);
        EXPECT_EQ(system->getParticleCount(), c.alive) << c.name;
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemQuadTest, TheDurationEndsEmissionAndAutoRemoveTakesTheFinishedEffectAway) {
    for (const bool autoRemove : {false, true}) {
        ParticleSystemQuad* system = effect(fountain(0.3f, 100));
        system->setEmissionRate(50);
        system->setDuration(0.2f);
        system->setAutoRemoveOnFinish(autoRemove);
        stage()->addChild(system);
        // Holds a reference of its own, because auto-removal takes away the stage's and the checks
        // below still read the system.
        const RefPtr<ParticleSystemQuad> watch(system);
        // Ends with the duration but before the first death, as each particle lives 0.3 s: 50 ×
        // 0.2 = 10 are alive.
        step(0.2f);
        EXPECT_FALSE(system->isActive()) << autoRemove;
        EXPECT_EQ(system->getParticleCount(), 10u) << "50 a second for 0.2 s";
        EXPECT_EQ(system->getParent(), stage()) << "its particles still fly";
        // Now 0.6 s in; the last particle was born by 0.2 s and is gone by 0.5 s.
        step(0.4f);
        EXPECT_EQ(system->getParticleCount(), 0u);
        // One comparison serves both rounds: the parent is null exactly when auto-removal is on.
        EXPECT_EQ(system->getParent() == nullptr, autoRemove);
        system->removeFromParent();
    }
}

// With a life of 0.55 s, the first 0.3 s after the stop kills some particles and the next 0.3 s
// the rest, 0.6 s being longer than any can live.
TEST_F(ParticleSystemQuadTest, StopLetsParticlesLiveOutAndResetStartsAfresh) {
    ParticleSystemQuad* system = effect(fountain(0.55f, 100));
    system->setEmissionRate(10);
    stage()->addChild(system);
    step(1.f);
    system->stopSystem();
    const std::size_t alive = system->getParticleCount();
    EXPECT_GT(alive, 0u);
    step(0.3f);
    EXPECT_LT(system->getParticleCount(), alive) << "no new ones, old ones die";
    step(0.3f);
    EXPECT_EQ(system->getParticleCount(), 0u);
    // About 1.6 s have passed since the start, so a duration counted from there would already be
    // over. Counted from the reset it gives 10 × 0.5 = 5 particles, none old enough to die.
    system->setDuration(0.5f);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    step(0.5f);
    EXPECT_EQ(system->getParticleCount(), 5u) << "a new duration from the reset";
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemQuadTest, AFixedSeedReplaysAnEffectExactly) {
    const auto run = [this] {
        // Seeded inside the run and before the system is made, so both runs draw the same random
        // numbers from the start. The variances below give the seed something to decide.
        Random::setSeed(77);
        ParticleSystemQuad* system = effect(fountain(5, 100));
        system->setEmissionRate(30);
        system->setPosVar(Vec2(40, 40));
        system->setSpeedVar(20);
        stage()->addChild(system);
        step(0.5f);
        std::vector<Vec2> places;
        for (const Particle& particle : system->getParticles())
            places.push_back(particle.offset);
        // The places were copied out first, since leaving the stage may end the system's life.
        system->removeFromParent();
        return places;
    };
    const std::vector<Vec2> first = run();
    // Without this check two empty runs would compare equal and pass. The count is 30 × 0.5 = 15.
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystemQuadTest, AllParticlesGoOutInOneBatch) {
    ParticleSystemQuad* system = effect(fountain(5, 200));
    // Enough for 500 particles in half a second, so the total of 200 is surely reached.
    system->setEmissionRate(1000);
    stage()->addChild(system);
    step(0.5f);
    ASSERT_EQ(system->getParticleCount(), 200u);
    drawFrame(stage());
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 1);
    // Two triangles for each particle's quad: 200 × 2.
    EXPECT_EQ(renderer_->getLastFrameStats().triangles, 400);
}

TEST_F(ParticleSystemQuadTest, TheFilesBlendingReachesTheScreen) {
    struct {
        int source, destination;
        Color4B expected;  // a half-transparent white particle over grey 100
    } const cases[] = {
        {770, 1, Color4B{228, 228, 228, 255}},
        {770, 771, Color4B{178, 178, 178, 255}},
    };
    // White at alpha 0.5 adds 127.5. Additive keeps all of the grey, 127.5 + 100 ≈ 228; normal
    // keeps half of it, 127.5 + 50 ≈ 178. The tolerance of 8 is far below the gap between the two.
    for (const auto& c : cases) {
        ValueMap map = stillSpark();
        // Start and finish alpha are set alike so that the particle does not fade during its life.
        map["startColorAlpha"] = Value(0.5f);
        map["finishColorAlpha"] = Value(0.5f);
        map["blendFuncSource"] = Value(c.source);
        map["blendFuncDestination"] = Value(c.destination);
        LayerColor* grey = LayerColor::create(Color4B{100, 100, 100, 255});
        // Added before the effect, so that it is drawn beneath it.
        stage()->addChild(grey);
        onStage(map, Vec2(100, 50));
        EXPECT_TRUE(colorNear(pixelAt(drawFrame(stage()), 100, 50), c.expected, 8)) << c.destination;
        stage()->removeAllChildren();
    }
}

TEST_F(ParticleSystemQuadTest, TheNodesColourTintsItsParticles) {
    ParticleSystemQuad* system = onStage(stillSpark(), Vec2(100, 50));
    // Set after the particle was born, so the tint has to apply to living particles too. White
    // times yellow is yellow.
    system->setColor(Color3B::YELLOW);
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(stage()), 100, 50), Color4B{255, 255, 0, 255}));
}

TEST_F(ParticleSystemQuadTest, PositionTypesDecideWhoParticlesFollow) {
    struct {
        const char* name;
        ParticleSystem::PositionType type;
        bool moveParent;  // else the emitter itself moves
        float litX;       // where the particle shows after the move of 100 to the right
    } const cases[] = {
        {"FreeStaysWhenTheEmitterMoves", ParticleSystem::PositionType::Free, false, 50},
        {"FreeStaysWhenTheParentMoves", ParticleSystem::PositionType::Free, true, 50},
        {"RelativeStaysWhenTheEmitterMoves", ParticleSystem::PositionType::Relative, false, 50},
        {"RelativeFollowsTheParent", ParticleSystem::PositionType::Relative, true, 150},
        {"GroupedFollowsTheEmitter", ParticleSystem::PositionType::Grouped, false, 150},
        {"GroupedFollowsTheParent", ParticleSystem::PositionType::Grouped, true, 150},
    };
    for (const auto& c : cases) {
        Node* parent = Node::create();
        stage()->addChild(parent);
        ParticleSystemQuad* system = spark();
        system->setPositionType(c.type);
        // The place is set before the first frame, because the single particle is born in that
        // frame and must start at x = 50.
        system->setPosition(50, 50);
        parent->addChild(system);
        frames(1);
        ASSERT_EQ(system->getParticleCount(), 1u) << c.name;
        Node* moved = c.moveParent ? parent : static_cast<Node*>(system);
        moved->setPosition(moved->getPosition() + Vec2(100, 0));
        const RgbaImage screen = drawFrame(stage());
        // The other of the two possible places. Checking that it is black catches a particle that
        // shows in the wrong spot or in both.
        const float darkX = c.litX == 50 ? 150 : 50;
        EXPECT_TRUE(colorNear(pixelAt(screen, c.litX, 50), kWhite)) << c.name;
        EXPECT_TRUE(colorNear(pixelAt(screen, darkX, 50), kBlack)) << c.name;
        stage()->removeAllChildren();
    }
}

TEST_F(ParticleSystemQuadTest, ScenesLayoutsHoldParticleSystemsOnceRegistered) {
    // Has to come before the reader builds the layout, which then can make a particle system from
    // the class name.
    ParticleSystemQuad::registerLayoutMaker();
    const std::string file = writeEffect("layout.plist", fountain(2, 42));
    CsbNodeData root;
    CsbNodeData sparkle;
    sparkle.className = "ParticleSystem";
    sparkle.name = "par1";
    sparkle.particleFile = file;
    // Copied after the class name is set, so only the name and the file differ.
    CsbNodeData lost = sparkle;
    lost.name = "par2";
    lost.particleFile = writableDir() + "lost.plist";
    root.children = {sparkle, lost};
    Node* built = CsbReader::createNodeFromData(root, "particle layout");
    auto* made = dynamic_cast<ParticleSystemQuad*>(built->getChildByName("par1"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getTotalParticles(), 42);
    // The cast also gives null for a plain node, so this demands a real, though empty, particle
    // system in place of the unreadable one.
    auto* standIn = dynamic_cast<ParticleSystemQuad*>(built->getChildByName("par2"));
    ASSERT_NE(standIn, nullptr) << "an empty system keeps the layout's shape";
    EXPECT_EQ(standIn->getTotalParticles(), 0);
    EXPECT_TRUE(logged("particle: cannot read"));
}
