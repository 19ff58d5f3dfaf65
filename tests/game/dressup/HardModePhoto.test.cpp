/*
 * Takes a won hard-mode level through its photo: the camera tap, the saved JPEG, the popup with
 * its share and close buttons, and the backdrop behind the doll. The fixture writes the layouts
 * and pictures, a headless renderer lets the level draw the photo, and a recording host takes the
 * calls meant for the platform. That host can run a callback from inside the save call, which is
 * how a test sees the order of hiding, writing and handing over. The popup exists only between
 * taking the photo and closing it, so the helpers that look into it need a photo taken first.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "dressup/HardMode.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/dressup/HardModeFixture.h"
#include "services/HostBridge.h"
#include "support/RecordingHost.h"

using engine::Vec2;

namespace {

// Notes what the scene looks like at the moment the photo is handed to the gallery.
class GalleryHost : public RecordingHost {
public:
    void saveToAlbum(const std::string& fileName, const std::string& albumName) override {
        // Recorded before the callback runs, so a callback that reads the call list already finds
        // this save in it.
        RecordingHost::saveToAlbum(fileName, albumName);
        // Tests that only need the recording leave the callback unset, and calling an empty
        // std::function would throw.
        if (onSave)
            onSave();
    }
    // Runs synchronously inside the save call. A lambda that captures a test's locals by reference
    // is valid only while that test's body runs.
    std::function<void()> onSave;
};

}  // namespace

// A won level on a headless renderer, with the buttons and frame pictures the photo uses.
class HardModePhotoTest : public HardModeFixture {
protected:
    void SetUp() override {
        HardModeFixture::SetUp();
        // The device has the size that the saved photo is measured against, 1334 × 750.
        device_ = engine::RenderDevice::create(engine::RenderDeviceOptions{true, 1334, 750});
        ASSERT_TRUE(device_) << "no headless renderer";
        renderer_ = std::make_unique<engine::Renderer>(device_.get());
        auto host = std::make_unique<GalleryHost>();
        // The plain pointer is taken before the move, since the unique_ptr is null afterwards. The
        // bridge owns the host from then on, so host_ must not be used once TearDown has replaced
        // it.
        host_ = host.get();
        HostBridge::setHost(std::move(host));
        writePicture("Home/camera_bt.png", 90, 80);
        writePicture("Language/close_bt.png", 70, 70);
        writePicture("HardMode/Res/share_ss.png", 70, 60);
        writePicture("Home/big_white.png", 1334, 750);
    }

    void TearDown() override {
        HostBridge::setHost(nullptr);
        // The renderer was built on a plain pointer to the device, so it is destroyed first.
        renderer_.reset();
        device_.reset();
        HardModeFixture::TearDown();
    }

    HardMode* wonLevel() {
        // With no names given, the pieces are Vong0 to Vong2, with homes at x = -90, -30 and 30 in
        // one row at y = 100.
        HardMode* level = playDoll(0, piecesNamed({}, 3));
        // A placed piece leaves the list of loose ones, so index 0 is the next piece each time.
        // Counting the index up would skip one: after the first drop index 1 is the third piece,
        // and index 2 would then lie past the end.
        for (int placed = 0; placed < 3; ++placed)
            placePiece(level, 0);
        step(0.5f);
        return level;
    }

    // Finds the photo by its local order of 2000 among the popup's children. The popup must be
    // open, because it is dereferenced unchecked; the result is null when no child has that order
    // or the one that has it is not a sprite.
    static engine::Sprite* photoOf(const HardMode* level) {
        for (engine::Node* child : level->getPhotoPopup()->getChildren()) {
            if (child->getLocalZOrder() == 2000)
                return dynamic_cast<engine::Sprite*>(child);
        }
        return nullptr;
    }
    static engine::Node* childAtZ(const engine::Node* parent, int z) {
        for (engine::Node* child : parent->getChildren()) {
            if (child->getLocalZOrder() == z)
                return child;
        }
        return nullptr;
    }
    // Walks the whole subtree, because a descendant can carry a higher global order than the node
    // at its top.
    static float highestGlobalZ(const engine::Node* node) {
        float highest = node->getGlobalZOrder();
        for (const engine::Node* child : node->getChildren())
            highest = std::max(highest, highestGlobalZ(child));
        return highest;
    }
    static engine::Node* menuOf(const HardMode* level) { return level->getChildByName(HardMode::kMenuName); }
    static engine::Node* cameraOf(const HardMode* level) {
        return level->getChildByName(HardMode::kCameraName);
    }

    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::Renderer> renderer_;
    GalleryHost* host_ = nullptr;
};

TEST_F(HardModePhotoTest, ThePhotoIsTakenWithoutTheButtonsAndSavedBeforeTheGalleryHearsOfIt) {
    HardMode* level = wonLevel();
    step(9.f + 3.6f);  // the end buttons are in
    const std::string photoPath = writableDir() + HardMode::kPhotoFile;
    // Starts with the values that fail the checks below, so a save that never reaches the callback
    // cannot pass.
    struct AtSave {
        bool fileThere = false;
        bool anyButtonShown = true;
        int backdropOpacity = 0;
    } atSave;
    host_->onSave = [&] {
        atSave.fileThere = std::filesystem::is_regular_file(photoPath);
        // One button still showing is enough to make this true, so the check for false covers the
        // menu, the camera, next and replay together.
        atSave.anyButtonShown = menuOf(level)->isVisible() || cameraOf(level)->isVisible() ||
                                level->getNextButton()->isVisible() || level->getReplayButton()->isVisible();
        atSave.backdropOpacity =
            level->getDollLayout()->getChildByName(HardMode::kPhotoBackgroundName)->getOpacity();
    };
    // Clears the sounds of dressing and winning, so the single camera sound counted below belongs
    // to this tap.
    engine::AudioEngine::clearPlayLog();
    ASSERT_TRUE(cameraOf(level)->isVisible());
    tap(cameraOf(level)->getPosition());

    EXPECT_EQ(timesPlayed("Music/cameraSound.mp3"), 1);
    EXPECT_TRUE(logged("Clicked take screen shot"));
    EXPECT_TRUE(logged("saveSShoot clicked"));
    const std::vector<HostCall> saves = host_->callsTo(HostMethod::saveToAlbum);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].args, (std::vector<std::string>{"Princess.jpg", "ZorvikGamePrincess"}));
    EXPECT_TRUE(atSave.fileThere) << "the JPEG is written before the gallery call";
    EXPECT_FALSE(atSave.anyButtonShown);
    EXPECT_EQ(atSave.backdropOpacity, 255);
    const auto saved = engine::ImageFile::load(photoPath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 1334);
    EXPECT_EQ(saved->height, 750);
    ASSERT_NE(level->getPhotoPopup(), nullptr);
    EXPECT_TRUE(photoOf(level)->isFlippedY());
    EXPECT_FLOAT_EQ(photoOf(level)->getScale(), 0.86f);
    const engine::Node* balls = findByClass("BallEndGame", level);
    ASSERT_NE(balls, nullptr);
    EXPECT_GT(photoOf(level)->getGlobalZOrder(), highestGlobalZ(balls)) << "drawn over the balls and poppers";
}

TEST_F(HardModePhotoTest, ShareWorksOnceAndClosingBringsTheButtonsBackButNotTheCamera) {
    HardMode* level = wonLevel();
    step(9.f + 3.6f);
    tap(cameraOf(level)->getPosition());
    engine::Sprite* photo = photoOf(level);
    ASSERT_NE(photo, nullptr);
    engine::Node* share = photo->getChildByTag(HardMode::kShareButtonTag);
    engine::Node* close = photo->getChildByTag(HardMode::kCloseButtonTag);
    ASSERT_NE(share, nullptr);
    ASSERT_NE(close, nullptr);

    // The share button is a child of the scaled photo, so its position has to be converted before
    // it can be tapped. The camera hangs directly from the level, and its position is used as it
    // is.
    const Vec2 shareAt = photo->convertToWorldSpace(share->getPosition());
    tap(shareAt);
    tap(shareAt);
    EXPECT_EQ(host_->countCalls(HostMethod::AndroidShareText), 1) << "share is single-shot";
    EXPECT_EQ(countLogged("shareSShoot clicked"), 1);
    EXPECT_FALSE(share->isVisible());

    // A tap on the photo itself reaches nothing under it, not even the hidden next button.
    tap(worldOf(level->getNextButton()));
    // SetUp put this count at 0, so another value would mean that the tap went through the photo
    // to the next button.
    EXPECT_EQ(ZorvikManager::getInstance()->getNumberOfPrincessPlayed(), 0);

    tap(photo->convertToWorldSpace(close->getPosition()));
    EXPECT_EQ(level->getPhotoPopup(), nullptr);
    EXPECT_EQ(level->getDollLayout()->getChildByName(HardMode::kPhotoBackgroundName)->getOpacity(), 0);
    EXPECT_FALSE(menuOf(level)->isVisible()) << "back only after 0.4 s";
    step(0.5f);
    EXPECT_TRUE(logged("remove helper"));
    EXPECT_TRUE(menuOf(level)->isVisible());
    EXPECT_TRUE(level->getNextButton()->isVisible());
    EXPECT_TRUE(level->getReplayButton()->isVisible());
    EXPECT_FALSE(cameraOf(level)->isVisible()) << "one photo a level";
    // The camera is only hidden and stays a child of the level, so looking it up by name still
    // works after the photo.
    EXPECT_EQ(findByName(HardMode::kCameraName)->getParent(), level);
}

TEST_F(HardModePhotoTest, TheFrameAndButtonsTakeTheirSizesFromTheScreenHeight) {
    struct Case {
        float height;
        const char* log;
        float buttonScale;
        Vec2 white;
        Vec2 shadow;
    };
    // The heights sit on both sides of each step: 640 and 650 around the first, 969 and 970 around
    // the second. The width stays at 1334, so the height alone decides the case.
    const Case cases[] = {
        {640.f, "1 4s", 1.18f, {1.05f, 1.15f}, {1.07f, 1.17f}},
        {650.f, "2 4s", 1.18f, {1.05f, 1.05f}, {1.07f, 1.07f}},
        {969.f, "2 4s", 1.18f, {1.05f, 1.05f}, {1.07f, 1.07f}},
        {970.f, "3 4s", 1.3f, {1.05f, 1.4f}, {1.07f, 1.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        setScreenSize(1334.f, c.height);
        HardMode* level = playDoll(0, piecesNamed({}, 3));
        // Called directly on a level that is not won, since the sizes depend on the screen and not
        // on the dressing.
        level->takeScreenShoot();
        EXPECT_TRUE(logged(c.log));
        engine::Sprite* photo = photoOf(level);
        ASSERT_NE(photo, nullptr);
        EXPECT_FLOAT_EQ(photo->getChildByTag(HardMode::kCloseButtonTag)->getScale(), c.buttonScale);
        EXPECT_FLOAT_EQ(photo->getChildByTag(HardMode::kShareButtonTag)->getScale(), c.buttonScale);
        // Both pictures are children of the photo with negative orders, so they are drawn behind
        // it, the shadow at -2 below the white frame at -1.
        const engine::Node* white = childAtZ(photo, -1);
        const engine::Node* shadow = childAtZ(photo, -2);
        ASSERT_NE(white, nullptr);
        ASSERT_NE(shadow, nullptr);
        EXPECT_FLOAT_EQ(white->getScaleX(), c.white.x);
        EXPECT_FLOAT_EQ(white->getScaleY(), c.white.y);
        EXPECT_FLOAT_EQ(shadow->getScaleX(), c.shadow.x);
        EXPECT_FLOAT_EQ(shadow->getScaleY(), c.shadow.y);
        EXPECT_EQ(shadow->getOpacity(), 30);
    }
}

TEST_F(HardModePhotoTest, ThePhotosBackdropCoversTheStageBehindEveryPieceWingsIncluded) {
    HardMode* level = playDoll(0, piecesNamed({"CanhTo", "Canh"}, 3));
    // Kept from before the dressing, because a placed piece is no longer in this list.
    engine::Sprite* wing = level->getPieces()[0];
    for (int placed = 0; placed < 3; ++placed)
        placePiece(level, 0);
    step(0.5f);
    engine::Node* layout = level->getDollLayout();
    engine::Node* backdrop = layout->getChildByName(HardMode::kPhotoBackgroundName);
    ASSERT_NE(backdrop, nullptr);
    // Children are put in drawing order only when sorted, so without this call the indices below
    // could still show the order in which they were added.
    layout->sortAllChildren();
    const auto& children = layout->getChildren();
    const auto indexOf = [&](const engine::Node* node) {
        return std::find(children.begin(), children.end(), node) - children.begin();
    };
    EXPECT_LT(indexOf(backdrop), indexOf(wing)) << "drawn before the wing";
    EXPECT_LT(indexOf(wing), indexOf(level->getBody())) << "the wing behind the body";

    const engine::Node* stage = level->getChildByTag(HardMode::kStageTag);
    const engine::Rect stageBox = stage->getBoundingBox();
    // The backdrop's box is in the layout's space and the stage's box in the level's, so the
    // corner is converted before the two are compared.
    const Vec2 lowerLeft = layout->convertToWorldSpace(backdrop->getBoundingBox().origin);
    EXPECT_NEAR(lowerLeft.x, stageBox.getMinX(), 0.5f);
    EXPECT_NEAR(lowerLeft.y, stageBox.getMinY(), 0.5f);
    EXPECT_NEAR(backdrop->getBoundingBox().size.width, stageBox.size.width, 0.5f);
    EXPECT_NEAR(backdrop->getBoundingBox().size.height, stageBox.size.height, 0.5f);
}
