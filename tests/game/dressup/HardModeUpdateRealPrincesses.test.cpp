#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dressup/HardModeUpdate.h"
#include "engine/formats/CsbFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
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

    // Every picture her layout names in her own folder (her sheet's frames, her setting's files).
    static std::vector<std::string> picturesOf(const std::string& princess) {
        std::vector<std::string> pictures;
        const std::string folder = "HardUpdate1/" + princess + "/";
        const auto collect = [&](const auto& self, const engine::CsbNodeData& node) -> void {
            if (node.image.name.starts_with(folder))
                pictures.push_back(node.image.name);
            for (const engine::CsbNodeData& child : node.children)
                self(self, child);
        };
        if (const std::optional<engine::CsbNodeData> layout = layoutOf(princess))
            collect(collect, *layout);
        return pictures;
    }

    // The first piece is presented at 5.1 s and lands on its spot a second later.
    static constexpr float kFirstPresentationSeconds = 6.2f;
    // The drop, the dressed piece's fade-in and the next piece's jump onto the spot.
    static constexpr float kAfterDropSeconds = 1.2f;
    // From the win: the end buttons come at 11 s, slide in, and the ball game leaves 5 s later.
    static constexpr float kEndButtonsInPlaceSeconds = 16.2f;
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

// Ten levels in a row, each dressed to the win and left by the end buttons' next: each set-up drops the
// sheets of the princesses before the new layout loads, so the caches hold the pictures of the princess on
// screen and of no other (the picker's body pictures aside, which it shows for all of them).
TEST_F(HardModeUpdateRealPrincessesTest, TenLevelsInARowKeepOnlyThePrincessOnScreenInTheCaches) {
    AudioManager::_listPrincessHardest = AudioManager::princessFolderNames();
    std::map<std::string, std::vector<std::string>> pictures;
    for (const std::string& princess : AudioManager::_listPrincessHardest)
        pictures[princess] = picturesOf(princess);
    const engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const engine::TextureCache* textures = engine::TextureCache::getInstance();
    runScene(HardModeUpdate::createScene());
    std::set<std::string> played;
    for (int level = 0; level < 10; ++level) {
        auto* scene = mainLayer<HardModeUpdate>();
        ASSERT_NE(scene, nullptr) << "level " << level;
        const std::string onScreen = scene->getPrincessName();
        SCOPED_TRACE(onScreen);
        played.insert(onScreen);
        for (const auto& [princess, files] : pictures) {
            const bool shown = princess == onScreen;
            const std::string sheetTexture = "HardUpdate1/" + princess + "/" + princess + ".pvr.ccz";
            EXPECT_EQ(frames->getSpriteFrameByName("HardUpdate1/" + princess + "/body.png") != nullptr, shown)
                << princess;
            EXPECT_EQ(textures->getTextureForKey(sheetTexture) != nullptr, shown) << princess;
            for (const std::string& file : files)
                EXPECT_TRUE(shown || file.ends_with("/body.png") || !textures->getTextureForKey(file))
                    << file;
        }
        step(kFirstPresentationSeconds);
        for (std::size_t i = 0; i < scene->getTargets().size(); ++i) {
            const engine::Node* piece = scene->getMovablePieces()[i];
            const engine::Node* target = scene->getTargets()[i];
            drag(piece->getParent()->convertToWorldSpace(piece->getPosition()),
                 target->getParent()->convertToWorldSpace(target->getPosition()), 0.3f);
            step(kAfterDropSeconds);
        }
        ASSERT_EQ(scene->getPlacedCount(), static_cast<int>(scene->getTargets().size()));
        step(kEndButtonsInPlaceSeconds);
        // The button that carries "parNext": a movable piece of the scene may share its tag.
        const engine::Node* sparkle = findByName("parNext", scene);
        ASSERT_NE(sparkle, nullptr);
        const engine::Node* next = sparkle->getParent();
        tap(next->getParent()->convertToWorldSpace(next->getPosition()));
        step(2.f);  // 0.4 s, then the fade through white
    }
    EXPECT_EQ(played.size(), 10u);
}

// A sheet that does not load is logged, and the pictures it should have held come from their files: the
// princess draws as before.
TEST_F(HardModeUpdateRealPrincessesTest, APrincessWhoseSheetDoesNotLoadDrawsFromHerFiles) {
    engine::FileUtils::getInstance()->addSearchPath(writableDir(), true);
    const std::string princess = "Prin5_France";
    const std::string sheet = "HardUpdate1/" + princess + "/" + princess + ".plist";
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"broken", "<plist version=\"1.0\"><dict><key>frames</key>"},
        {"its texture missing",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
         "<key>HardUpdate1/Prin5_France/body.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
         "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
         "<key>sourceColorRect</key><string>{{0,0},{8,8}}</string><key>sourceSize</key><string>{8,8}"
         "</string></dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
         "<key>textureFileName</key><string>gone.pvr.ccz</string></dict></dict></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(sheet, c.content);
        const int fallbacksBefore = countLogged("are not in a loaded sheet, their files stand in");
        HardModeUpdate* level = start(princess);
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->getLayout(), nullptr);
        EXPECT_EQ(countLogged("are not in a loaded sheet, their files stand in") - fallbacksBefore, 1);
        std::vector<const engine::Node*> pictures = {level->getLayout()->getChildByName("body")};
        pictures.insert(pictures.end(), level->getTargets().begin(), level->getTargets().end());
        pictures.insert(pictures.end(), level->getMovablePieces().begin(), level->getMovablePieces().end());
        for (const engine::Node* node : pictures) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            ASSERT_NE(sprite, nullptr);
            ASSERT_NE(sprite->getTexture(), nullptr) << node->getName();
            const engine::Texture2D* texture = sprite->getTexture();
            EXPECT_TRUE(texture->getFileName().starts_with("HardUpdate1/" + princess + "/"))
                << texture->getFileName();
            EXPECT_EQ(sprite->getContentSize(), texture->getContentSize()) << "the whole picture of its file";
        }
    }
}
