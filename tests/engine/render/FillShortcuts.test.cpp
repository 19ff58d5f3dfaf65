// The renderer's fill shortcuts (unblended opaque quads, culling, covered draws left out) against drawing
// everything, and the software renderer's own rasteriser drawing pictures the right way round.
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/render/RenderFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"

using namespace engine;

namespace {

constexpr int kPictureSide = 40;  // the small pictures drawn over the background

}  // namespace

// Draws one scene with the shortcuts off and on, so that a test can compare the pixels and the
// number of draw calls. The helpers build pictures whose pixels would change if a draw were
// wrongly left out or blended.
class FillShortcutsTest : public RenderFixture {
protected:
    struct Frame {
        RgbaImage pixels;
        int drawCalls = 0;
    };

    Frame draw(Node* root, bool shortcuts) {
        // Set on each call, so a frame does not depend on the switch left by the one before.
        renderer_->setFillShortcutsEnabled(shortcuts);
        Frame frame;
        frame.pixels = drawFrame(root, Color4B{30, 60, 90, 255});
        // Read straight after the frame, because the statistics describe only the last one drawn.
        frame.drawCalls = renderer_->getLastFrameStats().drawCalls;
        return frame;
    }

    // Opaque noise, so that any blending or order change shows in the pixels.
    Sprite* opaqueSprite(const std::string& name) const {
        return Sprite::create(writePng(name, kWidth, kHeight, [](int column, int row) {
            // The casts wrap at 256: column 37 gives 259, stored as 3, so neighbouring pixels
            // still differ.
            return Color4B{static_cast<uint8_t>(column * 7), static_cast<uint8_t>(row * 13),
                           static_cast<uint8_t>((column + row) * 5), 255};
        }));
    }

    // An opaque picture filling the view, over a red square; returned to be varied.
    Sprite* addBackgroundOverRed(Node* root) const {
        // The order -1 puts the red square below the background, which is added at the default
        // order. Red showing in the frame means that the background did not cover it.
        root->addChild(LayerColor::create(kRed, 50, 50), -1);
        Sprite* background = opaqueSprite("background.png");
        background->setPosition(kWidth / 2.f, kHeight / 2.f);
        root->addChild(background);
        return background;
    }

    // Alpha 128 lets what lies beneath show through, so this picture may never count as a cover,
    // and a draw missing below it changes the pixels.
    Sprite* halfTransparentSprite() const {
        return Sprite::create(writePng("half.png", kPictureSide, kPictureSide, [](int column, int row) {
            return Color4B{200, static_cast<uint8_t>(row * 6), static_cast<uint8_t>(column * 6), 128};
        }));
    }
};

TEST_F(FillShortcutsTest, AFrameWithTheShortcutsEqualsOneDrawnWhole) {
    struct Case {
        const char* what;
        std::function<void(Node*)> build;
        // When false, the count with shortcuts must merely not be lower than without them.
        bool drawsLess;  // something is culled or covered
    };
    const Case cases[] = {
        {"a background hides what lies under it",
         [this](Node* root) {
             addBackgroundOverRed(root);
             Sprite* above = halfTransparentSprite();
             above->setPosition(60, 40);
             root->addChild(above, 1);
         },
         true},
        {"a background at less than full opacity hides nothing",
         [this](Node* root) { addBackgroundOverRed(root)->setOpacity(200); }, false},
        {"a turned background hides nothing",
         [this](Node* root) {
             // Still fully opaque and enlarged, so only the turn speaks against treating it as a
             // cover.
             Sprite* background = addBackgroundOverRed(root);
             background->setScale(1.5f);
             background->setRotation(10.f);
         },
         false},
        {"a background short of the edge hides nothing",
         [this](Node* root) { addBackgroundOverRed(root)->setPositionX(kWidth / 2.f + 1.f); }, false},
        {"a sprite beyond every edge is culled, one across an edge is not",
         [this](Node* root) {
             // A sprite is placed by its centre and is 40 wide, so at x = -30 it spans -50 to -10,
             // wholly outside. The four spots try the left, right, bottom and top edges in turn.
             for (const Vec2& spot : {Vec2(-30, 50), Vec2(230, 50), Vec2(100, -30), Vec2(100, 130)}) {
                 Sprite* outside = halfTransparentSprite();
                 outside->setPosition(spot);
                 root->addChild(outside);
             }
             // A layer is placed by its lower left corner: from -20 to 20 on both axes, a 20 by 20
             // piece remains visible and must survive the culling.
             Node* across = LayerColor::create(kGreen, 40, 40);
             across->setPosition(-20, -20);
             root->addChild(across);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        c.build(root);
        // Both frames come from the same node tree, so the switch is the only thing that differs
        // between them.
        const Frame whole = draw(root, false);
        const Frame shortcut = draw(root, true);
        // Two failed reads would give two empty images, which compare equal and would let the next
        // check pass.
        ASSERT_FALSE(whole.pixels.pixels.empty());
        EXPECT_TRUE(whole.pixels.pixels == shortcut.pixels.pixels);
        EXPECT_EQ(shortcut.drawCalls < whole.drawCalls, c.drawsLess);
    }
}

TEST_F(FillShortcutsTest, APictureIsOpaqueWhereItAndTheRingAroundItAre) {
    // Opaque but for a transparent column at x = 10.
    Texture2D* texture = TextureCache::getInstance()->addImage(
        writePng("column.png", kPictureSide, kPictureSide,
                 [](int column, int /*row*/) { return column == 10 ? kClear : kRed; }));
    ASSERT_TRUE(texture);
    struct Case {
        const char* what;
        Rect rect;
        bool opaque;
    };
    // The ring is one pixel wide. A rectangle from column 12 has its ring at column 11, which is
    // opaque; from column 11 the ring falls on the clear column 10. At the picture's far edge
    // column 40 does not exist, so clamping reads column 39 again.
    const Case cases[] = {
        {"clear of the column and its ring", Rect(12, 0, 10, 10), true},
        {"next to the column: filtering reaches it", Rect(11, 0, 10, 10), false},
        {"over the column", Rect(5, 0, 10, 10), false},
        {"at the picture's edge, which clamps", Rect(30, 30, 10, 10), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(texture->isOpaque(c.rect), c.opaque);
    }
}

// The software renderer, the last fallback on a machine without working GL.
class SoftwareFillTest : public FillShortcutsTest {
protected:
    [[nodiscard]] const char* renderDriver() const override { return "software"; }
    void SetUp() override {
        FillShortcutsTest::SetUp();
        // Stops the test if another renderer was opened, since its pictures would say nothing
        // about the software rasteriser.
        ASSERT_EQ(device_->getRendererName(), "software");
    }
};

// The quarters picture (red top-left, green top-right, blue bottom-left, white bottom-right) shown
// turned, mirrored and packed turned: each quarter must land where GL puts it.
TEST_F(SoftwareFillTest, TurnedAndMirroredPicturesShowTheRightWayRound) {
    struct Case {
        const char* what;
        float rotation;
        bool flippedX;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // Colours are listed as seen on screen. In a clockwise quarter turn the bottom left quarter
    // moves to the top left, so blue comes first, and the old top left, red, goes to the top
    // right.
    const Case cases[] = {
        {"upright", 0.f, false, kRed, kGreen, kBlue, kWhite},
        {"mirrored", 0.f, true, kGreen, kRed, kWhite, kBlue},
        {"a quarter turn clockwise", 90.f, false, kBlue, kRed, kWhite, kGreen},
        {"half a turn", 180.f, false, kWhite, kBlue, kGreen, kRed},
    };
    const std::string file = writeQuartersPng();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = Node::create();
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(100, 50);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flippedX);
        root->addChild(sprite);
        const RgbaImage frame = draw(root, true).pixels;
        // The y axis points up here, so 60 is the upper half. Each sample lies 10 units from the
        // centre (100, 50) on both axes, well away from the seams where filtering mixes colours.
        EXPECT_TRUE(colorNear(pixelAt(frame, 90, 60), c.topLeft));
        EXPECT_TRUE(colorNear(pixelAt(frame, 110, 60), c.topRight));
        EXPECT_TRUE(colorNear(pixelAt(frame, 90, 40), c.bottomLeft));
        EXPECT_TRUE(colorNear(pixelAt(frame, 110, 40), c.bottomRight));
    }
}

TEST_F(SoftwareFillTest, APackedTurnedFrameDrawsUpright) {
    // The quarters picture stored a quarter turn clockwise, as a sheet packs it.
    Texture2D* packed =
        TextureCache::getInstance()->addImage(writePng("packed.png", 40, 40, [](int column, int row) {
            // Maps a stored pixel back to its upright quarter: the stored row tells left from
            // right and the stored column bottom from top. Stored column 30, row 5 is therefore
            // the upright top left, red.
            const bool right = row >= 20;
            const bool bottom = column < 20;
            if (!bottom)
                return right ? kGreen : kRed;
            return right ? kWhite : kBlue;
        }));
    Node* root = Node::create();
    // The last argument marks the frame as packed turned, so drawing has to turn it back.
    Sprite* sprite = Sprite::createWithTexture(packed, Rect(0, 0, 40, 40), true);
    sprite->setPosition(100, 50);
    root->addChild(sprite);
    const RgbaImage frame = draw(root, true).pixels;
    EXPECT_TRUE(colorNear(pixelAt(frame, 90, 60), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 110, 60), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(frame, 90, 40), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(frame, 110, 40), kWhite));
}

TEST_F(SoftwareFillTest, AWindowLargerThanTheDesignShowsEachDesignUnitOverMorePixels) {
    // The renderer was built on a pointer to the device, so it goes first, and a new one is made
    // only once the larger device exists.
    renderer_.reset();
    device_.reset();
    openDevice(2 * kWidth, 2 * kHeight);
    ASSERT_TRUE(device_);
    renderer_ = std::make_unique<Renderer>(device_.get());
    // The Director is shared, so it must be told the new window size before the scene is drawn.
    Director::getInstance()->setFrameSize(Size(2 * kWidth, 2 * kHeight));
    Node* root = Node::create();
    root->addChild(LayerColor::create(kRed, 20, 10));
    const RgbaImage frame = draw(root, true).pixels;
    ASSERT_EQ(frame.width, 2 * kWidth);
    // Two pixels a design unit, and the clear colour beyond.
    EXPECT_TRUE(colorNear(imagePixel(frame, 36, 2 * kHeight - 16), kRed));
    // The 20 by 10 layer covers 40 by 20 pixels from the lower left. Image rows count from the
    // top, hence the subtraction: column 44 is just past its right side, and 24 rows up is just
    // above it.
    EXPECT_TRUE(colorNear(imagePixel(frame, 44, 2 * kHeight - 16), Color4B{30, 60, 90, 255}));
    EXPECT_TRUE(colorNear(imagePixel(frame, 36, 2 * kHeight - 24), Color4B{30, 60, 90, 255}));
}
