#include <algorithm>
#include <optional>
#include <string>

#include "dressup/HardModeUpdate.h"
#include "engine/formats/CsbFile.h"
#include "engine/platform/FileUtils.h"
#include "game/puzzle/PuzzleFixture.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"

using engine::Vec2;

// Hardest mode with the generated princesses themselves: their layouts, sheets and effects.
class HardModeUpdateRealPrincessesTest : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        ZorvikManager::getInstance()->setNumberOfPrincessPlayed(0);
        AudioManager::isRandom = true;  // the list keeps its order: index 0 is the princess played
        AudioManager::checkChooseCar = true;
        AudioManager::princessChoosed = 0;
        AudioManager::scaleForScreen = 1.f;
    }

    HardModeUpdate* start(const std::string& princess) {
        AudioManager::_listPrincessHardest = AudioManager::princessFolderNames();
        auto& list = AudioManager::_listPrincessHardest;
        std::iter_swap(list.begin(), std::find(list.begin(), list.end(), princess));
        runScene(HardModeUpdate::createScene());
        step(kFirstPresentationSeconds);
        return mainLayer<HardModeUpdate>();
    }

    // The princess's layout as the generator wrote it.
    static std::optional<engine::CsbNodeData> layoutOf(const std::string& princess) {
        const std::string bytes = engine::FileUtils::getInstance()->getStringFromFile(
            "HardUpdate1/VexloUpdate1/" + princess + ".csb");
        return engine::CsbFile::decode(bytes);
    }
    static const engine::CsbNodeData* childNamed(const engine::CsbNodeData& node, const std::string& name) {
        const auto found = std::find_if(node.children.begin(), node.children.end(),
                                        [&](const engine::CsbNodeData& child) { return child.name == name; });
        return found == node.children.end() ? nullptr : &*found;
    }

    // The first piece is presented at 5.1 s and lands on its spot a second later.
    static constexpr float kFirstPresentationSeconds = 6.2f;
    // The drop, the dressed piece's fade-in and the next piece's jump onto the spot.
    static constexpr float kAfterDropSeconds = 1.2f;
};

// Each princess is dressed by dragging every presented piece onto the place her layout gives it: each drop
// dresses her there, the level is won once, and the end buttons come 11 s after the win.
TEST_F(HardModeUpdateRealPrincessesTest, ARealPrincessIsDressedPieceByPieceToTheWinAndTheEndButtons) {
    // Furniture layered around her; a harp that leans; a princess outside the layering table.
    for (const char* princess : {"Prin5_France", "Prin6_Greece", "Prin15_Spain"}) {
        SCOPED_TRACE(princess);
        const std::optional<engine::CsbNodeData> layout = layoutOf(princess);
        ASSERT_TRUE(layout);
        const engine::CsbNodeData* dressedInFile = childNamed(*layout, "Pieces");
        ASSERT_NE(dressedInFile, nullptr);
        HardModeUpdate* level = start(princess);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->getPrincessName(), princess);
        const std::vector<engine::Node*> targets = level->getTargets();
        ASSERT_GE(targets.size(), 3u);
        ASSERT_EQ(targets.size(), dressedInFile->children.size());
        ASSERT_EQ(level->getMovablePieces().size(), targets.size());

        engine::AudioEngine::clearPlayLog();
        const int winsBefore = countLogged("WINN");
        for (size_t i = 0; i < targets.size(); ++i) {
            const engine::CsbNodeData& drawn = dressedInFile->children[i];
            ASSERT_EQ(level->getPresentedIndex(), static_cast<int>(i));
            const engine::Node* presented = level->getMovablePieces()[i];
            EXPECT_EQ(presented->getGlobalZOrder(), 100.f) << drawn.name;
            EXPECT_EQ(presented->getName(), drawn.name) << "a piece and its place share a name";
            drag(presented->getParent()->convertToWorldSpace(presented->getPosition()),
                 targets[i]->getParent()->convertToWorldSpace(drawn.position), 0.3f);
            step(kAfterDropSeconds);
            EXPECT_EQ(level->getPlacedCount(), static_cast<int>(i + 1)) << drawn.name;
            EXPECT_EQ(targets[i]->getName(), "DONE_ITEM") << drawn.name;
            EXPECT_EQ(targets[i]->getPosition(), drawn.position)
                << drawn.name << " is dressed where it was drawn";
            EXPECT_EQ(targets[i]->getOpacity(), 255) << drawn.name;
        }
        EXPECT_EQ(timesPlayed("Music/magic6.mp3"), static_cast<int>(targets.size()))
            << "every drop was a right one";
        EXPECT_EQ(countLogged("WINN") - winsBefore, 1);
        EXPECT_EQ(timesPlayed("Music/magic1.mp3"), 1) << "the win fires once";
        EXPECT_NE(level->getChildByName("ballEndGame"), nullptr);

        step(11.f - kAfterDropSeconds - 0.3f);
        EXPECT_EQ(level->getChildByTag(HardModeUpdate::kNextButtonTag), nullptr) << "not before 11 s";
        step(0.4f);
        EXPECT_NE(level->getChildByTag(HardModeUpdate::kNextButtonTag), nullptr);
        EXPECT_NE(level->getChildByTag(HardModeUpdate::kReplayButtonTag), nullptr);
    }
}
