/*
 * Plays complete hard-mode levels on three dolls from the pack, from the opening to the saved
 * photo. Each layout is read twice: the level builds its nodes from it, and the test decodes the
 * same file to learn where the pieces belong. Pieces are then dragged from where they wait to
 * those decoded places, and the snap, the shrinking list of loose pieces, the single win and the
 * photo are checked. Sound log, host calls and photo file outlive a level, so they are cleared for
 * each doll.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "dressup/HardMode.h"
#include "engine/formats/CsbFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/ImageFile.h"
#include "game/puzzle/PuzzleFixture.h"
#include "services/HostBridge.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/SettingsKeys.h"
#include "support/RecordingHost.h"

using engine::Vec2;

// Hard mode with the generated dolls themselves: their layouts, sheets, pictures and effects.
class HardModeRealDollsTest : public PuzzleFixture {
protected:
    void SetUp() override {
        PuzzleFixture::SetUp();
        device_ = engine::RenderDevice::create(engine::RenderDeviceOptions{true, 1334, 750});
        ASSERT_TRUE(device_) << "no headless renderer";
        renderer_ = std::make_unique<engine::Renderer>(device_.get());
        auto host = std::make_unique<RecordingHost>();
        host_ = host.get();
        HostBridge::setHost(std::move(host));
        // HardModeFixture sets this to true and adds frames of its own; here it is false, as the
        // sheets come from the pack.
        AudioManager::loadResHard = false;
        AudioManager::_ranTrafic1.clear();
        AudioManager::current_hard_index = 0;
        AudioManager::isChoosePrincess = false;
        ZorvikManager::getInstance()->setNumberOfPrincessPlayed(0);
        engine::UserDefault::getInstance()->setBoolForKey(SettingsKeys::kGuideHard, true);
    }

    void TearDown() override {
        HostBridge::setHost(nullptr);
        // The renderer holds a plain pointer to the device, so it has to go first.
        renderer_.reset();
        device_.reset();
        PuzzleFixture::TearDown();
    }

    // The doll is chosen through AudioManager before the scene is created, because the level takes
    // its choice from there. The opening has run when this returns, so the pieces are at their
    // waiting places and can be dragged.
    HardMode* startDoll(int index) {
        AudioManager::choosedCarHard = index;
        AudioManager::checkChooseCar = false;
        runScene(HardMode::createScene());
        step(kOpeningSeconds);
        return mainLayer<HardMode>();
    }

    // The doll's layout as the generator wrote it.
    static std::optional<engine::CsbNodeData> layoutOf(const std::string& doll) {
        const std::string bytes =
            engine::FileUtils::getInstance()->getStringFromFile("HardMode/Vexlo/" + doll + ".csb");
        return engine::CsbFile::decode(bytes);
    }
    // Looks only at direct children and returns null when none has the tag. The result points into
    // the given layout and is valid no longer than that layout.
    static const engine::CsbNodeData* childTagged(const engine::CsbNodeData& layout, int tag) {
        for (const engine::CsbNodeData& child : layout.children) {
            if (child.tag == tag)
                return &child;
        }
        return nullptr;
    }

    // The dressed-for-two-seconds opening, the flight and the blocker's slide off the screen.
    static constexpr float kOpeningSeconds = 3.7f;
    // The short block after a drop and the others' return.
    static constexpr float kAfterDropSeconds = 0.8f;

    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::Renderer> renderer_;
    RecordingHost* host_ = nullptr;
};

// Each doll is dressed by dragging every piece from where it waits onto the place its layout gives it:
// it snaps exactly there, the level is won once, and the camera saves the photo for the album.
TEST_F(HardModeRealDollsTest, ARealDollIsDressedPieceByPieceToTheWinAndPhotographed) {
    // Wings behind the body; the mirror that opens; shoes and a skirt that change picture.
    for (const char* doll : {"Doll_9", "Doll_12", "Doll_20"}) {
        SCOPED_TRACE(doll);
        const auto& names = HardMode::dollNames();
        // The index is the name's place in dollNames(). A name that is not listed would give the
        // size of the list, one past the last doll.
        const int index = static_cast<int>(std::find(names.begin(), names.end(), doll) - names.begin());
        const std::optional<engine::CsbNodeData> layout = layoutOf(doll);
        ASSERT_TRUE(layout);
        HardMode* level = startDoll(index);
        ASSERT_NE(level, nullptr);
        const int pieceCount = level->getPieceCount();
        ASSERT_GE(pieceCount, 3);
        ASSERT_EQ(level->getPieces().size(), static_cast<size_t>(pieceCount));
        engine::Node* dollLayout = level->getDollLayout();

        engine::AudioEngine::clearPlayLog();
        // Tags run from 1 without gaps, and each right drop takes one piece off the list: with 5
        // pieces, 3 are left after tag 2.
        for (int tag = 1; tag <= pieceCount; ++tag) {
            const engine::CsbNodeData* drawn = childTagged(*layout, tag);
            ASSERT_NE(drawn, nullptr) << "piece " << tag;
            // Looked up by tag in the layout and not by index in getPieces(), whose indices shift
            // with each drop. The node stays in the layout once placed, so it can still be
            // checked.
            engine::Node* piece = dollLayout->getChildByTag(tag);
            ASSERT_NE(piece, nullptr) << "piece " << tag;
            drag(dollLayout->convertToWorldSpace(piece->getPosition()),
                 dollLayout->convertToWorldSpace(drawn->position), 0.3f);
            step(kAfterDropSeconds);
            EXPECT_EQ(level->getPieces().size(), static_cast<size_t>(pieceCount - tag)) << piece->getName();
            // Compared without a tolerance, because a right drop snaps the piece to the drawn
            // position and does not leave it where the finger let go.
            EXPECT_EQ(piece->getPosition(), drawn->position)
                << piece->getName() << " sits where it was drawn";
            EXPECT_FLOAT_EQ(piece->getScale(), 1.f) << piece->getName();
            EXPECT_FLOAT_EQ(piece->getRotation(), 0.f) << piece->getName();
        }
        EXPECT_EQ(timesPlayed("Music/fail.mp3"), 0) << "every drop was a right one";
        EXPECT_TRUE(level->getPieces().empty());
        EXPECT_EQ(timesPlayed("Music/magic1.mp3"), 1) << "the win fires once";

        const std::string photo = writableDir() + HardMode::kPhotoFile;
        // The dolls write their photo to the same path. Without this, the file of the previous
        // doll could satisfy the load below; removing a file that does not exist is no error.
        std::filesystem::remove(photo);
        host_->clearCalls();
        engine::Node* camera = level->getChildByName(HardMode::kCameraName);
        ASSERT_TRUE(camera->isVisible());
        tap(camera->getPosition());
        EXPECT_EQ(host_->callsTo(HostMethod::saveToAlbum).size(), 1u);
        const auto saved = engine::ImageFile::load(photo);
        ASSERT_TRUE(saved) << "the JPEG is in the writable folder";
        EXPECT_EQ(saved->width, 1334);
        EXPECT_NE(level->getPhotoPopup(), nullptr);
    }
}
