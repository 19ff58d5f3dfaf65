// The celebration and guide effects of the generated pack, the balls' path layout and the ad
// configuration, read back from the build's Resources folder through the game's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/actions/CardinalSplineBy.h"
#include "engine/layout/CsbReader.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "game/shell/ShellFixture.h"
#include "services/ZorvikAds.h"

using engine::ParticleSystemQuad;
using engine::Vec2;

namespace {

// Every particle file the guide hand, the easy and normal boards, the celebration and the selection
// screen load.
struct GameEffect {
    // The path is handed to ParticleSystemQuad::create as it stands and also labels the failure
    // messages.
    const char* file;
    // True for effects that never finish by themselves. FiniteEffectsEndAndRemoveThemselves skips
    // these, because waiting for their end would fail.
    bool endless;
};

constexpr GameEffect kGameEffects[] = {
    {"Particle/parMove.plist", false},         {"Particle/StarBgParticle.plist", true},
    {"Particle/AboutSparkle.plist", false},    {"Particle/star.plist", false},
    {"Particle/parEndHard.plist", false},      {"Particle/starParticle.plist", false},
    {"Particle/Normal/normal2.plist", false},  {"Particle/Normal/parSao2.plist", false},
    {"Particle/Normal/parHoa.plist", false},   {"Particle/Normal/normal4.plist", false},
    {"Particle/Normal/parBuom1.plist", false}, {"Particle/Normal/parTim1.plist", false},
    {"Particle/Normal/parTim2.plist", false},  {"Particle/parSpecialHome.plist", true},
    {"Particle/Home/timHome.plist", false},
};

// The textures the celebration swaps in for a file's own.
constexpr const char* kOverrideTextures[] = {"Particle/Normal/1.png", "Particle/Normal/3.png",
                                             "Particle/Normal/9.png", "Particle/Normal/heart.png"};

// Half of this is the x the balls start from, and the side limits below are fractions of it.
constexpr float kWidth = 1334.f;
// The spline is relative, so every height a ball reaches is this plus an offset from the layout.
constexpr float kLaunchY = 150.f;
// The greatest remainder rand() % 500 can give.
constexpr int kMostLift = 499;
constexpr float kSplineSeconds = 1.5f;

class EffectAssets : public ShellFixture {
protected:
    // The scene has to be running before a test adds an effect, since step() moves on only what is
    // on the running scene.
    void SetUp() override {
        ShellFixture::SetUp();
        stage = runScene(engine::Scene::create());
    }

    // Reports a failed load with EXPECT, because ASSERT cannot be used in a function that returns
    // a value. The caller gets null in that case and has to stop the test itself.
    ParticleSystemQuad* onStage(const char* file, const Vec2& at) {
        ParticleSystemQuad* effect = ParticleSystemQuad::create(file);
        EXPECT_NE(effect, nullptr) << file;
        if (effect) {
            effect->setPosition(at);
            stage->addChild(effect);
        }
        return effect;
    }

    engine::Scene* stage = nullptr;
};

// Sorted, so the order of the children in the layout does not matter. Duplicates stay in the list,
// so a tag used twice breaks the comparison too.
std::vector<int> childTags(engine::Node* node) {
    std::vector<int> tags;
    for (engine::Node* child : node->getChildren())
        tags.push_back(child->getTag());
    std::sort(tags.begin(), tags.end());
    return tags;
}

}  // namespace

// Loading alone is not enough: an effect with no texture, no particles, no emission rate or no
// lifetime would load and still show nothing, so each of these is checked by itself.
TEST_F(EffectAssets, EveryEffectTheGameNamesLoadsWithItsTexture) {
    for (const GameEffect& effect : kGameEffects) {
        ParticleSystemQuad* system = ParticleSystemQuad::create(effect.file);
        ASSERT_NE(system, nullptr) << effect.file;
        EXPECT_NE(system->getTexture(), nullptr)
            << effect.file << " names " << system->getSettings().textureFileName;
        EXPECT_GT(system->getTotalParticles(), 0) << effect.file;
        EXPECT_GT(system->getEmissionRate(), 0.f) << effect.file;
        EXPECT_GT(system->getLife(), 0.f) << effect.file;
    }
    for (const char* texture : kOverrideTextures)
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(texture)) << texture;
    // Looks through the captured log for the particle reader's own prefix, which catches a
    // complaint that still left a usable system behind.
    EXPECT_FALSE(std::any_of(logLines().begin(), logLines().end(), [](const std::string& line) {
        return line.find("particle:") != std::string::npos;
    })) << "no effect complained";
}

TEST_F(EffectAssets, FiniteEffectsEndAndRemoveThemselves) {
    for (const GameEffect& effect : kGameEffects) {
        if (effect.endless)
            continue;
        ParticleSystemQuad* system = onStage(effect.file, Vec2(667.f, 375.f));
        ASSERT_NE(system, nullptr);
        const float duration = system->getDuration();
        EXPECT_GT(duration, 0.f) << effect.file;
        system->setAutoRemoveOnFinish(true);
        // Removing itself drops the stage's reference to the effect. This one keeps the object
        // alive, so the checks after the long step do not read a destroyed system.
        const engine::RefPtr<ParticleSystemQuad> kept(system);
        step(0.1f);
        EXPECT_GT(system->getParticleCount(), 0u) << effect.file << " shows something at once";
        // Emission stops at the duration, and a particle born at that moment can live for the life
        // plus its variance. With a duration of 0.5, a life of 1 and a variance of 0.25 that is
        // 1.75 seconds, and the last 0.2 is slack for frame rounding.
        step(duration + system->getLife() + system->getLifeVar() + 0.2f);
        EXPECT_FALSE(system->isActive()) << effect.file;
        // A null parent shows that the effect took itself off the stage; nothing in the test
        // removes it.
        EXPECT_EQ(system->getParent(), nullptr) << effect.file << " is still on stage";
    }
}

TEST_F(EffectAssets, TheStarBackgroundTwinklesForEverOverATallScreen) {
    const float height = 1001.f;  // the tallest screen the game lays out for (4:3)
    ParticleSystemQuad* stars = onStage("Particle/StarBgParticle.plist", Vec2(kWidth / 2.f, height / 2.f));
    ASSERT_NE(stars, nullptr);
    stars->setStartSize(3.f);
    stars->setEndSize(8.f);
    // A negative duration marks an emitter that never stops.
    EXPECT_LT(stars->getDuration(), 0.f);
    step(30.f);
    EXPECT_TRUE(stars->isActive());
    // Stars reach every corner region of the screen, not just the middle.
    std::set<int> corners;
    for (const engine::Particle& star : stars->getParticles()) {
        // A particle keeps its place as an offset from its origin, so the two are added before
        // comparing with screen limits.
        const Vec2 at = star.origin + star.offset;
        // The corner regions are the outer fifths: x below 266.8 or above 1067.2, and on the next
        // line y below 200.2 or above 800.8.
        const bool left = at.x<kWidth * 0.2f, right = at.x> kWidth * 0.8f;
        const bool low = at.y<height * 0.2f, high = at.y> height * 0.8f;
        if ((left || right) && (low || high))
            corners.insert((left ? 0 : 1) + (low ? 0 : 2));
    }
    EXPECT_EQ(corners.size(), 4u);
}

// The tags are the contract with the ball game: 1 to 3 are the left path from first point to last,
// 11 to 13 the right one.
TEST_F(EffectAssets, TheBallPathLayoutHoldsSixPlainControlPoints) {
    engine::Node* road = engine::CsbReader::createNode("res/ballEndRoad.csb");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(childTags(road), (std::vector<int>{1, 2, 3, 11, 12, 13}));
    for (engine::Node* child : road->getChildren())
        EXPECT_TRUE(child->getChildren().empty());
    // Left goes left, right goes right, each further out with every point.
    for (const int side : {0, 10}) {
        // Turns the left side's negative x into a positive distance, so one comparison serves both
        // sides.
        const float sign = side == 0 ? -1.f : 1.f;
        // Starting from zero also makes the first point lie strictly on its own side of the
        // layout's origin.
        float previous = 0.f;
        for (int tag = side + 1; tag <= side + 3; ++tag) {
            const float outwards = sign * road->getChildByTag(tag)->getPosition().x;
            EXPECT_GT(outwards, previous) << "tag " << tag;
            previous = outwards;
        }
    }
}

TEST_F(EffectAssets, BallPathsFanOutAndStayOnScreenWhateverTheLift) {
    engine::Node* road = engine::CsbReader::createNode("res/ballEndRoad.csb");
    ASSERT_NE(road, nullptr);
    // The stage keeps the road alive while frames run, as its children are read again for each
    // combination of lifts.
    stage->addChild(road);
    // Each point is lifted by rand() % 500; the lowest and highest lifts bound every path.
    for (const int side : {0, 10}) {
        // The three bits of the counter choose which points get the highest lift: 5 is binary 101,
        // so points 0 and 2 rise by 499 and point 1 stays. Eight values cover every mix of lowest
        // and highest.
        for (int lifts = 0; lifts < 8; ++lifts) {
            std::vector<Vec2> points;
            for (int k = 0; k < 3; ++k) {
                const Vec2 at = road->getChildByTag(side + 1 + k)->getPosition();
                points.emplace_back(at.x, at.y + ((lifts >> k) & 1 ? kMostLift : 0));
            }
            engine::Node* ball = engine::Node::create();
            ball->setPosition(Vec2(kWidth / 2.f, kLaunchY));
            stage->addChild(ball);
            // The points are offsets from where the ball starts. With tension 0 the curve passes
            // through them but can swing beyond them in between, which is why the position is
            // sampled on every frame and not just at the points.
            ball->runAction(engine::CardinalSplineBy::create(kSplineSeconds, points, 0.f));
            float lowest = 1e9f, highest = -1e9f, leftmost = 1e9f, rightmost = -1e9f;
            // Runs one frame past the spline's length, so rounding in the frame time cannot leave
            // the action short of its last point.
            for (int frame = 0; static_cast<float>(frame) * kStep <= kSplineSeconds + kStep; ++frame) {
                frames(1);
                const Vec2 at = ball->getPosition();
                lowest = std::min(lowest, at.y), highest = std::max(highest, at.y);
                leftmost = std::min(leftmost, at.x), rightmost = std::max(rightmost, at.x);
            }
            const std::string label = "side " + std::to_string(side) + " lifts " + std::to_string(lifts);
            // The 20 units allow for a small dip below the launch height as the curve sets off.
            EXPECT_GE(lowest, kLaunchY - 20.f) << label;
            EXPECT_LE(highest, 750.f) << label << ": the ball's centre stays on a 16:9 screen";
            EXPECT_GE(leftmost, kWidth * 0.2f) << label;
            EXPECT_LE(rightmost, kWidth * 0.8f) << label;
            // Measured from the middle of the screen, after the last frame. A ball must end more
            // than 266.8 out on its side, while the limits above keep it within 400.2.
            const float end = ball->getPosition().x - kWidth / 2.f;
            EXPECT_GT(side == 0 ? -end : end, kWidth / 5.f) << label << ": balls fan out to their side";
            // Takes the finished ball away so that each combination starts with a stage holding
            // only the road.
            ball->removeFromParent();
        }
    }
}

TEST_F(EffectAssets, TheAdConfigurationDeclaresThreeFamilyAdsTheManagerKeeps) {
    ZorvikAds* ads = ZorvikAds::getInstance();
    ASSERT_TRUE(ads->isDesignedForKids()) << "the default player is a child";
    const std::map<std::string, int> expected = {
        {"gameover", kAdTypeInterstitial}, {"home", kAdTypeBanner}, {"reward", kAdTypeRewardedVideo}};
    // Reduced to name and type so that a single map comparison catches a missing ad, an extra one
    // and a wrong type alike.
    std::map<std::string, int> kept;
    for (const auto& [name, entry] : ads->getAds()) {
        kept[name] = entry.type;
        EXPECT_TRUE(entry.designedForFamilies) << name;
    }
    EXPECT_EQ(kept, expected);
    // A log line naming the configuration would mean that reading it had drawn a complaint.
    EXPECT_FALSE(std::any_of(logLines().begin(), logLines().end(), [](const std::string& line) {
        return line.find("sdkbox_config") != std::string::npos;
    }));
}
