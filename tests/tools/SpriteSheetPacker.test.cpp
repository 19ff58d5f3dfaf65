// The generator's sheet packer: trimmed frames in a texture no larger than they need, read back through
// the engine's sprite-frame cache and drawn where the whole picture would have put them.
#include "SpriteSheetPacker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "OutputFolder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/formats/SheetBands.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "tools/TemporaryFolderTest.h"

namespace {

using assetgen::SpriteSheetPacker;
using assetgen::Trimming;

constexpr int kPadding = 2;

// A clear picture of `width` × `height` with an opaque block covering columns [left, right) and rows
// [top, bottom) (y down).
engine::RgbaImage pictureWithBlock(int width, int height, int left, int top, int right, int bottom) {
    engine::RgbaImage image{width, height,
                            std::vector<uint8_t>(static_cast<std::size_t>(width * height) * 4)};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4;
            std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(at), 4, uint8_t{200});
        }
    }
    return image;
}

bool isClear(const engine::RgbaImage& image, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
        4;
    return std::all_of(image.pixels.begin() + static_cast<std::ptrdiff_t>(at),
                       image.pixels.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       [](uint8_t b) { return b == 0; });
}

const SpriteSheetPacker::Placement& placementOf(const SpriteSheetPacker::Sheet& sheet,
                                                const std::string& name) {
    const auto found = std::find_if(sheet.frames.begin(), sheet.frames.end(),
                                    [&](const SpriteSheetPacker::Placement& p) { return p.name == name; });
    EXPECT_NE(found, sheet.frames.end()) << name;
    return *found;
}

TEST(SpriteSheetPacker, TrimsOnlyFullyClearBordersAndRemembersWhereThePictureWas) {
    struct Case {
        const char* name;
        engine::RgbaImage picture;
        Trimming trimming;
        int width, height, trimmedLeft, trimmedTop;
    };
    const Case cases[] = {
        {"block inside", pictureWithBlock(20, 16, 3, 5, 9, 12), Trimming::ClearBorders, 6, 7, 3, 5},
        {"block on the edges", pictureWithBlock(20, 16, 0, 0, 20, 16), Trimming::ClearBorders, 20, 16, 0, 0},
        {"wholly clear", pictureWithBlock(12, 10, 0, 0, 0, 0), Trimming::ClearBorders, 12, 10, 0, 0},
        {"not trimmed", pictureWithBlock(20, 16, 3, 5, 9, 12), Trimming::None, 20, 16, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteSheetPacker packer(kPadding, 256, c.trimming);
        packer.add("f.png", c.picture);
        const std::optional<SpriteSheetPacker::Sheet> sheet = packer.pack();
        ASSERT_TRUE(sheet);
        const SpriteSheetPacker::Placement& p = placementOf(*sheet, "f.png");
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.trimmedLeft, c.trimmedLeft);
        EXPECT_EQ(p.trimmedTop, c.trimmedTop);
        EXPECT_EQ(p.sourceWidth, c.picture.width);
        EXPECT_EQ(p.sourceHeight, c.picture.height);
        // One frame: the texture is the frame and its padding all round, no power of two.
        EXPECT_EQ(sheet->texture.width, c.width + 2 * kPadding);
        EXPECT_EQ(sheet->texture.height, c.height + 2 * kPadding);
    }
}

TEST(SpriteSheetPacker, FramesStayApartInsideATextureTheirAreaNearlyFills) {
    SpriteSheetPacker packer(kPadding, 1024);
    int area = 0;
    for (int i = 0; i < 24; ++i) {
        const int width = 30 + (i * 37) % 90, height = 20 + (i * 53) % 110;
        packer.add("f" + std::to_string(i), pictureWithBlock(width, height, 0, 0, width, height));
        area += (width + kPadding) * (height + kPadding);
    }
    const std::optional<SpriteSheetPacker::Sheet> sheet = packer.pack();
    ASSERT_TRUE(sheet);
    EXPECT_LT(sheet->texture.width * sheet->texture.height, area * 5 / 4);
    const engine::RgbaImage& texture = sheet->texture;
    for (const SpriteSheetPacker::Placement& p : sheet->frames) {
        SCOPED_TRACE(p.name);
        EXPECT_GE(p.x, kPadding);
        EXPECT_GE(p.y, kPadding);
        EXPECT_LE(p.x + p.width + kPadding, texture.width);
        EXPECT_LE(p.y + p.height + kPadding, texture.height);
        // The ring of pixels round each frame is clear, so no neighbour bleeds into it when filtered.
        for (int x = p.x - 1; x <= p.x + p.width; ++x)
            EXPECT_TRUE(isClear(texture, x, p.y - 1) && isClear(texture, x, p.y + p.height)) << x;
        for (int y = p.y - 1; y <= p.y + p.height; ++y)
            EXPECT_TRUE(isClear(texture, p.x - 1, y) && isClear(texture, p.x + p.width, y)) << y;
    }
}

// A sheet the loader cuts into bands of rows has every frame, and the ring filtering reads round it,
// inside one band, and costs little more area for it.
TEST(SpriteSheetPacker, NoFrameOfASheetCutInBandsCrossesABand) {
    SpriteSheetPacker packer(kPadding, 4096);
    int area = 0;
    for (int i = 0; i < 28; ++i) {
        const int width = 300 + (i * 137) % 300, height = 250 + (i * 211) % 450;
        packer.add("f" + std::to_string(i), pictureWithBlock(width, height, 0, 0, width, height));
        area += (width + kPadding) * (height + kPadding);
    }
    const std::optional<SpriteSheetPacker::Sheet> sheet = packer.pack();
    ASSERT_TRUE(sheet);
    const int width = sheet->texture.width;
    ASSERT_GT(engine::SheetBands::bandCount(width, sheet->texture.height), 1) << "large enough for bands";
    EXPECT_LT(sheet->texture.width * sheet->texture.height, area * 5 / 4);
    for (const SpriteSheetPacker::Placement& p : sheet->frames) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(engine::SheetBands::inOneBand(width, p.y - 1, p.y + p.height)) << p.y << "+" << p.height;
    }
}

TEST(SpriteSheetPacker, RefusesFramesLargerThanTheLargestTexture) {
    SpriteSheetPacker packer(kPadding, 64);
    packer.add("wide", pictureWithBlock(63, 10, 0, 0, 63, 10));
    EXPECT_FALSE(packer.pack());
    EXPECT_FALSE(SpriteSheetPacker(kPadding, 64).pack());
}

class SpriteSheetPackerFiles : public TemporaryFolderTest {};

TEST_F(SpriteSheetPackerFiles, ATrimmedFrameIsDrawnWhereTheWholePictureWouldHavePutIt) {
    // An odd number of clear columns on each side, so the written offset is a half pixel.
    SpriteSheetPacker packer(kPadding, 256);
    packer.add("odd.png", pictureWithBlock(21, 16, 3, 5, 9, 12));
    assetgen::OutputFolder output(folder_);
    ASSERT_TRUE(packer.write(output, "odd.plist", assetgen::SheetTexture::Png, engine::TextureKey{}));

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile((folder_ / "odd.plist").string());
    engine::SpriteFrame* frame = frames->getSpriteFrameByName("odd.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getOriginalSize(), engine::Size(21.f, 16.f));
    EXPECT_EQ(frame->getOffset(), engine::Vec2((3.f - 12.f) / 2.f, (4.f - 5.f) / 2.f));
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("odd.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(21.f, 16.f));
    // Corners in the node's space, y up: the block spans x 3..9 and, from the bottom, y 4..11.
    const std::array<engine::Vertex, 4> quad = sprite->getLocalQuad();
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const engine::Vertex& corner : quad) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    EXPECT_EQ(left, 3.f);
    EXPECT_EQ(right, 9.f);
    EXPECT_EQ(bottom, 4.f);
    EXPECT_EQ(top, 11.f);
    // No director runs here to drain the sprite's pool after a frame.
    engine::AutoreleasePool::getInstance().drain();
    frames->removeSpriteFramesFromFile((folder_ / "odd.plist").string());
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace
