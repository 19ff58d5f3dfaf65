// The selection screen's signs in the generated pack, loaded the way the game loads them.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/FileLoaders.h"
#include "engine/formats/SkeletonFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/textures/ImageFile.h"
#include "families/SelectionSigns.h"
#include "selection/SignTitles.h"
#include "support/EngineHarness.h"
#include "tools/PackFiles.h"

using namespace engine;

namespace {

// Both the pack's folder on the search path and the connected loaders must be in place before a
// test body runs, because the tests name their files relative to that folder.
class SelectionAssetPack : public EngineHarness {
protected:
    void SetUp() override {
        // The harness's own set-up has to be called by name, since this override replaces it.
        EngineHarness::SetUp();
        FileUtils::getInstance()->addSearchPath(packfiles::kResources, true);
        FileLoaders::connect();
    }
};

}  // namespace

TEST_F(SelectionAssetPack, EverySignSpeaksEveryLanguageAndFlapsWithinItsBounds) {
    for (const assetgen::WingSignLook& look : assetgen::SelectionSigns::looks()) {
        SCOPED_TRACE(look.name);
        const std::string base = "res/Spine/wing_" + look.name;
        SkeletonAnimation* sign =
            SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 0.9f);
        ASSERT_NE(sign, nullptr);
        EXPECT_NE(sign->getTexture(), nullptr);
        for (const assetgen::SignTitles& language : assetgen::signTitles()) {
            EXPECT_TRUE(sign->setSkin(language.code)) << language.code;
            // The region shown in the slot is checked besides the return value, so a skin that
            // exists but carries another language's title still fails.
            EXPECT_EQ(sign->getSlotRegion("title"), "title_" + language.code);
        }
        EXPECT_TRUE(sign->setAnimation(0, "animation", true));
        // Through a whole beat every wing joint stays inside the sign's bounds.
        const Rect bounds = sign->getSkeletonBounds();
        // Fifty steps of 0.02 s play one second. The bounds were taken once before the loop, so
        // the joints are held against a fixed box and not one that moves with them.
        for (int frame = 0; frame < 50; ++frame) {
            sign->update(0.02f);
            for (const char* bone : {"wingLeft", "wingRight", "plaque"}) {
                const std::optional<AffineTransform> joint = sign->getBoneTransform(bone);
                // Stops the test before the empty optional would be read below.
                ASSERT_TRUE(joint);
                EXPECT_TRUE(bounds.containsPoint(Vec2(joint->tx, joint->ty))) << bone;
            }
        }
        // The track was started with looping on, so it must not count as finished however long it
        // has run.
        EXPECT_FALSE(sign->isAnimationComplete());
    }
}

TEST_F(SelectionAssetPack, TheBackdropCoversEveryScreenShapeAndTheChimeIsShort) {
    // Centred and not scaled: a 4:3 screen is 1334 x 1001 design units.
    const RgbaImage backdrop = packfiles::loadImage("Home/home.png");
    // For a width of 1334 a 4:3 screen needs 1334 x 3 / 4 = 1000.5 units of height, rounded up to
    // 1001.
    EXPECT_GE(backdrop.width, 1334);
    EXPECT_GE(backdrop.height, 1001);
    const RgbaImage button = packfiles::loadImage("Home/Home_bt.png");
    EXPECT_EQ(button.width, button.height) << "a round button";
    const double chime =
        packfiles::mp3Seconds(packfiles::readBytes(packfiles::kResources + "Music/clickLv.mp3"));
    EXPECT_GT(chime, 0.3);
    EXPECT_LT(chime, 1.5) << "it plays under the 1.2 s wait";
}
