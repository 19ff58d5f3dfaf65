#include "engine/textures/TexturePreloader.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/render/RenderFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/PngReader.h"
#include "engine/textures/Texture2D.h"

using namespace engine;

namespace {

const TextureKey kPackKey{{0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u}};
const TextureKey kOtherKey{{1u, 2u, 3u, 4u}};

}  // namespace

class TexturePreloaderTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        useKey(kPackKey);
    }

    static TextureCache& cache() { return *TextureCache::getInstance(); }

    static void useKey(const TextureKey& key) {
        for (int i = 0; i < 4; ++i)
            cache().setTextureKey(i, key.parts[static_cast<std::size_t>(i)]);
    }

    // A ".pvr.ccz" file of a 6 × 4 picture enciphered with `key`.
    std::string writeEnciphered(const std::string& name, const TextureKey& key) const {
        const RgbaImage image{6, 4, std::vector<uint8_t>(6 * 4 * 4, 90)};
        const std::vector<uint8_t> bytes = EncipheredImage::encode(image, key);
        std::ofstream(writableDir() + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return name;
    }

    // Runs frames until the workers' pictures are uploaded (texture memory reaches `bytes`), as the
    // frames of a loading screen would; gives up after a few seconds of waiting.
    void framesUntilUploaded(std::size_t bytes) {
        for (int frame = 0; frame < 2000 && Texture2D::getBytesAlive() < bytes; ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_GE(Texture2D::getBytesAlive(), bytes) << "the workers never finished";
    }
};

TEST_F(TexturePreloaderTest, TheCacheTakesWhatItWouldHaveLoaded) {
    struct Case {
        const char* name;
        int workers;
        bool framesFirst;  // the workers' results come back through frames before the tick asks
    };
    const Case cases[] = {
        {"no workers: decoded when the cache asks", 0, false},
        {"asked before any frame: waits for the workers", 2, false},
        {"uploaded in the frames before", 2, true},
    };
    const std::string png = writeQuartersPng();
    const std::string enciphered = writeEnciphered("sheet.pvr.ccz", kPackKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache().removeAllTextures();
        AutoreleasePool::getInstance().drain();
        const std::size_t before = Texture2D::getBytesAlive();
        TexturePreloader preloader(c.workers);
        preloader.preload(png, kPackKey);
        preloader.preload(enciphered, kPackKey);
        preloader.preload(png, kPackKey);  // queued once
        EXPECT_EQ(preloader.getPendingCount(), 2u);
        if (c.framesFirst) {
            framesUntilUploaded(before + (40 * 40 + 6 * 4) * 4);
            EXPECT_EQ(cache().getTextureCount(), 0u) << "nothing reaches the cache before its tick";
        }
        const int linesBefore = countLogged("texture");
        Texture2D* picture = cache().addImage(png);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(cache().addImage(enciphered), nullptr);
        EXPECT_EQ(preloader.getPendingCount(), 0u) << "both taken from the preloader";
        EXPECT_EQ(countLogged("texture"), linesBefore);
        AutoreleasePool::getInstance().drain();
        EXPECT_EQ(picture->getContentSize(), Size(40, 40));
        EXPECT_EQ(picture->getFileName(), png);
        EXPECT_NE(picture->getSdlTexture(), nullptr);
        EXPECT_EQ(cache().getTextureForKey(enciphered)->getContentSize(), Size(6, 4));
        EXPECT_EQ(cache().addImage(png), picture) << "the cache loads it no second time";
    }
}

// The worker finds where the picture is opaque; the texture the cache takes knows it.
TEST_F(TexturePreloaderTest, OpaqueSpansComeWithThePicture) {
    constexpr int kSide = 64;
    const std::string half = writePng("half.png", kSide, kSide, [](int, int row) {
        return Color4B(10, 20, 30, row < kSide / 2 ? 255 : 128);
    });
    TexturePreloader preloader(1);
    preloader.preload(half, kPackKey);
    framesUntilUploaded(Texture2D::getBytesAlive() + std::size_t{kSide} * kSide * 4);
    Texture2D* texture = cache().addImage(half);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isOpaque(Rect(0, 0, kSide, kSide / 2 - 2)));
    EXPECT_FALSE(texture->isOpaque(Rect(0, kSide / 2 - 2, kSide, 4)));
}

// A picture too large for one frame's share is made in one frame and copied after; the cache asking in
// between gets it whole.
TEST_F(TexturePreloaderTest, APicturePartlyUpIsFinishedWhenTheCacheAsks) {
    constexpr int kSide = 1800;  // over 12 MiB: making it takes a frame's whole share
    const std::string large = writePng("large.png", kSide, kSide, [](int column, int row) {
        return Color4B(static_cast<uint8_t>(row), static_cast<uint8_t>(row >> 8),
                       static_cast<uint8_t>(column), 255);
    });
    const RefPtr<Texture2D> whole(Texture2D::createWithFile(writableDir() + large, kPackKey));
    TexturePreloader preloader(1);
    preloader.preload(large, kPackKey);
    // Texture memory counts from the frame that makes the texture, before its rows are copied.
    framesUntilUploaded(Texture2D::getBytesAlive() + std::size_t{kSide} * kSide * 4);
    Texture2D* taken = cache().addImage(large);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->getRowsToUpload(), 0);
    const Rect bottom(kSide - kWidth, kSide - kHeight, kWidth, kHeight);
    Sprite* fromWhole = Sprite::createWithTexture(whole.get(), bottom);
    Sprite* fromPreloader = Sprite::createWithTexture(taken, bottom);
    for (Sprite* sprite : {fromWhole, fromPreloader})
        sprite->setPosition(Vec2(kWidth / 2.f, kHeight / 2.f));
    EXPECT_EQ(drawFrame(fromPreloader).pixels, drawFrame(fromWhole).pixels);
}

// Large enough to go in strips; noise, so that its file is large too, with an opaque left half.
class TexturePreloaderStripsTest : public TexturePreloaderTest {
protected:
    static constexpr int kWide = 1600;
    static constexpr int kHigh = 1400;
    static constexpr std::size_t kPictureBytes = std::size_t{kWide} * kHigh * 4;

    std::string writeLargeNoise(const std::string& name) const {
        RgbaImage image{kWide, kHigh, std::vector<uint8_t>(kPictureBytes)};
        for (std::size_t index = 0; index < image.pixels.size(); ++index) {
            const bool opaqueHalf = (index / 4) % kWide < kWide / 2;
            image.pixels[index] =
                index % 4 == 3 && opaqueHalf ? 255 : static_cast<uint8_t>((index * 2654435761u) >> 24);
        }
        EXPECT_TRUE(ImageFile::savePng(image, writableDir() + name));
        return name;
    }

    // Draws the same parts of both and compares them, pixels and opaque spans.
    void expectSamePicture(Texture2D* taken, Texture2D* whole) {
        EXPECT_EQ(taken->getContentSize(), whole->getContentSize());
        const Rect parts[] = {Rect(0, 0, 200, 100), Rect(700, 650, 200, 100), Rect(1400, 1300, 200, 100)};
        for (const Rect& source : parts) {
            SCOPED_TRACE(source.getMinX());
            EXPECT_EQ(taken->isOpaque(source), whole->isOpaque(source));
            Sprite* fromTaken = Sprite::createWithTexture(taken, source);
            Sprite* fromWhole = Sprite::createWithTexture(whole, source);
            for (Sprite* sprite : {fromTaken, fromWhole})
                sprite->setPosition(Vec2(kWidth / 2.f, kHeight / 2.f));
            EXPECT_EQ(drawFrame(fromTaken).pixels, drawFrame(fromWhole).pixels);
        }
    }
};

// The worker hands the rows over a few strips at a time, so the whole picture never waits beside its
// texture; the cache still gets it whole at once, whether the frames before moved it up or not.
TEST_F(TexturePreloaderStripsTest, ALargeSheetComesInStripsAndIsThePictureReadWhole) {
    const std::string large = writeLargeNoise("large.png");
    ASSERT_TRUE(PngReader::isWorthStrips(writableDir() + large, ImageFile::limits()));
    const RefPtr<Texture2D> whole(Texture2D::createWithImage(*ImageFile::load(writableDir() + large)));
    for (const bool framesFirst : {false, true}) {
        SCOPED_TRACE(framesFirst ? "uploaded in the frames before" : "asked while the worker reads");
        cache().removeAllTextures();
        AutoreleasePool::getInstance().drain();
        TexturePreloader preloader(1);
        preloader.preload(large, kPackKey);
        if (framesFirst)
            framesUntilUploaded(Texture2D::getBytesAlive() + kPictureBytes);
        // No frame runs: the first strips wait, and the worker waits for the cache to take them.
        for (int wait = 0; wait < 2000 && preloader.getMostBytesWaiting() == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const int linesBefore = countLogged("texture");
        Texture2D* taken = cache().addImage(large);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->getRowsToUpload(), 0);
        EXPECT_EQ(countLogged("texture"), linesBefore);
        EXPECT_GT(preloader.getMostBytesWaiting(), 0u);
        EXPECT_LE(preloader.getMostBytesWaiting(), 2 * PngReader::kStripBytes);
        expectSamePicture(taken, whole.get());
    }
}

// Broken in its rows, the picture is left to the cache, which fails with its one line as a whole read.
TEST_F(TexturePreloaderStripsTest, ASheetBrokenInItsRowsEndsAsTheWholeReadEnds) {
    const std::string broken = writeLargeNoise("broken.png");
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ImageFile::readBytes(writableDir() + broken, UINT64_MAX, bytes, error));
    bytes.resize(bytes.size() / 2);
    writeFile(broken, std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(PngReader::isWorthStrips(writableDir() + broken, ImageFile::limits()));
    EXPECT_FALSE(ImageFile::read(writableDir() + broken, ImageFile::limits(), error)) << "whole: nothing";

    TexturePreloader preloader(1);
    preloader.preload(broken, kPackKey);
    frames(3);
    const int linesBefore = countLogged(broken);
    EXPECT_EQ(cache().addImage(broken), nullptr);
    EXPECT_EQ(countLogged(broken), linesBefore + 1);
    EXPECT_EQ(preloader.getPendingCount(), 0u);
}

// A worker waiting for room to hand its next strip over stops when the preloader goes away.
TEST_F(TexturePreloaderStripsTest, GoingAwayWhileStripsWaitStopsCleanly) {
    const std::string large = writeLargeNoise("large.png");
    {
        TexturePreloader preloader(1);
        preloader.preload(large, kPackKey);
        for (int wait = 0; wait < 2000 && preloader.getMostBytesWaiting() < 2 * PngReader::kStripBytes;
             ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_GT(preloader.getMostBytesWaiting(), PngReader::kStripBytes)
            << "the worker is waiting for room";
    }
    frames(3);
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

// The software renderer's canvas is the picture, so there it is decoded whole.
class TexturePreloaderSoftwareTest : public TexturePreloaderStripsTest {
protected:
    [[nodiscard]] const char* renderDriver() const override { return "software"; }
};

TEST_F(TexturePreloaderSoftwareTest, TheSoftwareRendererTakesTheWholeDecode) {
    const std::string large = writeLargeNoise("large.png");
    const RefPtr<Texture2D> whole(Texture2D::createWithImage(*ImageFile::load(writableDir() + large)));
    TexturePreloader preloader(1);
    preloader.preload(large, kPackKey);
    Texture2D* taken = cache().addImage(large);
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken->getSoftwareCanvas(), nullptr);
    EXPECT_EQ(preloader.getMostBytesWaiting(), kPictureBytes);
    expectSamePicture(taken, whole.get());
}

TEST_F(TexturePreloaderTest, FilesThatDoNotDecodeAreLeftToTheCacheAndItsLog) {
    struct Case {
        const char* name;
        const char* file;
        const char* content;  // null: write an enciphered picture instead
        TextureKey preloadKey;
        bool loads;  // by the cache itself
    };
    const Case cases[] = {
        {"missing", "missing.jpg", "", kPackKey, false},
        {"not a picture", "broken.png", "this is not a png", kPackKey, false},
        {"broken enciphered", "broken.pvr.ccz", "garbage", kPackKey, false},
        {"queued with another key than the cache's", "sheet.pvr.ccz", nullptr, kOtherKey, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.content)
            writeEnciphered(c.file, kPackKey);
        else if (*c.content)
            writeFile(c.file, c.content);
        const int linesBefore = countLogged(c.file);
        TexturePreloader preloader(2);
        preloader.preload(c.file, c.preloadKey);
        Texture2D* texture = cache().addImage(c.file);
        if (!c.loads) {
            EXPECT_EQ(texture, nullptr);
            EXPECT_EQ(countLogged(c.file), linesBefore + 1) << "the cache's one line, as ever";
        } else {
            ASSERT_NE(texture, nullptr) << "loaded again with the cache's own key";
            EXPECT_EQ(texture->getContentSize(), Size(6, 4));
        }
        EXPECT_EQ(preloader.getPendingCount(), 0u);
    }
}

TEST_F(TexturePreloaderTest, GoingAwayWithWorkLeftStopsCleanly) {
    std::vector<std::string> files;
    for (int index = 0; index < 24; ++index)
        files.push_back(writeQuartersPng("picture" + std::to_string(index) + ".png"));
    {
        TexturePreloader preloader(3);
        for (const std::string& file : files)
            preloader.preload(file, kPackKey);
        frames(1);
    }
    // Uploads the workers posted before the end find nothing to do.
    frames(3);
    EXPECT_EQ(cache().getTextureCount(), 0u);
}
