#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dressup/HardMode.h"
#include "engine/formats/CsbFile.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "game/puzzle/PuzzleFixture.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/SettingsKeys.h"

// Hard mode on the real pack, with its dolls drawn by the test: small layouts (a 200 × 400 body at the
// layout's origin, 60 × 60 pieces at their homes, markers where they wait) and plain pictures, in a
// folder searched before the pack. The guide hand is already done unless a test wants it.
class HardModeFixture : public PuzzleFixture {
protected:
    static constexpr float kPieceSize = 60.f;
    static constexpr float kMarkerSize = 40.f;

    struct PieceSpec {
        std::string name;
        engine::Vec2 home;     // in the layout's space
        engine::Vec2 waiting;  // the off-position marker, in the layout's space
    };

    void SetUp() override {
        PuzzleFixture::SetUp();
        fixtureDir_ = writableDir() + "hardfixture/";
        std::filesystem::create_directories(fixtureDir_);
        engine::FileUtils::getInstance()->addSearchPath(fixtureDir_, true);
        writePicture("hardfixture-body.png", 200, 400);
        writePicture("hardfixture-piece.png", static_cast<int>(kPieceSize), static_cast<int>(kPieceSize));
        addFrame("know.png", static_cast<int>(kMarkerSize));
        // The pack's sparkle stands in for hard mode's own effects.
        for (const char* effect :
             {"Particle/HardTiny/parHardTiny2.plist", "Particle/HardTiny/parHardSmall.plist"})
            copyFromPack("Particle/AboutSparkle.plist", effect);
        addFrame("shadow_bg.png", 64);
        AudioManager::loadResHard = true;
        AudioManager::_ranTrafic1.clear();
        AudioManager::current_hard_index = 0;
        AudioManager::checkChooseCar = true;
        AudioManager::isChoosePrincess = false;
        AudioManager::choosedHard = true;
        ZorvikManager::getInstance()->setNumberOfPrincessPlayed(0);
        engine::UserDefault::getInstance()->setBoolForKey(SettingsKeys::kGuideHard, true);
    }

    // A plain picture of the given size under the fixture folder.
    void writePicture(const std::string& name, int width, int height) const {
        engine::RgbaImage image{width, height,
                                std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 200)};
        const std::string path = fixtureDir_ + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(engine::ImageFile::savePng(image, path));
    }

    void copyFromPack(const std::string& packFile, const std::string& name) const {
        const std::string content = engine::FileUtils::getInstance()->getStringFromFile(packFile);
        ASSERT_FALSE(content.empty()) << packFile;
        std::filesystem::create_directories(std::filesystem::path(fixtureDir_ + name).parent_path());
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(content, fixtureDir_ + name));
    }

    // A square sheet frame as the hard-mode sheets would bring it.
    void addFrame(const std::string& name, int side) const {
        writePicture("frame-" + name, side, side);
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(fixtureDir_ + "frame-" + name);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(
                texture, engine::Rect(0.f, 0.f, static_cast<float>(side), static_cast<float>(side))),
            name);
    }

    // Pieces i = 1..n at tags i with markers at 10 + i, the body at tag 0, and `extraChildren` plain
    // nodes after them (tags 30 and up, or the spare tags when given).
    void writeDoll(const std::string& doll, const std::vector<PieceSpec>& pieces,
                   const std::vector<int>& extraTags = {}) const {
        engine::CsbNodeData root;
        engine::CsbNodeData body;
        body.className = "Sprite";
        body.tag = HardMode::kBodyTag;
        body.image = engine::CsbImage::file("hardfixture-body.png");
        root.children.push_back(body);
        for (size_t i = 0; i < pieces.size(); ++i) {
            engine::CsbNodeData piece;
            piece.className = "Sprite";
            piece.name = pieces[i].name;
            piece.tag = static_cast<int>(i) + 1;
            piece.position = pieces[i].home;
            piece.image = engine::CsbImage::file("hardfixture-piece.png");
            root.children.push_back(piece);
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            engine::CsbNodeData marker;
            marker.tag = static_cast<int>(i) + HardMode::kFirstMarkerTag;
            marker.position = pieces[i].waiting;
            root.children.push_back(marker);
        }
        for (const int tag : extraTags) {
            engine::CsbNodeData extra;
            extra.tag = tag;
            root.children.push_back(extra);
        }
        std::string error;
        const std::string bytes = engine::CsbFile::encode(root, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        const std::string path = fixtureDir_ + "HardMode/Vexlo/" + doll + ".csb";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, path));
    }

    // `count` pieces called by `names` (ordinary ones where names run out), homes in rows over the body
    // and waiting places in two columns beside it.
    static std::vector<PieceSpec> piecesNamed(const std::vector<std::string>& names, size_t count = 0) {
        std::vector<PieceSpec> pieces;
        const size_t total = std::max(count, names.size());
        for (size_t i = 0; i < total; ++i) {
            const float column = static_cast<float>(i % 4);
            const float row = static_cast<float>(i / 4);
            const float side = i < 4 ? -1.f : 1.f;
            pieces.push_back({i < names.size() ? names[i] : "Vong" + std::to_string(i),
                              engine::Vec2(-90.f + 60.f * column, 100.f - 70.f * row),
                              engine::Vec2(450.f * side, 200.f - 120.f * column)});
        }
        return pieces;
    }

    // The next level shows doll `index` (of HardMode::dollNames()).
    static void nextDollIs(int index) {
        AudioManager::choosedCarHard = index;
        AudioManager::checkChooseCar = false;
    }

    HardMode* startLevel() {
        runScene(HardMode::createScene());
        return mainLayer<HardMode>();
    }

    // Starts doll `index` laid out with `pieces` and lets the opening finish.
    HardMode* playDoll(int index, const std::vector<PieceSpec>& pieces) {
        writeDoll(HardMode::dollNames()[static_cast<size_t>(index)], pieces);
        nextDollIs(index);
        HardMode* level = startLevel();
        step(kOpeningSeconds);
        return level;
    }

    static engine::Vec2 worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    engine::Vec2 homeOf(const HardMode* level, size_t i) const {
        return level->getDollLayout()->convertToWorldSpace(level->getHomeMarkers()[i]->getPosition());
    }

    // Drags loose piece i onto its home and waits out the short block and the return of the others.
    void placePiece(HardMode* level, size_t i) {
        drag(worldOf(level->getPieces()[i]), homeOf(level, i), 0.2f);
        step(kAfterDropSeconds);
    }

    // The opening: 2 s dressed, the flight and the blocker's slide off the screen.
    static constexpr float kOpeningSeconds = 3.7f;
    // The short block after a drop and the 0.5 s return.
    static constexpr float kAfterDropSeconds = 0.6f;

    std::string fixtureDir_;
};
