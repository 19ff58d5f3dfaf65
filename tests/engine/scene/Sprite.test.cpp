/*
 * Draws sprites from picture files and from a packed sheet, and compares single pixels with
 * hand-worked colours. The main picture has four coloured quarters: red top left, green top right,
 * blue bottom left and white bottom right, so one sample reveals a turn, a mirror or a shift. A
 * table of cases covers the transforms and colour settings, and separate tests cover blending,
 * texture changes and missing files. The sheet tests add a fixture that writes a small sheet with
 * its plist and loads it into the frame cache before each test. Screen positions run upwards,
 * while rectangles inside a picture run downwards from its top-left corner.
 */
#include "engine/scene/Sprite.h"

#include <functional>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/scene/LayerColor.h"

using namespace engine;

class SpriteTest : public RenderFixture {
protected:
    // The quarters picture (40 × 40) centred on the screen: it covers x 80..120 and y 30..70.
    Sprite* centredQuarters() {
        Sprite* sprite = Sprite::create(writeQuartersPng());
        sprite->setPosition(100, 50);
        return sprite;
    }
};

struct SpritePixelCase {
    const char* name;
    // Applied to a sprite that is already centred at (100, 50), so a case states only its
    // difference from that.
    std::function<void(Sprite&)> change;
    Vec2 point;  // design units
    Color4B expected;
};

// Names the case in test listings.
inline void PrintTo(const SpritePixelCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the sprite helpers with the table's parameter, so the cases below can reuse
// centredQuarters.
class SpritePixelTest : public SpriteTest, public ::testing::WithParamInterface<SpritePixelCase> {};

TEST_P(SpritePixelTest, LandsWhereItsTransformSays) {
    const SpritePixelCase& c = GetParam();
    Sprite* sprite = centredQuarters();
    c.change(*sprite);
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(sprite), c.point.x, c.point.y), c.expected));
}

// Each point is worked out from the centre (100, 50). With the anchor at the corner the picture
// covers x 100..140 and y 50..90, which puts red around (110, 80). A clockwise quarter turn sends
// red from (-10, +10) to (+10, +10), that is (110, 60). A 45 degree skew moves a point sideways by
// its height above the centre: (125, 65) is 15 up, so it shows what was at x 110, the green
// quarter. Doubling the scale gives x 60..140 and y 10..90, so (65, 85) is still red.
const SpritePixelCase kPixelCases[] = {
    {"TopLeftIsUp", [](Sprite&) {}, {90, 60}, kRed},
    {"BottomRightIsDown", [](Sprite&) {}, {110, 40}, kWhite},
    {"NothingOutside", [](Sprite&) {}, {125, 60}, kBlack},
    {"AnchorAtCorner", [](Sprite& s) { s.setAnchorPoint(Vec2(0, 0)); }, {110, 80}, kRed},
    {"AnchorAtCornerBottomRight", [](Sprite& s) { s.setAnchorPoint(Vec2(0, 0)); }, {130, 60}, kWhite},
    {"RotatedClockwise", [](Sprite& s) { s.setRotation(90); }, {110, 60}, kRed},
    {"RotatedClockwiseBottom", [](Sprite& s) { s.setRotation(90); }, {90, 40}, kWhite},
    {"SkewedRightAtTheTop", [](Sprite& s) { s.setSkewX(45); }, {125, 65}, kGreen},
    {"SkewedLeftAtTheBottom", [](Sprite& s) { s.setSkewX(45); }, {75, 35}, kBlue},
    {"NegativeScaleXMirrors", [](Sprite& s) { s.setScaleX(-1); }, {90, 60}, kGreen},
    {"NegativeScaleYMirrors", [](Sprite& s) { s.setScaleY(-1); }, {90, 60}, kBlue},
    {"FlippedX", [](Sprite& s) { s.setFlippedX(true); }, {90, 60}, kGreen},
    {"FlippedY", [](Sprite& s) { s.setFlippedY(true); }, {90, 60}, kBlue},
    {"ScaledUp", [](Sprite& s) { s.setScale(2); }, {65, 85}, kRed},
    {"HalfOpaque", [](Sprite& s) { s.setOpacity(128); }, {90, 60}, Color4B{128, 0, 0, 255}},
    {"Tinted",
     [](Sprite& s) {
         // The tint multiplies the picture's colour, so the white quarter sampled here turns
         // yellow as its blue drops to 0.
         s.setColor(Color3B{255, 255, 0});
     },
     {110, 40},
     Color4B{255, 255, 0, 255}},
    {"Invisible", [](Sprite& s) { s.setVisible(false); }, {90, 60}, kBlack},
    {"StretchedByContentSize", [](Sprite& s) { s.setContentSize(Size(80, 40)); }, {65, 60}, kRed},
};

// The names end up in the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Transforms, SpritePixelTest, ::testing::ValuesIn(kPixelCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SpriteTest, AdditiveBlendingIsBrighterThanNormal) {
    // Builds a new layer and sprite on each call, so the two blend modes are compared under the
    // same conditions. The point (90, 60) is in the red quarter.
    const auto drawOverGrey = [this](BlendMode blend) {
        LayerColor* grey = LayerColor::create(Color4B{100, 100, 100, 255});
        Sprite* sprite = centredQuarters();
        sprite->setOpacity(128);
        sprite->setBlendMode(blend);
        grey->addChild(sprite);
        return pixelAt(drawFrame(grey), 90, 60);
    };
    const Color4B normal = drawOverGrey(BlendMode::Normal);
    const Color4B additive = drawOverGrey(BlendMode::Additive);
    // Opacity 128 is about one half. Red becomes 255 / 2 + 100 / 2, about 178, and the other
    // channels fall to 50 because normal blending also dims the background.
    EXPECT_TRUE(colorNear(normal, Color4B{178, 50, 50, 255}, 8));
    // Additive blending keeps the whole background: red is 128 + 100 = 228, and the other channels
    // stay at 100.
    EXPECT_TRUE(colorNear(additive, Color4B{228, 100, 100, 255}, 8));
}

TEST_F(SpriteTest, ARectangleOfAFileShowsThatPart) {
    Sprite* sprite = Sprite::create(writeQuartersPng(), Rect(20, 0, 20, 20));  // the green quarter
    sprite->setPosition(100, 50);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    // The 20 × 20 part covers x 90..110 and y 40..60. With the whole picture drawn, this point
    // would be in the blue quarter.
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(sprite), 95, 45), kGreen));
}

TEST_F(SpriteTest, ContentSizeAndNamesFollowThePicture) {
    const std::string file = writeQuartersPng();
    Sprite* sprite = Sprite::create(file);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTextureFileName(), file);
    // A sprite made from a file has no frame name, although it still has a frame that spans the
    // whole picture.
    EXPECT_EQ(sprite->getSpriteFrameName(), "");
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(0, 0, 40, 40));
}

TEST_F(SpriteTest, SetTextureFromAFileShowsTheWholeNewPicture) {
    Sprite* sprite = Sprite::create(writeQuartersPng(), Rect(0, 0, 20, 20));
    const std::string wide = writePng("wide.png", 60, 10, [](int, int) { return kGreen; });
    sprite->setTexture(wide);
    // The sprite began with a 20 × 20 part; a new file drops that rectangle and takes the full
    // size of the new picture.
    EXPECT_EQ(sprite->getContentSize(), Size(60, 10));
    EXPECT_EQ(sprite->getTextureFileName(), wide);
    sprite->setTexture("missing.png");  // ignored, logged
    // A file that can't be loaded leaves the previous texture and its name in place.
    EXPECT_EQ(sprite->getTextureFileName(), wide);
    EXPECT_TRUE(logged("missing.png"));
}

TEST_F(SpriteTest, EmptySpritesDrawNothing) {
    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getSpriteFrame(), nullptr);
    EXPECT_EQ(empty->getTextureFileName(), "");
    drawFrame(empty);
    // With no texture there is nothing to submit, so the frame costs no draw call.
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
}

TEST_F(SpriteTest, AMissingFileGivesAnEmptySpriteAndALogLine) {
    Sprite* sprite = Sprite::create("nowhere.png");
    // A missing file still gives a usable, empty sprite, unlike a missing frame name, for which
    // creation returns null.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(countLogged("nowhere.png"), 1);
    drawFrame(sprite);
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
}

TEST_F(SpriteTest, AMissingFrameNameGivesNullAndALogLine) {
    EXPECT_EQ(Sprite::createWithSpriteFrameName("ghost.png"), nullptr);
    EXPECT_TRUE(logged("sprite: no sprite frame named 'ghost.png'"));
    Sprite* sprite = centredQuarters();
    sprite->setSpriteFrame("ghost.png");
    // An unknown name leaves the sprite's current picture and size alone.
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    // One line comes from the failed creation and one from setSpriteFrame.
    EXPECT_EQ(countLogged("sprite: no sprite frame named 'ghost.png'"), 2);
}

// A sheet of 64 × 32 pixels with three frames: "plain.png" (20 × 20 green), "turned.png" (20 wide × 10 high,
// red left half, blue right half, packed a quarter clockwise: red on top in the sheet) and "trimmed.png"
// (the white 20 × 20 top-right quarter of a 40 × 40 picture).
class SpriteSheetTest : public SpriteTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the file helpers and the frame cache used below
        // depend on the fixture.
        SpriteTest::SetUp();
        writePng("sheet.png", 64, 32, [](int column, int row) {
            if (column < 20 && row < 20)
                return kGreen;
            // This frame is 10 columns wide and 20 rows high in the sheet, although its upright
            // size is 20 × 10. Its upright left half is stored as the upper rows.
            if (column >= 20 && column < 30 && row < 20)
                return row < 10 ? kRed : kBlue;
            if (column >= 32 && column < 52 && row < 20)
                return kWhite;
            return kClear;
        });
        // The size of a rotated frame is given upright, as {20,10}, not as it lies in the sheet.
        // The offset of the trimmed frame runs from the centre of the original to the centre of
        // the kept part, with y upwards: (20 + 10, 20 + 10) is the centre of the top-right
        // quarter.
        writeFile("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>plain.png</key><dict><key>frame</key><string>{{0,0},{20,20}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{20,20}</string></dict>
  <key>turned.png</key><dict><key>frame</key><string>{{20,0},{20,10}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/><key>sourceSize</key><string>{20,10}</string></dict>
  <key>trimmed.png</key><dict><key>frame</key><string>{{32,0},{20,20}}</string><key>offset</key><string>{10,10}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{40,40}</string>
    <key>sourceColorRect</key><string>{{20,0},{20,20}}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
        // Both files must exist by now, since the plist names sheet.png as its texture.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    }

    Sprite* centredFrame(const std::string& name) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        EXPECT_NE(sprite, nullptr);
        sprite->setPosition(100, 50);
        return sprite;
    }
};

TEST_F(SpriteSheetTest, RotatedFramesStandUpright) {
    Sprite* sprite = centredFrame("turned.png");  // covers x 90..110, y 45..55
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    const RgbaImage frame = drawFrame(sprite);
    EXPECT_TRUE(colorNear(pixelAt(frame, 94, 50), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 106, 50), kBlue));
    // Drawn as it lies in the sheet, 10 × 20, the frame would cover y 40..60 and this point would
    // not be black.
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 58), kBlack));
}

TEST_F(SpriteSheetTest, RotatedFramesTurnWithTheirNode) {
    Sprite* sprite = centredFrame("turned.png");
    sprite->setRotation(90);  // the red left half now points up
    const RgbaImage frame = drawFrame(sprite);
    // After the turn the sprite covers x 95..105 and y 40..60. The node's rotation is added to the
    // one that undoes the packing.
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 56), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 100, 44), kBlue));
}

TEST_F(SpriteSheetTest, RotatedFramesFlipLikeUprightOnes) {
    Sprite* sprite = centredFrame("turned.png");
    // The flip must act along the upright width, which runs down the rows of the sheet for this
    // frame. Mirroring the sheet's columns instead would leave red on the left.
    sprite->setFlippedX(true);
    const RgbaImage frame = drawFrame(sprite);
    EXPECT_TRUE(colorNear(pixelAt(frame, 94, 50), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(frame, 106, 50), kRed));
}

TEST_F(SpriteSheetTest, TrimmedFramesKeepTheirOriginalSizeAndSitAtTheirOffset) {
    Sprite* sprite = centredFrame("trimmed.png");  // the 40 × 40 original covers x 80..120, y 30..70
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    const RgbaImage frame = drawFrame(sprite);
    // The kept part covers x 100..120 and y 50..70; the rest of the 40 × 40 area stays empty, as
    // the next two points show.
    EXPECT_TRUE(colorNear(pixelAt(frame, 110, 60), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(frame, 90, 60), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 110, 40), kBlack));
}

TEST_F(SpriteSheetTest, FlippingATrimmedFrameMirrorsItsOffset) {
    Sprite* sprite = centredFrame("trimmed.png");
    sprite->setFlippedX(true);
    const RgbaImage frame = drawFrame(sprite);
    // Mirroring happens about the centre of the original size, so the offset goes from +10 to -10
    // and the white part covers x 80..100.
    EXPECT_TRUE(colorNear(pixelAt(frame, 90, 60), kWhite));
    EXPECT_TRUE(colorNear(pixelAt(frame, 110, 60), kBlack));
}

TEST_F(SpriteSheetTest, FrameNamesAndTheSheetsFileAreReported) {
    Sprite* sprite = centredFrame("plain.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "plain.png");
    EXPECT_EQ(sprite->getTextureFileName(), "sheet.png");
    sprite->setSpriteFrame("turned.png");
    EXPECT_EQ(sprite->getSpriteFrameName(), "turned.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setTextureRect(Rect(0, 0, 10, 10));
    // A hand-set rectangle no longer matches a named frame, so the name is cleared.
    EXPECT_EQ(sprite->getSpriteFrameName(), "");
}

TEST_F(SpriteSheetTest, AFrameSharedWithAnotherSpriteLooksTheSame) {
    Sprite* source = centredFrame("turned.png");
    Sprite* copy = Sprite::create();
    // The frame object carries the packing rotation as well as the rectangle, so the copy also
    // stands upright at 20 × 10.
    copy->setSpriteFrame(source->getSpriteFrame());
    copy->setPosition(100, 50);
    EXPECT_EQ(copy->getContentSize(), Size(20, 10));
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(copy), 94, 50), kRed));
}

TEST_F(SpriteSheetTest, OneSheetBatchesIntoOneCall) {
    Node* root = Node::create();
    for (const char* name : {"plain.png", "turned.png", "trimmed.png", "plain.png"})
        root->addChild(centredFrame(name));
    drawFrame(root);
    // Four sprites with three different frames, one of them rotated, share one texture and blend
    // mode and so fit into a single batch.
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 1);
}
