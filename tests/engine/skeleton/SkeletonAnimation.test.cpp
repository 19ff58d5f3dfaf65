/*
 * Writes a small skeleton, its atlas and its picture into the test's folder, loads them through
 * createWithJsonFile and checks bone positions, slot regions, bounds, drawn pixels and log lines.
 * Most tests set an animation and then move time themselves with update(); the last one leaves
 * that to a running scene. The expected numbers follow from chainSkeleton(): the arm 10 from the
 * root, the hand 20 from the arm, so changing that fixture means working them out again.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>
#include <fstream>

#include "engine/formats/SkeletonAtlasFile.h"
#include "engine/formats/SkeletonFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonFixture.h"

using namespace engine;

namespace {

// In node units. The hand, 20 from the arm's joint, moves about 0.35 per degree, so this lets
// through an error of roughly 0.14°.
constexpr float kTolerance = 0.05f;

class SkeletonAnimationTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The loader is given relative "spine/..." names; they resolve to the files written below
        // only because this folder is on the search path.
        FileUtils::getInstance()->addSearchPath(writableDir(), true);
        writeQuartersPng("spine/quarters.png");
        writeFile("spine/chain.json", SkeletonFile::encode(chainSkeleton()));
        writeFile("spine/chain.atlas", SkeletonAtlasFile::encode(chainAtlas()));
    }

    SkeletonAnimation* load(float scale = 1.f) {
        SkeletonAnimation* node =
            SkeletonAnimation::createWithJsonFile("spine/chain.json", "spine/chain.atlas", scale);
        EXPECT_NE(node, nullptr);
        return node;
    }

    // Reads the translation of the bone's transform, which is where its joint sits. An unknown
    // bone fails the test and yields (0, 0), so the caller can go on.
    static Vec2 boneOrigin(const SkeletonAnimation& node, const std::string& bone) {
        const std::optional<AffineTransform> transform = node.getBoneTransform(bone);
        EXPECT_TRUE(transform) << bone;
        return transform ? Vec2(transform->tx, transform->ty) : Vec2();
    }
};

}  // namespace

TEST_F(SkeletonAnimationTest, AnimationsPoseTheBoneChainAtTheirTimes) {
    struct Case {
        const char* animation;
        bool loop;
        float seconds;
        const char* bone;
        Vec2 origin;  // node space: the skeleton's origin is the node's
    };
    // The hand 20 along the arm turned by `degrees`, the arm 10 right of the root.
    const auto handAt = [](float degrees, const Vec2& offset = {}) {
        // Turns the point (20, offset.y) by the angle and adds the arm's 10; offset.x plays no
        // part. At 45° with an offset of 5, x = 10 + 14.14 - 3.54 = 20.61 and y = 14.14 + 3.54 =
        // 17.68.
        const float r = degreesToRadians(degrees);
        return Vec2(10.f + std::cos(r) * 20.f - std::sin(r) * offset.y,
                    std::sin(r) * 20.f + std::cos(r) * offset.y);
    };
    // "wave" loops after 1 s, so 1.5 s must give the same pose as 0.5 s. "grow" scales the root,
    // which stretches both links: 1.5 times at 0.25 s gives 15 + 30, and at 3 s the finished
    // one-shot holds its last key, 20 + 40. "curved" is symmetrical, so half the time is half the
    // angle.
    const Case cases[] = {
        {"wave", true, 0.f, "hand", handAt(0.f)},
        {"wave", true, 0.5f, "hand", handAt(45.f, {0.f, 5.f})},
        {"wave", true, 1.5f, "hand", handAt(45.f, {0.f, 5.f})},
        {"grow", false, 0.25f, "hand", {15.f + 30.f, 0.f}},
        {"grow", false, 3.f, "hand", {20.f + 40.f, 0.f}},
        {"curved", false, 0.25f, "hand", handAt(100.f * 0.12916f)},  // ease-in-out a quarter of the way
        {"curved", false, 0.5f, "hand", handAt(50.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.seconds));
        // A fresh node for each case, so that its time starts at 0 and no earlier pose is left
        // over.
        SkeletonAnimation* node = load();
        ASSERT_TRUE(node->setAnimation(0, c.animation, c.loop));
        node->update(c.seconds);
        const Vec2 origin = boneOrigin(*node, c.bone);
        EXPECT_NEAR(origin.x, c.origin.x, kTolerance);
        EXPECT_NEAR(origin.y, c.origin.y, kTolerance);
    }
}

TEST_F(SkeletonAnimationTest, OneShotAnimationsEndAndLoopsGoOn) {
    SkeletonAnimation* node = load();
    node->setAnimation(0, "grow", false);
    // "grow" lasts 0.5 s: 0.4 s is short of its end, and the further 0.2 s passes it.
    node->update(0.4f);
    EXPECT_FALSE(node->isAnimationComplete());
    node->update(0.2f);
    EXPECT_TRUE(node->isAnimationComplete());
    // The node counts as complete at this point. Setting a new animation must clear that, and ten
    // passes of a 1 s loop must not bring it back.
    node->setAnimation(0, "wave", true);
    node->update(10.f);
    EXPECT_FALSE(node->isAnimationComplete());
    EXPECT_EQ(node->getAnimationName(), "wave");
}

TEST_F(SkeletonAnimationTest, SlotKeysSwitchAttachmentsAndSkinsSwapThem) {
    SkeletonAnimation* node = load();
    EXPECT_EQ(node->getSkinName(), "default");
    EXPECT_EQ(node->getSlotRegion("title"), "green");
    ASSERT_TRUE(node->setSkin("fr"));
    EXPECT_EQ(node->getSlotRegion("title"), "blue");
    // What the skin leaves out comes from the default skin.
    EXPECT_EQ(node->getSlotRegion("body"), "red");

    // The slot's key names the attachment "title", not a region, so the skin still picks the
    // picture: at 0.3 s it is the "fr" skin's blue. At 0.6 s the key at 0.5 s has hidden the title
    // and no region is left.
    node->setAnimation(0, "blink", false);
    node->update(0.3f);
    EXPECT_EQ(node->getSlotRegion("title"), "blue");
    node->update(0.3f);
    EXPECT_EQ(node->getSlotRegion("title"), "");
}

TEST_F(SkeletonAnimationTest, UnknownSkinsAnimationsAndTracksAreLoggedAndChangeNothing) {
    SkeletonAnimation* node = load();
    node->setSkin("fr");
    node->setAnimation(0, "wave", true);
    EXPECT_FALSE(node->setSkin("xx"));
    EXPECT_FALSE(node->setAnimation(0, "dance", true));
    // "grow" does exist, so only the track number can be the reason for this refusal.
    EXPECT_FALSE(node->setAnimation(1, "grow", true));
    EXPECT_EQ(node->getSkinName(), "fr");
    EXPECT_EQ(node->getAnimationName(), "wave");
    EXPECT_EQ(countLogged("skeleton: spine/chain.json has no skin \"xx\"; it keeps \"fr\""), 1);
    EXPECT_TRUE(logged("skeleton: spine/chain.json has no animation \"dance\" on track 0"));
}

TEST_F(SkeletonAnimationTest, ScaleGrowsLengthsAndTheBoundsFollowTheNode) {
    SkeletonAnimation* node = load(0.9f);
    // The load scale multiplies the bone lengths themselves: (10 + 20) × 0.9 = 27.
    const Vec2 hand = boneOrigin(*node, "hand");
    EXPECT_NEAR(hand.x, 27.f, kTolerance);
    EXPECT_NEAR(hand.y, 0.f, kTolerance);
    node->setPosition(100.f, 200.f);
    // The bounds (-50, -50, 100, 100) shrink by 0.9 to (-45, -45, 90, 90) and then move with the
    // node by (100, 200).
    EXPECT_EQ(node->getSkeletonBounds(), Rect(55.f, 155.f, 90.f, 90.f));
    node->setScale(2.f);
    // The node's scale comes on top of the load scale: -50 × 0.9 × 2 = -90, and 100 - 90 = 10. The
    // size becomes 100 × 0.9 × 2 = 180.
    EXPECT_EQ(node->getSkeletonBounds(), Rect(10.f, 110.f, 180.f, 180.f));
}

TEST_F(SkeletonAnimationTest, DrawsEverySlotInOneBatchWithItsSkinsPicture) {
    SkeletonAnimation* node = load();
    node->setPosition(100.f, 50.f);
    RgbaImage frame = drawFrame(node);
    // Both slots take their regions from the same picture, so they fit in one draw call; two quads
    // make four triangles.
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer_->getLastFrameStats().triangles, 4);
    // The body square is centred on the root, at (100, 50) on screen; the title 15 above the hand.
    EXPECT_TRUE(colorNear(pixelAt(frame, 100.f, 50.f), kRed));
    // No animation is set, so the hand rests at (30, 0). With the title's offset of 15 and the
    // node at (100, 50) that is (130, 65).
    EXPECT_TRUE(colorNear(pixelAt(frame, 130.f, 65.f), kGreen));
    node->setSkin("fr");
    frame = drawFrame(node);
    EXPECT_TRUE(colorNear(pixelAt(frame, 130.f, 65.f), kBlue));
}

TEST_F(SkeletonAnimationTest, BrokenFilesYieldNothingAndSayWhy) {
    writeFile("spine/broken.json", "{\"format\":\"princess-skeleton\",");
    // Well-formed brackets nested 200000 deep: a reader that recurses once per level could run out
    // of stack, so it has to refuse the file before that.
    writeFile("spine/deep.json", std::string(200000, '[') + std::string(200000, ']'));
    // Swaps the 12 characters of "quarters.png" for a path that climbs out of the atlas's folder.
    // The text is encoded twice because replace() needs the position of the name in the same text.
    writeFile("spine/escape.atlas",
              SkeletonAtlasFile::encode(chainAtlas())
                  .replace(SkeletonAtlasFile::encode(chainAtlas()).find("quarters.png"), 12, "../../x.png"));
    struct Case {
        const char* skeleton;
        const char* atlas;
        const char* logLine;
    };
    const Case cases[] = {
        {"spine/missing.json", "spine/chain.atlas", "skeleton: spine/missing.json refused"},
        {"spine/broken.json", "spine/chain.atlas", "skeleton: spine/broken.json refused"},
        {"spine/deep.json", "spine/chain.atlas", "skeleton: spine/deep.json refused"},
        {"spine/chain.json", "spine/missing.atlas", "skeleton: atlas spine/missing.atlas refused"},
        {"spine/chain.json", "spine/escape.atlas", "skeleton: atlas spine/escape.atlas refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton + std::string(" + ") + c.atlas);
        EXPECT_EQ(SkeletonAnimation::createWithJsonFile(c.skeleton, c.atlas, 1.f), nullptr);
        bool found = false;
        // Matches only the start of a line, since the reason after "refused" is not fixed here.
        // Each case expects a different start, so a line logged by an earlier case cannot satisfy
        // a later one.
        for (const std::string& line : logLines())
            found |= line.rfind(c.logLine, 0) == 0;
        EXPECT_TRUE(found);
    }
}

TEST_F(SkeletonAnimationTest, AMissingPictureGivesASkeletonThatDrawsNothing) {
    writeFile("spine/nopicture.atlas", SkeletonAtlasFile::encode(chainAtlas("gone.png")));
    SkeletonAnimation* node =
        SkeletonAnimation::createWithJsonFile("spine/chain.json", "spine/nopicture.atlas");
    // Unlike a missing atlas, a missing picture does not stop the load: the node exists, has no
    // texture, issues no draw call and still accepts animations.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getTexture(), nullptr);
    drawFrame(node);
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
    EXPECT_TRUE(node->setAnimation(0, "wave", true));
}

TEST_F(SkeletonAnimationTest, PlaysOnTheDirectorsFramesOnceOnStage) {
    Scene* scene = Scene::create();
    SkeletonAnimation* node = load();
    node->setAnimation(0, "grow", false);
    scene->addChild(node);
    runScene(scene);
    // The test never calls update() on the node, so the scene's frames must do it. One second is
    // past the 0.5 s of "grow", which leaves the hand at 2 × (10 + 20) = 60.
    step(1.f);
    EXPECT_TRUE(node->isAnimationComplete());
    EXPECT_NEAR(boneOrigin(*node, "hand").x, 60.f, kTolerance);
}
