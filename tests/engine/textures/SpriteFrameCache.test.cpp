/*
 * Tests loading sprite sheets into the shared SpriteFrameCache, looking frames up by name, and
 * removing them again. Sheets are built as plist text and written beside a small texture, and most
 * tests run once for each of two sets of key names. Much of the rest is about lifetime: frames,
 * sheets and textures are let go separately, and sprites or the autorelease pool may still hold
 * them. Separate fixtures feed in broken sheets, which must add no frames and log one line, and a
 * texture large enough to be cut into bands.
 */
#include "engine/textures/SpriteFrameCache.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// One frame entry of a sheet, in the key names of `format` (2 or 3).
std::string frameEntry(int format, const std::string& name, const std::string& rect,
                       const std::string& offset, bool rotated, const std::string& sourceSize) {
    // Only the key names differ between the formats. The sheet text carries no format number, so
    // the key names are all the loader has to tell them apart by.
    const bool newer = format == 3;
    return "<key>" + name + "</key><dict><key>" + (newer ? "textureRect" : "frame") + "</key><string>" +
           rect + "</string><key>" + (newer ? "spriteOffset" : "offset") + "</key><string>" + offset +
           "</string><key>" + (newer ? "textureRotated" : "rotated") + "</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>" + (newer ? "spriteSourceSize" : "sourceSize") +
           "</key><string>" + sourceSize + "</string></dict>";
}

// Frames and file name are pasted in as they are, without XML escaping, so names must not contain
// characters such as < or &.
std::string sheet(const std::string& frames, const std::string& textureFile) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + "</dict><key>metadata</key><dict><key>textureFileName</key><string>" + textureFile +
           "</string></dict></dict></plist>";
}

}  // namespace

class SpriteFrameCacheTest : public RenderFixture, public ::testing::WithParamInterface<int> {
protected:
    // The cache is one shared instance, so the tests name its sheets and textures by path and not
    // through an object of their own.
    SpriteFrameCache& cache() { return *SpriteFrameCache::getInstance(); }

    void SetUp() override {
        RenderFixture::SetUp();
        // 64 x 32 leaves room for b.png either way round: from (20, 2), its 30 pixels end at 50
        // across or at 32 down.
        writePng("sheets/atlas.png", 64, 32, [](int, int) { return kWhite; });
    }

    // A sheet in folder "sheets/" with a plain frame and a rotated, trimmed one.
    std::string writeSheet(int format, const std::string& name = "sheets/atlas.plist") {
        // The metadata says just "atlas.png" while the file is "sheets/atlas.png", so the texture
        // is found only if the name is taken relative to the sheet's folder. b.png is trimmed: 10
        // x 30 pixels remain of a source of 18 x 40, moved by (-3, 4).
        writeFile(name, sheet(frameEntry(format, "a.png", "{{0,0},{16,8}}", "{0,0}", false, "{16,8}") +
                                  frameEntry(format, "b.png", "{{20,2},{10,30}}", "{-3,4}", true, "{18,40}"),
                              "atlas.png"));
        return name;
    }
};

TEST_P(SpriteFrameCacheTest, ReadsFrameGeometryAndTheTextureNextToTheSheet) {
    // Both frames come from one call. Their differing rectangle, offset, rotation and source size
    // would show if a value were dropped or read from the wrong key, and both must share one
    // texture object.
    cache().addSpriteFramesWithFile(writeSheet(GetParam()));
    SpriteFrame* plain = cache().getSpriteFrameByName("a.png");
    SpriteFrame* packed = cache().getSpriteFrameByName("b.png");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 16, 8));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(plain->getOriginalSize(), Size(16, 8));
    EXPECT_EQ(packed->getRect(), Rect(20, 2, 10, 30));
    EXPECT_TRUE(packed->isRotated());
    EXPECT_EQ(packed->getOffset(), Vec2(-3, 4));
    EXPECT_EQ(packed->getOriginalSize(), Size(18, 40));
    EXPECT_EQ(packed->getName(), "b.png");
    EXPECT_EQ(plain->getTexture()->getFileName(), "sheets/atlas.png");
    EXPECT_EQ(plain->getTexture(), packed->getTexture());
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("sheets/atlas.plist"));
}

// Applies to every TEST_P of this fixture, those further down included. The lambda names the runs
// Format2 and Format3.
INSTANTIATE_TEST_SUITE_P(Formats, SpriteFrameCacheTest, ::testing::Values(2, 3),
                         [](const auto& tested) { return "Format" + std::to_string(tested.param); });

TEST_P(SpriteFrameCacheTest, TakesTheTextureGivenInsteadOfTheMetadatas) {
    writePng("other.png", 64, 32, [](int, int) { return kRed; });
    // A texture passed by the caller is looked up as given, not in the sheet's folder: the
    // expected file name is "other.png" without "sheets/".
    cache().addSpriteFramesWithFile(writeSheet(GetParam()), "other.png");
    ASSERT_NE(cache().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("a.png")->getTexture()->getFileName(), "other.png");
}

TEST_P(SpriteFrameCacheTest, RemovingBySheetDropsOnlyItsFrames) {
    cache().addSpriteFramesWithFile(writeSheet(GetParam()));
    // Written in format 2 whatever the parameter, so in the Format3 run sheets of both formats are
    // in the cache together. Both sheets use the same texture, so the removal must go by sheet and
    // not by texture.
    writeFile("sheets/other.plist",
              sheet(frameEntry(2, "c.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}"), "atlas.png"));
    cache().addSpriteFramesWithFile("sheets/other.plist");
    cache().removeSpriteFramesFromFile("sheets/atlas.plist");
    EXPECT_EQ(cache().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("b.png"), nullptr);
    EXPECT_NE(cache().getSpriteFrameByName("c.png"), nullptr);
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("sheets/atlas.plist"));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("sheets/other.plist"));
    // Loaded again after removal.
    cache().addSpriteFramesWithFile("sheets/atlas.plist");
    EXPECT_NE(cache().getSpriteFrameByName("a.png"), nullptr);
}

// The second sheet redefines a.png, so that name now belongs to it. Removing the first sheet by
// its list of names alone would take the newer frame too; only b.png, which nobody redefined, may
// go.
TEST_P(SpriteFrameCacheTest, RemovingASheetSparesANameAnotherSheetTookOver) {
    cache().addSpriteFramesWithFile(writeSheet(GetParam()));
    writePng("sheets/second.png", 8, 8, [](int, int) { return kRed; });
    writeFile("sheets/second.plist",
              sheet(frameEntry(2, "a.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}"), "second.png"));
    cache().addSpriteFramesWithFile("sheets/second.plist");
    cache().removeSpriteFramesFromFile("sheets/atlas.plist");
    ASSERT_NE(cache().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("a.png")->getTexture()->getFileName(), "sheets/second.png");
    EXPECT_EQ(cache().getSpriteFrameByName("b.png"), nullptr);
}

TEST_P(SpriteFrameCacheTest, ASheetAndItsTextureGoTheirOwnWaysOutOfTheCaches) {
    cache().addSpriteFramesWithFile(writeSheet(GetParam()));
    // The RefPtr keeps the sprite alive through both removals, and the sprite in turn keeps its
    // texture, which is read again at the end through its width of 64.
    RefPtr<Sprite> shown(Sprite::createWithSpriteFrameName("a.png"));
    cache().removeSpriteFramesFromFile("sheets/atlas.plist");
    // Removing the sheet's frames and removing the texture are separate steps here, each with its
    // own cache and key.
    TextureCache::getInstance()->removeTextureForKey("sheets/atlas.png");
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("sheets/atlas.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
    EXPECT_EQ(shown->getTexture()->getPixelsWidth(), 64) << "a sprite on screen keeps its picture";
    // Nothing to remove twice, and a sheet never added is no error.
    cache().removeSpriteFramesFromFile("sheets/atlas.plist");
    cache().removeSpriteFramesFromFile("sheets/never.plist");
}

TEST_P(SpriteFrameCacheTest, ASheetThatLostFramesIsReadAgainWhenAdded) {
    cache().addSpriteFramesWithFile(writeSheet(GetParam()));
    // The pool may still hold references to newly made objects. Draining it first leaves the cache
    // as the only owner, so the frames count as unused.
    AutoreleasePool::getInstance().drain();
    cache().removeUnusedSpriteFrames();
    // A sheet with missing frames no longer counts as loaded. If it did, adding it again could be
    // taken for a repeat and the lost frames would stay away.
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("sheets/atlas.plist"));
    cache().addSpriteFramesWithFile("sheets/atlas.plist");
    EXPECT_NE(cache().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_NE(cache().getSpriteFrameByName("b.png"), nullptr);
}

TEST_P(SpriteFrameCacheTest, RemoveUnusedKeepsFramesShownBySprites) {
    cache().addSpriteFramesWithFile(writeSheet(GetParam()));
    // Holds a.png through the sprite but not b.png, so the cleanup has to decide frame by frame; a
    // sheet is not kept whole because one of its frames is shown.
    RefPtr<Sprite> shown(Sprite::createWithSpriteFrameName("a.png"));
    AutoreleasePool::getInstance().drain();
    cache().removeUnusedSpriteFrames();
    EXPECT_NE(cache().getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("b.png"), nullptr);
}

// A sheet let go when unused leaves at the director's end of frame, after the frame's new objects are out
// of the autorelease pool; one a sprite shows stays whole, and a texture a node holds itself stays cached.
TEST_P(SpriteFrameCacheTest, ASheetLetGoWhenUnusedLeavesAtTheEndOfTheFrame) {
    TextureCache& textures = *TextureCache::getInstance();
    // Runs one pass of the main loop with no time elapsed, which is when the pending requests are
    // dealt with.
    const auto endFrame = [] { Director::getInstance()->mainLoop(0.f, nullptr); };
    cache().addSpriteFramesWithFile(writeSheet(GetParam()));
    RefPtr<Sprite> shown(Sprite::createWithSpriteFrameName("a.png"));
    // Unlike removeUnusedSpriteFrames, this request treats the sheet as a unit: one shown frame
    // keeps all of it.
    cache().removeSpriteFramesFromFileIfUnusedAfterFrame("sheets/atlas.plist");
    endFrame();
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("sheets/atlas.plist")) << "a frame is shown";
    // The sprite is gone now, but the earlier request was used up by the first end of frame, so
    // the sheet stays until someone asks again.
    shown = nullptr;
    endFrame();
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("sheets/atlas.plist")) << "asked once only";

    cache().removeSpriteFramesFromFileIfUnusedAfterFrame("sheets/atlas.plist");
    EXPECT_NE(cache().getSpriteFrameByName("a.png"), nullptr) << "not before the end of the frame";
    endFrame();
    EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
    // With no sprite left the texture leaves its cache along with the frames, without a call to
    // TextureCache.
    EXPECT_EQ(textures.getTextureForKey("sheets/atlas.png"), nullptr);

    cache().addSpriteFramesWithFile("sheets/atlas.plist");
    // Made from the texture file and not from a frame, so it holds the texture while every frame
    // is unused. The frames must go and the texture must stay cached as the same object.
    RefPtr<Sprite> whole(Sprite::create("sheets/atlas.png"));
    cache().removeSpriteFramesFromFileIfUnusedAfterFrame("sheets/atlas.plist");
    endFrame();
    EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
    EXPECT_EQ(textures.getTextureForKey("sheets/atlas.png"), whole->getTexture());
    // A sheet that was never added must pass through the end of the frame without trouble.
    cache().removeSpriteFramesFromFileIfUnusedAfterFrame("sheets/never.plist");
    endFrame();
}

struct BadSheetCase {
    const char* name;
    const char* content;  // null: no file
    // Part of the expected log line; it has to occur in exactly one line.
    const char* logLine;
};

// Names the case in test listings.
inline void PrintTo(const BadSheetCase& c, std::ostream* out) {
    *out << c.name;
}

// Kept apart from SpriteFrameCacheTest because its parameter is a whole case rather than a format
// number, and it needs no atlas in "sheets/".
class SpriteFrameCacheBadSheetTest : public RenderFixture,
                                     public ::testing::WithParamInterface<BadSheetCase> {};

TEST_P(SpriteFrameCacheBadSheetTest, AddsNothingAndLogsOnce) {
    const BadSheetCase& c = GetParam();
    // Written for every case, so a sheet naming atlas.png fails because of its frame and not for
    // lack of a texture. Its 8 x 8 size is what puts the frame at (4, 4) of size 8 x 8 outside: it
    // would end at 12.
    writePng("atlas.png", 8, 8, [](int, int) { return kWhite; });
    // A null content writes nothing, which makes the Missing case; NotXml has a file but expects
    // the same log line.
    if (c.content)
        writeFile("bad.plist", c.content);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bad.plist");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    EXPECT_EQ(countLogged(c.logLine), 1);
}

// Each sheet is broken in one place. MissingTexture has an empty but present frames dictionary, so
// the texture is what fails, and RectNotFourNumbers has three numbers in an otherwise complete
// sheet.
INSTANTIATE_TEST_SUITE_P(
    BadSheets, SpriteFrameCacheBadSheetTest,
    ::testing::Values(
        BadSheetCase{"Missing", nullptr, "sprite frames: cannot read sheet 'bad.plist'"},
        BadSheetCase{"NotXml", "{{{", "sprite frames: cannot read sheet 'bad.plist'"},
        BadSheetCase{"NoFrames", "<plist><dict><key>metadata</key><dict/></dict></plist>",
                     "no frames dictionary"},
        BadSheetCase{"MissingTexture",
                     "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>"
                     "textureFileName</key><string>gone.png</string></dict></dict></plist>",
                     "sprite frames: no texture 'gone.png' for sheet 'bad.plist'"},
        BadSheetCase{"FrameOutsideTheTexture",
                     "<plist><dict><key>frames</key><dict><key>x.png</key><dict><key>frame</key>"
                     "<string>{{4,4},{8,8}}</string></dict></dict><key>metadata</key><dict><key>"
                     "textureFileName</key><string>atlas.png</string></dict></dict></plist>",
                     "sprite frames: skipping bad frame 'x.png'"},
        BadSheetCase{"RectNotFourNumbers",
                     "<plist><dict><key>frames</key><dict><key>x.png</key><dict><key>frame</key>"
                     "<string>{{4,4},{8}}</string></dict></dict><key>metadata</key><dict><key>"
                     "textureFileName</key><string>atlas.png</string></dict></dict></plist>",
                     "sprite frames: skipping bad frame 'x.png'"}),
    [](const auto& tested) { return std::string(tested.param.name); });

using SpriteFrameCacheBandsTest = RenderFixture;

// In a texture large enough to be cut into bands of rows, a frame crossing a band (another packer's) is
// kept and named once; a frame inside a band is not named.
TEST_F(SpriteFrameCacheBandsTest, AFrameCrossingABandOfItsTextureIsLogged) {
    writePng("big.png", 2048, 1700, [](int, int) { return kWhite; });
    // The frames cover rows 0 to 100 and 1500 to 1600. The test relies on a band ending inside the
    // second range and none inside the first, so a change of band height may call for other rows.
    writeFile("big.plist",
              sheet(frameEntry(2, "inside.png", "{{0,0},{100,100}}", "{0,0}", false, "{100,100}") +
                        frameEntry(2, "across.png", "{{0,1500},{100,100}}", "{0,0}", false, "{100,100}"),
                    "big.png"));
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("big.plist");
    // Checked first, since without bands there would be no crossing to log and the later counts
    // would mislead.
    ASSERT_TRUE(TextureCache::getInstance()->getTextureForKey("big.png")->isCutInBands());
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 2u);
    EXPECT_EQ(countLogged("frame 'across.png' in 'big.plist' crosses a band"), 1);
    EXPECT_EQ(countLogged("'inside.png'"), 0);
}
