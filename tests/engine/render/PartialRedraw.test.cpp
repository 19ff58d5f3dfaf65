// A window frame drawn only where it changed, on the back buffer holding the last frame, into the kept
// copy of it, or into the software renderer's kept canvas, holds exactly the pixels of the same frame
// drawn whole.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleFixture.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// Where the frames are drawn in part.
enum class Surface { BackBuffer, KeptFrame, SoftwareCanvas };

std::string surfaceName(const ::testing::TestParamInfo<Surface>& surface) {
    constexpr const char* kNames[] = {"BackBuffer", "KeptFrame", "SoftwareCanvas"};
    return kNames[static_cast<int>(surface.param)];
}

}  // namespace

// The table of changes below reaches into the fixture, so its parts are public.
class PartialRedrawTest : public ParticleFixture, public ::testing::WithParamInterface<Surface> {
public:
    [[nodiscard]] const char* renderDriver() const override {
        return GetParam() == Surface::SoftwareCanvas ? "software" : nullptr;
    }

    void SetUp() override {
        ParticleFixture::SetUp();
        // The headless device's pbuffer keeps its pixels across a present, as a window's back buffer may.
        renderer_->setBackBufferDrawingEnabled(GetParam() == Surface::BackBuffer);
        if (GetParam() == Surface::SoftwareCanvas) {
            ASSERT_EQ(device_->getRendererName(), "software");
        }
        auto* background = Sprite::create(writeQuartersPng());
        background->setAnchorPoint(Vec2(0, 0));
        background->setScale(static_cast<float>(kWidth) / 40.f, static_cast<float>(kHeight) / 40.f);
        stage()->addChild(background);
        // Layers over the whole screen make a whole frame cost more than one drawn in part.
        stage()->addChild(LayerColor::create(Color4B{255, 255, 255, 40}));
        stage()->addChild(LayerColor::create(Color4B{0, 0, 40, 40}));
        clip_ = ClippingRectangleNode::create(Rect(120, 10, 60, 60));
        stage()->addChild(clip_);
        inClip_ = LayerColor::create(Color4B{255, 255, 0, 160}, 50, 50);
        inClip_->setPosition(Vec2(110, 20));
        clip_->addChild(inClip_);
        square_ = LayerColor::create(Color4B{0, 0, 255, 200}, 10, 10);
        square_->setPosition(Vec2(20, 60));
        stage()->addChild(square_);
        scene_ = stage();
        windowFrame();
        catchUp();
        bool drawn = true;
        windowFrame(&drawn);
        ASSERT_FALSE(drawn);
    }

    // The first frame of little change after one of much is drawn whole, bringing the kept frame up to
    // date (the back buffer is already); from the next one on, frames are drawn in part.
    void catchUp() {
        square_->setPositionX(square_->getPositionX() + 1.f);
        windowFrame();
    }

    // One frame as the window runs it, read back from the screen; `drawn` tells whether it was drawn.
    RgbaImage windowFrame(bool* drawn = nullptr) {
        const bool wasDrawn = Director::getInstance()->mainLoop(kStep, renderer_.get());
        if (drawn)
            *drawn = wasDrawn;
        stats_ = renderer_->getLastFrameStats();
        return device_->readPixels();
    }

    // The same frame drawn whole, as a screenshot draws it.
    RgbaImage wholeFrame() {
        Director::getInstance()->drawScene(*renderer_);
        return device_->readPixels();
    }

    // Draws a window frame and checks it against the whole frame, pixel for pixel.
    void expectWindowFrameIsWhole(float expectedShareBelow) {
        bool drawn = false;
        const RgbaImage partial = windowFrame(&drawn);
        ASSERT_TRUE(drawn);
        EXPECT_LT(stats_.redrawnShare, expectedShareBelow);
        const RgbaImage whole = wholeFrame();
        ASSERT_EQ(partial.width, whole.width);
        EXPECT_TRUE(partial.pixels == whole.pixels) << firstDifference(partial, whole);
    }

    static std::string firstDifference(const RgbaImage& a, const RgbaImage& b) {
        for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
            if (a.pixels[i] != b.pixels[i]) {
                const auto pixel = static_cast<int>(i / 4);
                return "first difference at column " + std::to_string(pixel % a.width) + ", row " +
                       std::to_string(pixel / a.width);
            }
        }
        return "sizes differ";
    }

    Scene* scene_ = nullptr;
    ClippingRectangleNode* clip_ = nullptr;
    LayerColor* inClip_ = nullptr;
    LayerColor* square_ = nullptr;
    RenderStats stats_;
};

TEST_P(PartialRedrawTest, MovingSparklesDrawnInPartMatchTheWholeFrame) {
    ValueMap sparkle = stillSpark();
    sparkle["maxParticles"] = Value(6.f);
    sparkle["particleLifespan"] = Value(0.3f);
    sparkle["startParticleSize"] = Value(6.f);
    sparkle["finishParticleSize"] = Value(2.f);
    sparkle["speed"] = Value(40.f);
    sparkle["angleVariance"] = Value(180.f);
    sparkle["rotationStart"] = Value(0.f);
    sparkle["rotationEnd"] = Value(90.f);
    sparkle["blendFuncDestination"] = Value(1.f);  // additive, as sparkles glow
    ParticleSystemQuad* sparkles = spark(sparkle);
    sparkles->setPosition(Vec2(60, 40));
    stage()->addChild(sparkles);
    square_->runAction(RepeatForever::create(RotateBy::create(0.5f, 360)));
    windowFrame();
    catchUp();
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        expectWindowFrameIsWhole(0.4f);
    }
}

TEST_P(PartialRedrawTest, EveryKindOfChangeDrawnInPartMatchesTheWholeFrame) {
    const std::string png = writeQuartersPng("b.png");
    struct Case {
        const char* name;
        std::function<void(PartialRedrawTest&)> change;
        float shareBelow;  // 1.01: the whole frame may be drawn
    };
    const std::vector<Case> cases = {
        {"a small move", [](auto& t) { t.square_->setPosition(Vec2(24, 58)); }, 0.4f},
        {"a move by a fraction of a pixel", [](auto& t) { t.square_->setPositionX(24.4f); }, 0.4f},
        {"a colour",
         [](auto& t) {
             t.square_->setColor(Color3B{0, 255, 0});
         },
         0.4f},
        {"an opacity", [](auto& t) { t.square_->setOpacity(60); }, 0.4f},
        {"hidden", [](auto& t) { t.square_->setVisible(false); }, 0.4f},
        {"shown again", [](auto& t) { t.square_->setVisible(true); }, 0.4f},
        {"additive blending", [](auto& t) { t.square_->setBlendMode(BlendMode::Additive); }, 0.4f},
        {"raised above the others", [](auto& t) { t.square_->setGlobalZOrder(3.f); }, 0.4f},
        {"a node added", [](auto& t) { t.scene_->addChild(LayerColor::create(kRed, 6, 6)); }, 0.4f},
        {"a node removed", [](auto& t) { t.scene_->getChildren().back()->removeFromParent(); }, 0.4f},
        {"a node moving inside a clip", [](auto& t) { t.inClip_->setPositionX(100); }, 0.4f},
        {"a clip moving", [](auto& t) { t.clip_->setClippingRegion(Rect(110, 20, 60, 60)); }, 0.4f},
        {"off the screen", [](auto& t) { t.square_->setPosition(Vec2(-40, 60)); }, 0.4f},
        {"back from off the screen", [](auto& t) { t.square_->setPosition(Vec2(20, 60)); }, 0.4f},
        {"two far apart",
         [](auto& t) {
             t.square_->setPositionY(10);
             t.inClip_->setPositionY(30);
         },
         0.4f},
        {"most of the screen", [](auto& t) { t.square_->setScale(15.f); }, 1.01f},
        {"back to small", [](auto& t) { t.square_->setScale(1.f); }, 1.01f},
        {"a texture's pixels", [png](auto&) { TextureCache::getInstance()->addImage(png); }, 1.01f},
        // It overwrote the back buffer: the frame shown again must be drawn again.
        {"a screenshot of another frame in between",
         [](auto& t) {
             const float x = t.square_->getPositionX();
             t.square_->setPositionX(x + 40.f);
             t.wholeFrame();
             t.square_->setPositionX(x);
         },
         1.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        expectWindowFrameIsWhole(c.shareBelow);
        bool drawn = true;
        windowFrame(&drawn);
        EXPECT_FALSE(drawn);
    }
}

// A picture with clear parts is blended, yet where the square moves it shows only opaque pixels: what
// lies under it there is left undrawn, and the frame must not show it.
TEST_P(PartialRedrawTest, ChangesOverTheOpaquePartOfABlendedPictureMatchTheWholeFrame) {
    auto* window = Sprite::create(writePng("window.png", 30, 30, [](int column, int row) {
        const auto shade = static_cast<uint8_t>(column * 8);
        return Color4B{shade, static_cast<uint8_t>(row * 8), 90, column < 20 ? uint8_t{255} : uint8_t{0}};
    }));
    window->setAnchorPoint(Vec2(0, 0));
    window->setPosition(Vec2(10.5f, 30.25f));
    window->setScale(2.f);
    stage()->addChild(window);
    square_->setGlobalZOrder(1.f);
    windowFrame();
    catchUp();
    const Vec2 places[] = {Vec2(24, 50), Vec2(24.4f, 51.6f), Vec2(40, 60), Vec2(46, 60), Vec2(60, 60)};
    for (const Vec2& place : places) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        square_->setPosition(place);
        expectWindowFrameIsWhole(0.4f);
    }
}

// On the back buffer the layers under the changing square are kept as one picture and copied into each
// changed rectangle. Whatever else changes, under the square, over it or under the kept layers, every
// frame shown must still be the whole frame.
TEST_P(PartialRedrawTest, ChangesAroundTheKeptLowerLayersMatchTheWholeFrame) {
    auto* cover = LayerColor::create(Color4B{255, 0, 255, 120}, 16, 16);
    cover->setPosition(Vec2(22, 62));
    stage()->addChild(cover);
    square_->runAction(RepeatForever::create(RotateBy::create(0.5f, 360)));
    const auto frames = [this](int count) {
        int copied = 0;
        for (int frame = 0; frame < count; ++frame) {
            SCOPED_TRACE(frame);
            bool drawn = false;
            const RgbaImage partial = windowFrame(&drawn);
            copied += drawn ? stats_.copiedRects : 0;
            const RgbaImage whole = wholeFrame();
            const bool same = partial.pixels == whole.pixels;
            EXPECT_TRUE(same) << firstDifference(partial, whole);
            if (!same)
                break;
        }
        return copied;
    };
    const int copiedAtFirst = frames(4);
    struct Case {
        const char* name;
        std::function<void(PartialRedrawTest&)> change;
    };
    const std::vector<Case> cases = {
        {"a kept layer moving", [](auto& t) { t.inClip_->setPositionX(100); }},
        {"a kept layer moving each frame",
         [](auto& t) { t.inClip_->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2(2, 1)))); }},
        {"a kept layer hidden", [](auto& t) { t.inClip_->setVisible(false); }},
        {"a layer added under all", [](auto& t) { t.scene_->addChild(LayerColor::create(kRed, 6, 6), -1); }},
        {"the layer over the square moving", [cover](auto&) { cover->setPositionX(26); }},
        {"the square stopping", [](auto& t) { t.square_->stopAllActions(); }},
        {"the square turning again",
         [](auto& t) { t.square_->runAction(RepeatForever::create(RotateBy::create(0.5f, 360))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        frames(40);
    }
    if (GetParam() == Surface::BackBuffer) {
        EXPECT_GT(copiedAtFirst, 0) << "no rectangle was put back from the kept layers";
    }
}

TEST_P(PartialRedrawTest, ANewSceneIsDrawnWhole) {
    Director::getInstance()->replaceScene(Scene::create());
    windowFrame();
    EXPECT_FLOAT_EQ(stats_.redrawnShare, 1.f);
}

// A letterboxed window would show the kept frame stretched: it is drawn straight on the screen.
TEST_P(PartialRedrawTest, AScaledScreenIsDrawnWhole) {
    if (GetParam() == Surface::SoftwareCanvas)
        GTEST_SKIP() << "the software renderer draws at the window's size: nothing is scaled";
    SDL_Renderer* sdl = device_->getSdlRenderer();
    SDL_RenderSetLogicalSize(sdl, kWidth / 2, kHeight / 2);
    square_->setPositionX(30);
    windowFrame();
    EXPECT_FLOAT_EQ(stats_.redrawnShare, 1.f);
    SDL_RenderSetLogicalSize(sdl, 0, 0);
}

TEST_P(PartialRedrawTest, OnlyTheChosenSurfaceIsDrawnOn) {
    const bool onBackBuffer = GetParam() == Surface::BackBuffer;
    EXPECT_EQ(logged("render: the back buffer keeps the last frame: changed frames are drawn on it in part"),
              onBackBuffer);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, PartialRedrawTest,
                         ::testing::Values(Surface::BackBuffer, Surface::KeptFrame, Surface::SoftwareCanvas),
                         surfaceName);
