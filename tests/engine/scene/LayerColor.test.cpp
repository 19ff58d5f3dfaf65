/*
 * Draws solid colour layers and checks their extent, their blending and the draw calls they cost.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/RenderFixture.h"

using namespace engine;

class LayerColorTest : public RenderFixture {};

TEST_F(LayerColorTest, FillsTheVisibleSizeByDefault) {
    LayerColor* layer = LayerColor::create(kRed);
    EXPECT_EQ(layer->getContentSize(), Size(kWidth, kHeight));
    const RgbaImage frame = drawFrame(layer);
    // One unit in from each corner, so a fill that falls short on one side is caught.
    for (const Vec2& corner :
         {Vec2(1, 1), Vec2(kWidth - 1, 1), Vec2(1, kHeight - 1), Vec2(kWidth - 1, kHeight - 1)})
        EXPECT_TRUE(colorNear(pixelAt(frame, corner.x, corner.y), kRed)) << corner.x << "," << corner.y;
}

TEST_F(LayerColorTest, AGivenSizeStartsAtItsPosition) {
    LayerColor* layer = LayerColor::create(kGreen, 30, 20);
    layer->setPosition(50, 10);
    const RgbaImage frame = drawFrame(layer);
    EXPECT_TRUE(colorNear(pixelAt(frame, 55, 15), kGreen));
    // The layer covers x 50..80 and y 10..30; this point is 2 units inside its far corner.
    EXPECT_TRUE(colorNear(pixelAt(frame, 78, 28), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(frame, 45, 15), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(frame, 55, 35), kBlack));
}

TEST_F(LayerColorTest, AlphaOfTheColourIsItsOpacity) {
    LayerColor* layer = LayerColor::create(Color4B{0, 0, 255, 128});
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_EQ(layer->getColor(), Color3B::BLUE);
    // Over white, red and green keep 255 × (1 - 128/255) = 127, while blue stays at 255.
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(layer, kWhite), 10, 10), Color4B{127, 127, 255, 255}));
    layer->setOpacity(0);
    drawFrame(layer);
    // A fully transparent layer is skipped, not drawn invisibly.
    EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 0);
}
