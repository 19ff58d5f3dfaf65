/*
 * Puts small picture files through the shared texture cache and checks what comes back, which key
 * it is filed under and what a failed load logs. A request by bare file name or by full path ends
 * at the same entry, so repeated loads give the same texture. References decide how long a texture
 * lives: the cache, the autorelease pool and sprites can each hold one, so the unused-texture test
 * drains the pool before it asks the cache to clean up. Enciphered files need their key set in the
 * cache before the load.
 */
#include "engine/textures/TextureCache.h"

#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

class TextureCacheTest : public RenderFixture {
protected:
    TextureCache& cache() { return *TextureCache::getInstance(); }

    // The pool holds one reference to each new texture until the frame ends.
    static void endOfFrame() { AutoreleasePool::getInstance().drain(); }

    // A ".pvr.ccz" file of a 3 × 2 picture enciphered with `key`.
    std::string writeEnciphered(const std::string& name, const TextureKey& key) {
        // 3 * 2 * 4 = 24 bytes, one for each channel of each pixel.
        RgbaImage image{3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
        const std::vector<uint8_t> bytes = EncipheredImage::encode(image, key);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller can load it.
        std::ofstream(writableDir() + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return name;
    }

    // Four different parts, so a part that lands in the wrong slot gives a different key.
    static TextureKey testKey() { return TextureKey{{0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u}}; }

    // The cache takes its key one part at a time, so all four are set and nothing of an earlier
    // key remains.
    void useKey(const TextureKey& key) {
        for (int i = 0; i < 4; ++i)
            cache().setTextureKey(i, key.parts[static_cast<std::size_t>(i)]);
    }
};

TEST_F(TextureCacheTest, LoadsOnceAndKeysByFullPath) {
    const std::string file = writeQuartersPng();
    Texture2D* texture = cache().addImage(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache().addImage(file), texture);
    EXPECT_EQ(cache().addImage(writableDir() + file), texture);  // the same full path
    EXPECT_EQ(cache().getTextureForKey(file), texture);
    EXPECT_EQ(cache().getTextureCount(), 1u);
    EXPECT_EQ(texture->getPath(), writableDir() + file);
    EXPECT_EQ(texture->getFileName(), file);
    EXPECT_EQ(texture->getPixelsWidth(), 40);
    EXPECT_EQ(texture->getContentSize(), Size(40, 40));
    EXPECT_NE(texture->getSdlTexture(), nullptr);
}

// JPEG does not keep exact pixel values, so only the size is compared.
TEST_F(TextureCacheTest, JpegPicturesLoadToo) {
    const RgbaImage image{8, 4, std::vector<uint8_t>(8 * 4 * 4, 255)};
    ASSERT_TRUE(ImageFile::saveJpeg(image, writableDir() + "white.jpg", 90));
    Texture2D* texture = cache().addImage("white.jpg");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWidth(), 8);
    EXPECT_EQ(texture->getPixelsHeight(), 4);
}

// One row of the table; `file` is also the text looked for in the log, so the failure line has to
// contain the name.
struct BadFileCase {
    const char* name;
    const char* file;
    const char* content;  // null: do not write the file
};

// Names the case in test listings.
inline void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class TextureCacheBadFileTest : public TextureCacheTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(TextureCacheBadFileTest, GivesNullAndOneLogLine) {
    const BadFileCase& c = GetParam();
    // An empty string is not null, so the "EmptyFile" row does write a file, one of zero bytes.
    if (c.content)
        writeFile(c.file, c.content);
    EXPECT_EQ(cache().addImage(c.file), nullptr);
    EXPECT_EQ(countLogged(c.file), 1);
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

// GoogleTest accepts only letters, digits and underscores in these generated names, hence no
// spaces in them.
INSTANTIATE_TEST_SUITE_P(BadFiles, TextureCacheBadFileTest,
                         ::testing::Values(BadFileCase{"Missing", "missing.png", nullptr},
                                           BadFileCase{"NotAPicture", "broken.png", "this is not a png"},
                                           BadFileCase{"EmptyFile", "empty.jpg", ""},
                                           BadFileCase{"BrokenEnciphered", "broken.pvr.ccz", "garbage"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(TextureCacheTest, ANameNotFoundIsNotLoadedAsAnEmptyPath) {
    // The file utilities answer "" for a name they cannot find, and have logged that already.
    cache().setPathResolver([](const std::string&) { return std::string(); });
    EXPECT_EQ(cache().addImage("Home/nowhere.png"), nullptr);
    EXPECT_FALSE(logged("image: cannot load"));
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

// The sprite holds "shown.png", while "idle.png" is left with the cache's reference alone once the
// pool is drained. Dropping the sprite then makes the first one unused too.
TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesInUse) {
    Sprite* shown = Sprite::create(writeQuartersPng("shown.png"));
    RefPtr<Sprite> keep(shown);
    cache().addImage(writeQuartersPng("idle.png"));
    // Without this the pool's reference would still make "idle.png" count as in use.
    endOfFrame();
    cache().removeUnusedTextures();
    EXPECT_NE(cache().getTextureForKey("shown.png"), nullptr);
    EXPECT_EQ(cache().getTextureForKey("idle.png"), nullptr);
    keep.reset();
    endOfFrame();
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovedTexturesStayAliveForTheirSprites) {
    Sprite* sprite = Sprite::create(writeQuartersPng());
    RefPtr<Sprite> keep(sprite);
    Texture2D* texture = sprite->getTexture();
    cache().removeTexture(texture);
    EXPECT_EQ(cache().getTextureForKey("quarters.png"), nullptr);
    // The sprite still holds the old texture, so its address cannot be given to the newly loaded
    // one and the pointer comparison below is sound.
    EXPECT_EQ(sprite->getTexture()->getPixelsWidth(), 40);
    // Loading again makes a new texture.
    EXPECT_NE(cache().addImage("quarters.png"), texture);
    cache().removeTextureForKey("quarters.png");
    cache().removeTextureForKey("never-loaded.png");
    EXPECT_EQ(cache().getTextureCount(), 0u);
}

// Only index 2 is in range: the parts end as 0, 0, 7, 0, and the indexes 4 and -1 log one line
// each.
TEST_F(TextureCacheTest, KeyPartsOutsideZeroToThreeAreRefused) {
    cache().setTextureKey(2, 7u);
    cache().setTextureKey(4, 9u);
    cache().setTextureKey(-1, 9u);
    EXPECT_EQ(cache().getTextureKey().parts, (std::array<uint32_t, 4>{0u, 0u, 7u, 0u}));
    EXPECT_EQ(countLogged("texture: key part index"), 2);
}

TEST_F(TextureCacheTest, EncipheredTexturesLoadWithTheRightKey) {
    useKey(testKey());
    Texture2D* texture = cache().addImage(writeEnciphered("sheet.pvr.ccz", testKey()));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWidth(), 3);
    EXPECT_EQ(texture->getPixelsHeight(), 2);
    EXPECT_NE(texture->getSdlTexture(), nullptr);
}

// The file is sound and only the key differs, so the null and the log line come from deciphering.
TEST_F(TextureCacheTest, EncipheredTexturesRefuseTheWrongKey) {
    useKey(TextureKey{{1u, 2u, 3u, 4u}});
    EXPECT_EQ(cache().addImage(writeEnciphered("sheet.pvr.ccz", testKey())), nullptr);
    EXPECT_EQ(countLogged("texture: cannot decipher"), 1);
}

// With no device (pure logic runs) textures keep their sizes so layout still works.
class TextureCacheWithoutDeviceTest : public TextureCacheTest {
protected:
    [[nodiscard]] bool withDevice() const override { return false; }
};

// The file is still read for its 40 × 40 size; only the SDL texture is absent.
TEST_F(TextureCacheWithoutDeviceTest, TexturesAreSizeOnly) {
    Texture2D* texture = cache().addImage(writeQuartersPng());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getSdlTexture(), nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(40, 40));
    EXPECT_EQ(Sprite::create("quarters.png")->getContentSize(), Size(40, 40));
}
