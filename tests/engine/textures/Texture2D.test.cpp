#include "engine/textures/Texture2D.h"

#include "engine/render/RenderFixture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

using Texture2DTest = RenderFixture;

// A picture uploaded in row bands draws exactly as the same picture uploaded whole.
TEST_F(Texture2DTest, APictureUploadedInBandsDrawsAsIfWhole) {
    constexpr int kSide = 300;
    constexpr int kBand = 70;  // the last band is shorter
    RgbaImage image{kSide, kSide, std::vector<uint8_t>(std::size_t{kSide} * kSide * 4)};
    for (std::size_t index = 0; index < image.pixels.size(); ++index)
        image.pixels[index] = static_cast<uint8_t>((index * 2654435761u) >> 24);  // no row repeats
    const RefPtr<Texture2D> whole(Texture2D::createWithImage(image));
    const RefPtr<Texture2D> banded(Texture2D::createForRows(image, "", OpaqueSpans(image)));
    ASSERT_TRUE(whole && banded);
    EXPECT_EQ(banded->getRowsToUpload(), kSide) << "nothing up before the first band";
    int left = kSide;
    while (left > 0) {
        const int before = left;
        left = banded->uploadRows(image, kBand);
        ASSERT_EQ(left, std::max(before - kBand, 0));
    }
    EXPECT_EQ(banded->uploadRows(image, kBand), 0) << "a whole picture takes no more rows";
    for (const Rect& source : {Rect(0, 0, 200, 100), Rect(50, 100, 200, 100), Rect(100, 200, 200, 100)}) {
        SCOPED_TRACE(source.getMinY());
        Sprite* fromWhole = Sprite::createWithTexture(whole.get(), source);
        Sprite* fromBands = Sprite::createWithTexture(banded.get(), source);
        for (Sprite* sprite : {fromWhole, fromBands})
            sprite->setPosition(Vec2(kWidth / 2.f, kHeight / 2.f));
        EXPECT_EQ(drawFrame(fromBands).pixels, drawFrame(fromWhole).pixels);
    }
}

// The device closing between bands leaves the texture size-only with nothing more to upload (an upload
// waiting for rows that can never go up would never end).
TEST_F(Texture2DTest, ADeviceClosedBetweenBandsEndsTheUpload) {
    const RgbaImage image{20, 30, std::vector<uint8_t>(20 * 30 * 4, 200)};
    const RefPtr<Texture2D> texture(Texture2D::createForRows(image, "", OpaqueSpans(image)));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->uploadRows(image, 10), 20);
    Texture2D::releaseAllDeviceTextures();
    EXPECT_EQ(texture->uploadRows(image, 10), 0);
    EXPECT_EQ(texture->getRowsToUpload(), 0);
    EXPECT_EQ(texture->getContentSize(), Size(20, 30));
}
