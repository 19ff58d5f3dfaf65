/*
 * Draws into an off-screen texture and checks the pixels it holds, the image files it saves and
 * the sprite that shows it. Most tests start from a photo with a red band along the bottom, drawn
 * between beginWithClear and end, then read it back, save it or draw it on screen. Design
 * coordinates run upwards while image rows run downwards, so the band at y 0..30 is found in the
 * last 30 rows of an image. The final test repeats the basic calls with no graphics device.
 */
#include "engine/scene/RenderTexture.h"

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

using namespace engine;

// A red band over the bottom 30 units of a transparent 200 × 100 render texture.
class RenderTextureTest : public RenderFixture {
protected:
    RenderTexture* photoWithRedBottom() {
        RenderTexture* photo = RenderTexture::create(kWidth, kHeight);
        EXPECT_NE(photo, nullptr);
        LayerColor* band = LayerColor::create(kRed, kWidth, 30);
        EXPECT_TRUE(photo->beginWithClear(0, 0, 0, 0));
        // The band belongs to no scene, so it is visited by hand. This has to happen between
        // beginWithClear and end, while the texture is the target.
        band->visit(*Renderer::getCurrent(), AffineTransform::identity());
        photo->end();
        return photo;
    }
};

TEST_F(RenderTextureTest, HoldsWhatWasDrawnUpright) {
    RenderTexture* photo = photoWithRedBottom();
    const RgbaImage image = photo->readImage();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // Row 95 of 100 is near the bottom of the image, where the band is; row 5 is near the top and
    // keeps the transparent clear colour.
    EXPECT_TRUE(colorNear(imagePixel(image, 100, kHeight - 5), kRed));
    EXPECT_TRUE(colorNear(imagePixel(image, 100, 5), kClear));
}

TEST_F(RenderTextureTest, SavesADecodableJpegAtTheGivenPath) {
    const std::string path = writableDir() + "Princess.jpg";
    ASSERT_TRUE(photoWithRedBottom()->saveToPath(path, RenderTexture::ImageFormat::Jpeg));
    const auto saved = ImageFile::load(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, kWidth);
    EXPECT_EQ(saved->height, kHeight);
    // JPEG is lossy, so colours may be off by a little; hence the tolerance of 12.
    EXPECT_TRUE(colorNear(imagePixel(*saved, 100, kHeight - 10), kRed, 12));
    // JPEG has no alpha channel, so the transparent part is expected to come out black.
    EXPECT_TRUE(colorNear(imagePixel(*saved, 100, 10), kBlack, 12));
}

TEST_F(RenderTextureTest, APhotoOfTheRunningSceneLandsBelowTheWritableFolder) {
    FileUtils::getInstance()->setWritablePath(writableDir());
    engine::Scene* scene = runScene(engine::Scene::create());
    LayerColor* top = LayerColor::create(kGreen, kWidth, kHeight / 2);
    // Green covers the upper half and red the lower, so a photo saved upside down would swap the
    // two colours checked below.
    top->setPosition(0, kHeight / 2);
    scene->addChild(LayerColor::create(kRed, kWidth, kHeight / 2));
    scene->addChild(top);
    const Size visible = Director::getInstance()->getVisibleSize();
    RenderTexture* photo =
        RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    ASSERT_TRUE(photo->capture(Director::getInstance()->getRunningScene()));
    // The leading slash doesn't make the path absolute: the file still goes into the writable
    // folder. The second save below omits the slash and reaches the same file.
    ASSERT_TRUE(photo->saveToFile("/Princess.jpg"));

    const std::string path = writableDir() + "Princess.jpg";
    const auto saved = ImageFile::load(path);
    ASSERT_TRUE(saved) << "the file is there as soon as the call returns";
    EXPECT_EQ(saved->width, visible.width);
    EXPECT_EQ(saved->height, visible.height);
    EXPECT_TRUE(colorNear(imagePixel(*saved, 100, 10), kGreen, 12)) << "upright: the top of the scene first";
    EXPECT_TRUE(colorNear(imagePixel(*saved, 100, kHeight - 10), kRed, 12));
    // No partial file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));

    // A second photo replaces the first.
    top->setColor(engine::Color3B::BLUE);
    // The same texture is captured again, so the second file must show the blue top and nothing of
    // the earlier green.
    ASSERT_TRUE(photo->capture(scene));
    ASSERT_TRUE(photo->saveToFile("Princess.jpg"));
    EXPECT_TRUE(colorNear(imagePixel(*ImageFile::load(path), 100, 10), kBlue, 12));
}

TEST_F(RenderTextureTest, SavesPngWithAlpha) {
    const std::string path = writableDir() + "photo.png";
    ASSERT_TRUE(photoWithRedBottom()->saveToPath(path, RenderTexture::ImageFormat::Png));
    const auto saved = ImageFile::load(path);
    ASSERT_TRUE(saved);
    // PNG is lossless and keeps alpha, so the transparent area must match exactly, with a
    // tolerance of 0.
    EXPECT_TRUE(colorNear(imagePixel(*saved, 100, 10), kClear, 0));
}

TEST_F(RenderTextureTest, AnUnwritablePathFailsWithALogLine) {
    // The folders in this path don't exist and saving doesn't create them. No format is passed,
    // yet the log line names JPEG.
    EXPECT_FALSE(photoWithRedBottom()->saveToPath(writableDir() + "missing/dir/Princess.jpg"));
    EXPECT_EQ(countLogged("image: cannot write JPEG"), 1);
}

TEST_F(RenderTextureTest, ItsSpriteShowsItUprightAPlainSpriteUpsideDown) {
    RenderTexture* photo = photoWithRedBottom();
    // The texture's content is upside down for an ordinary sprite, so the node's own sprite
    // carries a vertical flip to make up for it.
    EXPECT_TRUE(photo->getSprite()->isFlippedY());
    photo->setPosition(kWidth / 2, kHeight / 2);
    const RgbaImage upright = drawFrame(photo, kBlue);
    EXPECT_TRUE(colorNear(pixelAt(upright, 100, 10), kRed));
    // The part above the band is transparent, so the blue background shows through.
    EXPECT_TRUE(colorNear(pixelAt(upright, 100, 90), kBlue));

    // The photo popup flips a sprite of the texture itself to stand it upright.
    Sprite* plain = Sprite::createWithTexture(photo->getTexture());
    plain->setPosition(kWidth / 2, kHeight / 2);
    const RgbaImage turned = drawFrame(plain, kBlue);
    // Without the flip the band moves from the bottom of the screen to the top.
    EXPECT_TRUE(colorNear(pixelAt(turned, 100, 90), kRed));
    EXPECT_TRUE(colorNear(pixelAt(turned, 100, 10), kBlue));
}

TEST_F(RenderTextureTest, BeginKeepsWhatWasThereBeginWithClearDoesNot) {
    RenderTexture* photo = photoWithRedBottom();
    LayerColor* top = LayerColor::create(kGreen, kWidth, 30);
    top->setPosition(0, 70);
    ASSERT_TRUE(photo->begin());
    // The green strip covers y 70..100 and leaves the band at y 0..30 untouched, so both colours
    // survive only if begin doesn't clear.
    top->visit(*renderer_, AffineTransform::identity());
    photo->end();
    RgbaImage image = photo->readImage();
    EXPECT_TRUE(colorNear(imagePixel(image, 100, kHeight - 5), kRed));
    EXPECT_TRUE(colorNear(imagePixel(image, 100, 5), kGreen));

    // Nothing is drawn before end, so the blue read back comes from the clear alone.
    ASSERT_TRUE(photo->beginWithClear(0, 0, 1, 1));
    photo->end();
    image = photo->readImage();
    EXPECT_TRUE(colorNear(imagePixel(image, 100, kHeight - 5), kBlue));
}

TEST_F(RenderTextureTest, DrawingIntoItMidFrameLeavesTheFrameAlone) {
    RenderTexture* photo = RenderTexture::create(50, 50);
    LayerColor* screen = LayerColor::create(kGreen);
    renderer_->beginFrame(kBlack);
    screen->visit(*renderer_, AffineTransform::identity());
    // Switches target while the screen's frame is open. The green visited just before must still
    // reach the screen and not the photo, and end must hand drawing back so that endFrame
    // completes the frame.
    ASSERT_TRUE(photo->beginWithClear(1, 0, 0, 1));
    photo->end();
    renderer_->endFrame();
    EXPECT_TRUE(colorNear(pixelAt(device_->readPixels(), 100, 50), kGreen));
    EXPECT_TRUE(colorNear(imagePixel(photo->readImage(), 25, 25), kRed));
}

TEST_F(RenderTextureTest, BadSizesAreRefused) {
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    // One zero side is enough for create to refuse and return null.
    EXPECT_TRUE(logged("texture: bad render target size 0x10"));
}

class RenderTextureWithoutDeviceTest : public RenderTextureTest {
protected:
    // Makes the fixture run with no graphics device, so the texture exists only as a node with a
    // size.
    [[nodiscard]] bool withDevice() const override { return false; }
};

TEST_F(RenderTextureWithoutDeviceTest, KeepsItsSizeButDrawsAndSavesNothing) {
    RenderTexture* photo = RenderTexture::create(30, 20);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), Size(30, 20));
    EXPECT_FALSE(photo->begin());
    // Called although begin failed, so the test also covers an end with no successful begin before
    // it.
    photo->end();
    FileUtils::getInstance()->setWritablePath(writableDir());
    EXPECT_FALSE(photo->saveToFile("/Princess.jpg"));
    // A failed save must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(writableDir() + "Princess.jpg"));
}
