/*
 * Exercises the headless device that the fixture opens before each test: its driver, the limit of
 * one open device, its size, reading and saving a frame, and what is left of a texture once it
 * closes. Frames are drawn through the fixture's renderer, then read back or saved through the
 * device. Log lines count as behaviour here, so several tests look for the exact message or how
 * often it came.
 */
#include "engine/render/RenderDevice.h"

#include <filesystem>

#include "engine/render/RenderFixture.h"

using namespace engine;

class RenderDeviceTest : public RenderFixture {};

TEST_F(RenderDeviceTest, HeadlessOpensOnTheOffscreenDriverAndSaysSoOnce) {
    EXPECT_EQ(device_->getVideoDriverName(), "offscreen");
    EXPECT_TRUE(device_->isHeadless());
    EXPECT_EQ(countLogged("render: video driver 'offscreen', renderer '" + device_->getRendererName() + "'"),
              1);
    // The GL path is what headless runs should get here (Mesa's llvmpipe through EGL).
    EXPECT_EQ(device_->getRendererName(), "opengl");
    RecordProperty("renderer", device_->getRendererName());
}

TEST_F(RenderDeviceTest, OnlyOneDeviceAtATime) {
    // The fixture's device is still open, so this attempt must yield null and leave the first one
    // current.
    EXPECT_EQ(RenderDevice::create(RenderDeviceOptions{true, 10, 10}), nullptr);
    EXPECT_TRUE(logged("render: a device is already open; not opening another"));
    EXPECT_EQ(RenderDevice::getCurrent(), device_.get());
}

TEST_F(RenderDeviceTest, PixelSizeCanChangeAndIsReported) {
    EXPECT_EQ(device_->getDrawableSize(), Size(kWidth, kHeight));
    device_->setPixelSize(120, 80);
    EXPECT_EQ(device_->getDrawableSize(), Size(120, 80));
    // A size with a zero side is turned down, and the last accepted one, 120 × 80, stays in force.
    device_->setPixelSize(0, 80);
    EXPECT_EQ(device_->getDrawableSize(), Size(120, 80));
    EXPECT_TRUE(logged("render: ignoring window size 0x80"));
}

TEST_F(RenderDeviceTest, ReadsAndSavesTheCurrentFrame) {
    const RgbaImage frame = drawFrame(nullptr, Color4B{10, 200, 30, 255});
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    // Zero tolerance: an opaque clear involves no blending or edge rounding, so the bytes must
    // match.
    EXPECT_TRUE(colorNear(pixelAt(frame, 5, 5), Color4B{10, 200, 30, 255}, 0));

    const std::string path = writableDir() + "shot.png";
    ASSERT_TRUE(device_->savePng(path));
    const auto saved = ImageFile::load(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, kWidth);
    EXPECT_TRUE(colorNear(imagePixel(*saved, 150, 90), Color4B{10, 200, 30, 255}, 0));
}

TEST_F(RenderDeviceTest, SavingIntoAMissingFolderFailsWithALogLine) {
    drawFrame(nullptr);
    EXPECT_FALSE(device_->savePng(writableDir() + "no/such/folder/shot.png"));
    EXPECT_EQ(countLogged("image: cannot write PNG"), 1);
    EXPECT_FALSE(std::filesystem::exists(writableDir() + "no/such/folder/shot.png"));
}

TEST_F(RenderDeviceTest, ClosingTheDeviceLeavesTexturesSizeOnly) {
    Texture2D* texture = TextureCache::getInstance()->addImage(writeQuartersPng());
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(texture->getSdlTexture(), nullptr);
    // The test's own reference keeps the texture object alive for the checks made after the device
    // has closed.
    RefPtr<Texture2D> kept(texture);
    // The renderer was built on the device's raw pointer, so it goes first, as in the fixture's
    // TearDown.
    renderer_.reset();
    device_.reset();
    EXPECT_EQ(kept->getSdlTexture(), nullptr);
    EXPECT_EQ(kept->getPixelsWidth(), 40);
    EXPECT_EQ(RenderDevice::getCurrent(), nullptr);
}

// The headless pbuffer keeps its pixels across a present: the probe finds so once for each size, and the
// answer right after a probe is no, since the probe's own colour fills the buffer then.
TEST_F(RenderDeviceTest, TheBackBufferIsProbedOnceForEachSize) {
    EXPECT_FALSE(device_->backBufferHoldsLastFrame());
    EXPECT_TRUE(device_->backBufferHoldsLastFrame());
    // A new size makes the earlier answer stale, so the false-then-true pair repeats, yet the log
    // line must still appear only once over both probes.
    device_->setPixelSize(120, 80);
    EXPECT_FALSE(device_->backBufferHoldsLastFrame());
    EXPECT_TRUE(device_->backBufferHoldsLastFrame());
    EXPECT_EQ(
        countLogged("render: the back buffer keeps the last frame: changed frames are drawn on it in part"),
        1);
}
