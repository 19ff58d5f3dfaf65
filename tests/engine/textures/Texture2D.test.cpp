#include "engine/textures/Texture2D.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/formats/SheetBands.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/PngReader.h"

using namespace engine;

using Texture2DTest = RenderFixture;

namespace {

// Noise no row of which repeats, fully opaque in its left half.
RgbaImage halfOpaqueNoise(int width, int height) {
    RgbaImage image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t index = 0; index < image.pixels.size(); ++index) {
        const bool opaqueHalf = static_cast<int>((index / 4) % static_cast<std::size_t>(width)) < width / 2;
        image.pixels[index] =
            index % 4 == 3 && opaqueHalf ? 255 : static_cast<uint8_t>((index * 2654435761u) >> 24);
    }
    return image;
}

}  // namespace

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

// A picture large enough to be cut into bands (its rows read from memory or in strips from its file)
// makes one band at a time, and its frames, each inside a band, draw exactly as from the whole picture.
TEST_F(Texture2DTest, APictureCutInBandsDrawsAsIfWhole) {
    constexpr int kWide = 2048, kHigh = 1700;
    const int bandRows = SheetBands::rowsPerBand(kWide);
    ASSERT_EQ(SheetBands::bandCount(kWide, kHigh), 2);
    const RgbaImage image = halfOpaqueNoise(kWide, kHigh);
    const std::string path = writableDir() + "banded.png";
    ASSERT_TRUE(ImageFile::savePng(image, path));

    const RefPtr<Texture2D> whole(Texture2D::createWithImage(image));
    const RefPtr<Texture2D> inRows(Texture2D::createForRows(image, "", OpaqueSpans(image)));
    ASSERT_TRUE(whole && inRows);
    EXPECT_FALSE(whole->isCutInBands());
    ASSERT_TRUE(inRows->isCutInBands());
    EXPECT_EQ(Texture2D::bytesMadeForRows(kWide, kHigh), 0u) << "nothing made before the first rows";
    EXPECT_EQ(inRows->getBytesToMakeNext(), std::size_t{kWide} * static_cast<std::size_t>(bandRows) * 4);
    EXPECT_EQ(inRows->uploadRows(image, kHigh), kHigh - bandRows) << "one band a call";
    EXPECT_EQ(inRows->getBytesToMakeNext(),
              std::size_t{kWide} * static_cast<std::size_t>(kHigh - bandRows) * 4);
    EXPECT_EQ(inRows->uploadRows(image, kHigh), 0);
    EXPECT_EQ(inRows->getBytesToMakeNext(), 0u);
    const RefPtr<Texture2D> inStrips(Texture2D::createWithFile(path, TextureKey{}));
    ASSERT_TRUE(inStrips && inStrips->isCutInBands());
    EXPECT_EQ(inStrips->getRowsToUpload(), 0);

    // The first band's top, its last row as the ring below a frame, the next band's first row as the ring
    // above one; turned and scaled too, as the game shows pieces.
    for (const Rect& source :
         {Rect(100, 0, 200, 100), Rect(500, static_cast<float>(bandRows) - 101, 200, 100),
          Rect(900, static_cast<float>(bandRows) + 1, 200, 100)}) {
        SCOPED_TRACE(source.getMinY());
        for (const float turn : {0.f, 30.f}) {
            Sprite* fromWhole = Sprite::createWithTexture(whole.get(), source);
            for (Texture2D* banded : {inRows.get(), inStrips.get()}) {
                Sprite* fromBands = Sprite::createWithTexture(banded, source);
                for (Sprite* sprite : {fromWhole, fromBands}) {
                    sprite->setPosition(Vec2(kWidth / 2.f, kHeight / 2.f));
                    sprite->setRotation(turn);
                    sprite->setScale(turn == 0.f ? 1.f : 0.7f);
                }
                const std::vector<uint8_t> fromCut = drawFrame(fromBands).pixels;
                const std::vector<uint8_t> unbanded = drawFrame(fromWhole).pixels;
                ASSERT_EQ(fromCut.size(), unbanded.size());
                // Sampled 1:1 the same bytes; turned, a band's own texture coordinates round a few
                // samples one level apart.
                const int tolerance = turn == 0.f ? 0 : 1;
                int worst = 0;
                for (std::size_t at = 0; at < fromCut.size(); ++at)
                    worst = std::max(worst, std::abs(fromCut[at] - unbanded[at]));
                EXPECT_LE(worst, tolerance) << turn;
            }
        }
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

// A large plain PNG goes from its file to its texture in strips of rows: it draws, and is opaque, exactly
// where the same picture read whole is; broken in its rows, it loads as a whole read would.
TEST_F(Texture2DTest, ALargeFileReadInStripsIsThePictureReadWhole) {
    constexpr int kWide = 1600, kHigh = 1400;  // large enough to go in strips
    const RgbaImage image = halfOpaqueNoise(kWide, kHigh);
    const std::string path = writableDir() + "large.png";
    ASSERT_TRUE(ImageFile::savePng(image, path));
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ImageFile::readBytes(path, UINT64_MAX, bytes, error));
    ASSERT_TRUE(PngReader(bytes).isOpen()) << "the file is of the kind read in strips";
    ASSERT_TRUE(Texture2D::takesRowsInBands()) << "GL takes strips";

    const RefPtr<Texture2D> inStrips(Texture2D::createWithFile(path, TextureKey{}));
    const RefPtr<Texture2D> whole(Texture2D::createWithImage(*ImageFile::load(path)));
    ASSERT_TRUE(inStrips && whole);
    EXPECT_EQ(inStrips->getRowsToUpload(), 0);
    for (const Rect& source : {Rect(0, 0, 200, 100), Rect(700, 650, 200, 100), Rect(1400, 1300, 200, 100)}) {
        SCOPED_TRACE(source.getMinX());
        EXPECT_EQ(inStrips->isOpaque(source), whole->isOpaque(source));
        Sprite* fromStrips = Sprite::createWithTexture(inStrips.get(), source);
        Sprite* fromWhole = Sprite::createWithTexture(whole.get(), source);
        for (Sprite* sprite : {fromStrips, fromWhole})
            sprite->setPosition(Vec2(kWidth / 2.f, kHeight / 2.f));
        EXPECT_EQ(drawFrame(fromStrips).pixels, drawFrame(fromWhole).pixels);
    }

    bytes.resize(bytes.size() / 2);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const bool wholeLoads = ImageFile::load(path).has_value();
    const RefPtr<Texture2D> broken(Texture2D::createWithFile(path, TextureKey{}));
    EXPECT_EQ(broken != nullptr, wholeLoads);
}
