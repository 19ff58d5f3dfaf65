/*
 * Checks how the renderer turns what is queued between beginFrame and endFrame into a picture:
 * ordered by global z, merged into draw calls, clipped, and scaled from design units to pixels.
 * Tests either queue shapes directly and close the frame themselves, or build a node tree that
 * drawFrame visits. Results are judged by pixels read back from the device and by the counts in
 * the last frame's stats. Without a device only the counts remain.
 */
#include "engine/render/Renderer.h"

#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// An untextured axis-aligned rectangle in design units.
void addRect(Renderer& renderer, const Rect& r, const Color4B& color, float globalZ = 0.f,
             BlendMode blend = BlendMode::Normal) {
    // Corners run bottom-left, bottom-right, top-right, top-left with y up. Texture coordinates
    // stay zero because no texture is passed.
    const Vertex quad[4] = {{{r.getMinX(), r.getMinY()}, color, {}},
                            {{r.getMaxX(), r.getMinY()}, color, {}},
                            {{r.getMaxX(), r.getMaxY()}, color, {}},
                            {{r.getMinX(), r.getMaxY()}, color, {}}};
    renderer.addQuad(nullptr, blend, globalZ, quad);
}

}  // namespace

class RendererTest : public RenderFixture {
protected:
    // For frames a test fills by hand, where drawFrame does not fit because it begins a frame of
    // its own. endFrame must come first so that the queued shapes are drawn when the pixels are
    // read.
    RgbaImage finish() {
        renderer_->endFrame();
        return device_->readPixels();
    }
};

TEST_F(RendererTest, DesignOriginIsTheBottomLeftCorner) {
    renderer_->beginFrame(kBlack);
    addRect(*renderer_, Rect(0, 0, 20, 10), kRed);
    const RgbaImage frame = finish();
    // Image row 0 is the top of the screen: the rectangle lies in the last rows.
    EXPECT_TRUE(colorNear(imagePixel(frame, 5, kHeight - 5), kRed));
    // Red here would mean a flipped y axis. The next probe lies just past the rectangle's right
    // edge at x 20.
    EXPECT_TRUE(colorNear(imagePixel(frame, 5, 5), kBlack));
    EXPECT_TRUE(colorNear(imagePixel(frame, 25, kHeight - 5), kBlack));
}

TEST_F(RendererTest, DesignUnitsScaleToPixelsWithTheDirectorsFactor) {
    // 400 × 200 pixels showing 200 × 100 design units: two pixels per unit.
    renderer_.reset();
    // Only one device may be open at a time, so the fixture's has to close before the larger one
    // is created.
    device_.reset();
    device_ = RenderDevice::create(RenderDeviceOptions{true, 400, 200});
    ASSERT_TRUE(device_);
    renderer_ = std::make_unique<Renderer>(device_.get());
    Director::getInstance()->setFrameSize(Size(400, 200));
    // SetUp's design size of 200 × 100 still stands, so a frame 400 pixels wide gives 400 / 200 =
    // 2.
    ASSERT_FLOAT_EQ(Director::getInstance()->getScaleFactor(), 2.f);
    renderer_->beginFrame(kBlack);
    addRect(*renderer_, Rect(0, 0, 20, 10), kRed);
    const RgbaImage frame = finish();
    // Doubled, the rectangle ends 40 pixels across and 20 up: 38 and 18 fall just inside, 42 and
    // 22 just outside.
    EXPECT_TRUE(colorNear(imagePixel(frame, 38, 200 - 18), kRed));
    EXPECT_TRUE(colorNear(imagePixel(frame, 42, 200 - 18), kBlack));
    EXPECT_TRUE(colorNear(imagePixel(frame, 38, 200 - 22), kBlack));
}

TEST_F(RendererTest, GlobalZBeatsSubmissionOrderWhichBreaksTies) {
    renderer_->beginFrame(kBlack);
    addRect(*renderer_, Rect(0, 0, 50, 50), kRed, 1.f);  // on top despite coming first
    addRect(*renderer_, Rect(0, 0, 50, 50), kGreen, 0.f);
    addRect(*renderer_, Rect(60, 0, 50, 50), kGreen, 0.f);
    addRect(*renderer_, Rect(60, 0, 50, 50), kBlue, 0.f);  // same z: the later one wins
    const RgbaImage frame = finish();
    EXPECT_TRUE(colorNear(pixelAt(frame, 25, 25), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 85, 25), kBlue));
}

TEST_F(RendererTest, GlobalZOfNodesBeatsTreeOrder) {
    Node* root = Node::create();
    LayerColor* front = LayerColor::create(kRed, 50, 50);
    LayerColor* back = LayerColor::create(kGreen, 50, 50);
    front->setGlobalZOrder(5.f);
    root->addChild(front);
    root->addChild(back);  // later in the tree, yet below
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(root), 25, 25), kRed));
}

TEST_F(RendererTest, AlphaBlendsAndAdditiveAdds) {
    renderer_->beginFrame(Color4B{100, 100, 100, 255});
    addRect(*renderer_, Rect(0, 0, 50, 50), Color4B{255, 0, 0, 128});
    addRect(*renderer_, Rect(60, 0, 50, 50), Color4B{255, 0, 0, 128}, 0.f, BlendMode::Additive);
    const RgbaImage frame = finish();
    // Alpha 128 is about one half. Normal blending gives red 128 + 50 = 178 and leaves 50 in the
    // other channels; additive keeps the whole background, so red is 128 + 100 = 228 and the
    // others stay at 100.
    EXPECT_TRUE(colorNear(pixelAt(frame, 25, 25), Color4B{178, 50, 50, 255}, 8));
    EXPECT_TRUE(colorNear(pixelAt(frame, 85, 25), Color4B{228, 100, 100, 255}, 8));
}

// One row of the batching table: how many sprites to draw, whether every second one switches
// texture or blend mode, and the draw calls that must result.
struct BatchCase {
    const char* name;
    int sprites;
    bool alternateTextures;
    bool alternateBlend;
    int expectedDrawCalls;
};

// Names the case in test listings.
inline void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << c.name;
}

class RendererBatchTest : public RenderFixture, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(RendererBatchTest, ConsecutiveDrawsOfOneTextureAndBlendShareACall) {
    const BatchCase& c = GetParam();
    Texture2D* first = TextureCache::getInstance()->addImage(writeQuartersPng("a.png"));
    // The same picture under another file name, so the two textures are separate objects although
    // their pixels match.
    Texture2D* second = TextureCache::getInstance()->addImage(writeQuartersPng("b.png"));
    Node* root = Node::create();
    for (int i = 0; i < c.sprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(c.alternateTextures && i % 2 ? second : first);
        // Rows of ten: the last of 100 sprites, i = 99, sits at (180, 90), still on the 200 × 100
        // screen.
        sprite->setPosition(static_cast<float>(i % 10) * 20.f, static_cast<float>(i / 10) * 10.f);
        if (c.alternateBlend && i % 2)
            sprite->setBlendMode(BlendMode::Additive);
        root->addChild(sprite);
    }
    drawFrame(root);
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, c.expectedDrawCalls);
    // A sprite is one quad, so two triangles, however the calls split: 100 sprites make 200
    // triangles in one call or in a hundred.
    EXPECT_EQ(renderer_->getLastFrameStats().triangles, 2 * c.sprites);
}

// Alternating ends the run at each sprite, hence as many calls as sprites. The names become part
// of the test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Batches, RendererBatchTest,
                         ::testing::Values(BatchCase{"OneTexture", 100, false, false, 1},
                                           BatchCase{"AlternatingTextures", 100, true, false, 100},
                                           BatchCase{"AlternatingBlendModes", 100, false, true, 100},
                                           BatchCase{"Nothing", 0, false, false, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RendererTest, GlobalZReorderingCanJoinBatchesSplitByTreeOrder) {
    Texture2D* first = TextureCache::getInstance()->addImage(writeQuartersPng("a.png"));
    Texture2D* second = TextureCache::getInstance()->addImage(writeQuartersPng("b.png"));
    Node* root = Node::create();
    for (int i = 0; i < 10; ++i) {
        Sprite* sprite = Sprite::createWithTexture(i % 2 ? second : first);
        // In tree order the textures alternate and would need ten calls; z 0 for one and 1 for the
        // other sorts them into two runs of five.
        sprite->setGlobalZOrder(i % 2 ? 1.f : 0.f);
        root->addChild(sprite);
    }
    drawFrame(root);
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 2);
}

TEST_F(RendererTest, ClipsIntersectAndPopRestores) {
    renderer_->beginFrame(kBlack);
    renderer_->pushClip(Rect(0, 0, 100, 100));
    renderer_->pushClip(Rect(50, 0, 100, 50));  // only x 50..100, y 0..50 survives both
    addRect(*renderer_, Rect(0, 0, 200, 100), kRed);
    renderer_->popClip();
    addRect(*renderer_, Rect(0, 60, 20, 20), kGreen);  // the outer clip only
    renderer_->popClip();
    renderer_->popClip();                               // one too many: ignored
    addRect(*renderer_, Rect(150, 60, 20, 20), kBlue);  // unclipped again
    const RgbaImage frame = finish();
    EXPECT_TRUE(colorNear(pixelAt(frame, 75, 25), kRed));
    EXPECT_TRUE(colorNear(pixelAt(frame, 25, 25), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 75, 75), kBlack));
    // x 125 lies within the second clip's own 50..150 but outside the first's 0..100, so red here
    // would mean the inner clip had replaced the outer one.
    EXPECT_TRUE(colorNear(pixelAt(frame, 125, 25), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 10, 70), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(frame, 160, 70), kBlue));
    // Texture, blend and z are the same for all three rectangles; only the clip differs, and that
    // alone must keep them in separate calls.
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 3);
}

TEST_F(RendererTest, AnEmptyClipDrawsNothing) {
    renderer_->beginFrame(kBlack);
    renderer_->pushClip(Rect(0, 0, 50, 50));
    // Starts at x 100, past the first clip's end at 50, so nothing is left of the intersection.
    // That must hide everything, not count as having no clip.
    renderer_->pushClip(Rect(100, 0, 50, 50));
    addRect(*renderer_, Rect(0, 0, 200, 100), kRed);
    const RgbaImage frame = finish();
    EXPECT_TRUE(colorNear(pixelAt(frame, 25, 25), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 125, 25), kBlack));
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
}

TEST_F(RendererTest, MalformedTrianglesAreIgnored) {
    const Vertex vertices[3] = {{{0, 0}, kRed, {}}, {{50, 0}, kRed, {}}, {{0, 50}, kRed, {}}};
    // Index 3 is one past the last of the three vertices.
    const int outOfRange[3] = {0, 1, 3};
    // Both indices are valid, but their number is not a multiple of three.
    const int notATriangle[2] = {0, 1};
    renderer_->beginFrame(kBlack);
    renderer_->addTriangles(nullptr, BlendMode::Normal, 0.f, vertices, 3, outOfRange, 3);
    renderer_->addTriangles(nullptr, BlendMode::Normal, 0.f, vertices, 3, notATriangle, 2);
    renderer_->addTriangles(nullptr, BlendMode::Normal, 0.f, nullptr, 3, outOfRange, 3);
    const RgbaImage frame = finish();
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
    EXPECT_TRUE(colorNear(pixelAt(frame, 5, 5), kBlack));
}

TEST_F(RendererTest, EachFrameStartsEmpty) {
    renderer_->beginFrame(kBlack);
    addRect(*renderer_, Rect(0, 0, 50, 50), kRed);
    renderer_->endFrame();
    // Nothing is queued this time, so a draw call or red at (25, 25) would be left over from the
    // first frame.
    const RgbaImage second = drawFrame(nullptr);
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
    EXPECT_TRUE(colorNear(pixelAt(second, 25, 25), kBlack));
}

TEST_F(RendererTest, TheLatestRendererIsCurrent) {
    EXPECT_EQ(Renderer::getCurrent(), renderer_.get());
    {
        Renderer other(nullptr);
        EXPECT_EQ(Renderer::getCurrent(), &other);
    }
    // Destroying the current renderer leaves none current: the fixture's is still alive but does
    // not take its place again.
    EXPECT_EQ(Renderer::getCurrent(), nullptr);
}

// Without a device the renderer still sorts and batches, so logic tests and benches can count calls.
class RendererWithoutDeviceTest : public RenderFixture {
protected:
    // SetUp asks this before opening a device; on false the renderer is built on a null pointer.
    [[nodiscard]] bool withDevice() const override { return false; }
};

TEST_F(RendererWithoutDeviceTest, CountsBatchesWithoutDrawing) {
    renderer_->beginFrame(kBlack);
    addRect(*renderer_, Rect(0, 0, 10, 10), kRed);
    addRect(*renderer_, Rect(20, 0, 10, 10), kRed);
    addRect(*renderer_, Rect(40, 0, 10, 10), kRed, 0.f, BlendMode::Additive);
    renderer_->endFrame();
    // The two normal rectangles share a call and the additive one needs its own; three quads make
    // six triangles.
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 2);
    EXPECT_EQ(renderer_->getLastFrameStats().triangles, 6);
    EXPECT_FALSE(renderer_->beginTarget(nullptr, std::nullopt));
}
