// The more-games panel's list and characters in the generated pack, loaded the way the game loads them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/FileLoaders.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineHarness.h"
#include "tools/PackFiles.h"

using namespace engine;

namespace {

// Loads the carousel's list and the skeletons it names through the engine's own loaders, then
// plays their animations to see that the head stays on the page. SetUp makes the pack's resource
// folder a search path and connects the file loaders, so the test can use names relative to the
// pack.
class MoreGamesAssetPack : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        FileUtils::getInstance()->addSearchPath(packfiles::kResources, true);
        FileLoaders::connect();
    }
};

// A page of the carousel is 300 high with the character in its middle.
constexpr float kHalfPage = 150.f;

}  // namespace

TEST_F(MoreGamesAssetPack, EveryListedGameHasACharacterThatStaysOnItsPage) {
    const ValueMap list = FileUtils::getInstance()->getValueMapFromFile("quendari/moreGame720.plist");
    ASSERT_GE(list.size(), 6u);
    // The list is a map keyed by number as text, so n games have to use "0" up to n - 1 without a
    // gap.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ValueMap& game = list.at(std::to_string(i)).asValueMap();
        const std::string url = game.at("URL").asString();
        SCOPED_TRACE(game.at("NAME").asString());
        EXPECT_GT(game.at("WEIGH").asInt(), 0);
        EXPECT_FALSE(game.at("LINK_ANDROID").asString().empty());
        EXPECT_FALSE(game.at("LINK_IOS").asString().empty());
        const std::string base = "quendari/Spine/" + url;
        SkeletonAnimation* character = SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
        ASSERT_NE(character, nullptr);
        EXPECT_NE(character->getTexture(), nullptr);
        for (const char* animation : {"idle", "action"}) {
            SCOPED_TRACE(animation);
            // Played once and not looped, so that it can reach its end.
            ASSERT_TRUE(character->setAnimation(0, animation, false));
            // 150 steps of 0.02 allow 3 seconds; an animation still running then fails the check
            // after the loop. The head is measured after each step, and its bone has to stay below
            // 50: at 45 the picture reaches 145 of the 150, at 50 it fails.
            for (int frame = 0; frame < 150 && !character->isAnimationComplete(); ++frame) {
                character->update(0.02f);
                const std::optional<AffineTransform> head = character->getBoneTransform("head");
                ASSERT_TRUE(head);
                // The head's picture reaches about 100 above its bone.
                EXPECT_LT(head->ty + 100.f, kHalfPage);
                EXPECT_LT(std::abs(head->tx), 60.f);
            }
            EXPECT_TRUE(character->isAnimationComplete()) << "a short animation";
        }
    }
}
