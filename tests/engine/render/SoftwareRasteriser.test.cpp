// The software renderer's own rasteriser: the same picture as the GL path, whatever the thread count,
// and seamless across the triangles of a quad.
#include "engine/render/SoftwareRasteriser.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The largest difference of any channel between two pictures of the same size.
int largestDifference(const RgbaImage& a, const RgbaImage& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

SDL_Vertex corner(float x, float y, float u, float v, SDL_Color color = {255, 255, 255, 255}) {
    return SDL_Vertex{{x, y}, color, {u, v}};
}

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

class SoftwareAgainstGlTest : public RenderFixture {
protected:
    [[nodiscard]] const char* renderDriver() const override { return driver_; }

    // Opens a headless device on `driver` ("opengl" or "software") in place of the fixture's.
    void reopen(const char* driver) {
        renderer_.reset();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        device_.reset();
        driver_ = driver;
        openDevice(kWidth, kHeight);
        ASSERT_TRUE(device_);
        ASSERT_EQ(device_->getRendererName(), driver);
        renderer_ = std::make_unique<Renderer>(device_.get());
    }

    // Noise with soft alpha, turned, scaled and mirrored; an additive copy; a clipped one; a colour
    // layer with its edges through pixel centres; and a render target drawn into and shown: every path of
    // the rasteriser once.
    RgbaImage drawScene() {
        const std::string noise = writePng("noise.png", 32, 24, [](int column, int row) {
            return Color4B{static_cast<uint8_t>(column * 8), static_cast<uint8_t>(row * 10),
                           static_cast<uint8_t>((column * row) % 256), static_cast<uint8_t>(40 + row * 9)};
        });
        Node* root = Node::create();
        root->addChild(LayerColor::create(Color4B{40, 80, 120, 255}));
        // Edges through pixel centres: which rows such an edge fills is GL's rule, not rounding.
        LayerColor* halfway = LayerColor::create(Color4B{250, 240, 10, 200}, 30.5f, 20.f);
        halfway->setPosition(4.5f, 10.5f);
        root->addChild(halfway);
        Sprite* turned = Sprite::create(noise);
        turned->setPosition(60, 50);
        turned->setScale(2.3f, 1.7f);
        turned->setRotation(23.f);
        turned->setFlippedX(true);
        root->addChild(turned);
        Sprite* added = Sprite::create(noise);
        added->setPosition(70, 40);
        added->setBlendMode(BlendMode::Additive);
        added->setOpacity(180);
        added->setColor(Color3B{255, 200, 100});
        root->addChild(added);
        ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(120, 20, 30, 50));
        Sprite* clipped = Sprite::create(noise);
        clipped->setPosition(135, 45);
        clipped->setScale(3.f);
        clip->addChild(clipped);
        root->addChild(clip);

        RenderTexture* target = RenderTexture::create(40, 30);
        EXPECT_TRUE(target);
        Sprite* inTarget = Sprite::create(noise);
        inTarget->setPosition(20, 15);
        inTarget->setRotation(-40.f);
        target->beginWithClear(0.2f, 0.f, 0.f, 0.5f);
        inTarget->visit(*renderer_, AffineTransform::identity());
        target->end();
        target->setPosition(170, 70);
        root->addChild(target);
        return drawFrame(root, Color4B{10, 20, 30, 255});
    }

    const char* driver_ = nullptr;
};

TEST_F(SoftwareAgainstGlTest, TheSoftwareRendererDrawsWhatGlDraws) {
    reopen("opengl");
    const RgbaImage gl = drawScene();
    reopen("software");
    const RgbaImage software = drawScene();
    ASSERT_EQ(gl.pixels.size(), software.pixels.size());
    ASSERT_FALSE(gl.pixels.empty());
    // Rounding differs by a level or two; a shifted edge, a wrong blend or a flipped picture differs by
    // far more.
    EXPECT_LE(largestDifference(gl, software), 8);
}

class SoftwareRasteriserTest : public ::testing::Test {
protected:
    static constexpr int kSide = 97;  // rows that no band count divides evenly

    // A 16 × 16 picture of soft noise.
    SoftwareRasteriserTest() : texture_(16, 16) {
        for (int y = 0; y < texture_.getHeight(); ++y) {
            for (int x = 0; x < texture_.getWidth(); ++x) {
                texture_.row(y)[x] =
                    SoftwareCanvas::pack(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16),
                                         static_cast<uint8_t>(x * y), static_cast<uint8_t>(64 + x * 12));
            }
        }
    }

    // A quad turned by `degrees` about the canvas centre, `radius` from it to each corner.
    static std::vector<SDL_Vertex> turnedQuad(float degrees, float radius, SDL_Color color) {
        std::vector<SDL_Vertex> quad;
        const float centre = kSide / 2.f;
        for (int i = 0; i < 4; ++i) {
            const float angle = degreesToRadians(degrees + 90.f * static_cast<float>(i));
            quad.push_back(corner(centre + radius * std::cos(angle), centre + radius * std::sin(angle),
                                  i == 1 || i == 2 ? 1.f : 0.f, i >= 2 ? 1.f : 0.f, color));
        }
        return quad;
    }

    RasterCommand command(const std::vector<SDL_Vertex>& quad, BlendMode blend, bool textured) const {
        return RasterCommand{textured ? &texture_ : nullptr,
                             blend,
                             true,
                             PixelRect{0, 0, kSide, kSide},
                             false,
                             quad.data(),
                             kQuadIndices,
                             6};
    }

    SoftwareCanvas texture_;
};

TEST_F(SoftwareRasteriserTest, ThePictureIsTheSameWhateverTheNumberOfThreads) {
    const std::vector<SDL_Vertex> back = turnedQuad(10.f, 60.f, {255, 255, 255, 255});
    const std::vector<SDL_Vertex> front = turnedQuad(-33.f, 40.f, {200, 255, 90, 170});
    const std::vector<RasterCommand> commands = {command(back, BlendMode::Normal, true),
                                                 command(front, BlendMode::Additive, true),
                                                 command(front, BlendMode::Normal, false)};
    const auto draw = [&](int helpers) {
        SoftwareCanvas canvas(kSide, kSide);
        SoftwareRasteriser(helpers).draw(canvas, canvas.bounds(), SoftwareCanvas::pack(5, 10, 15, 255),
                                         commands);
        return canvas.toImage().pixels;
    };
    const std::vector<uint8_t> alone = draw(0);
    for (const int helpers : {1, 3, 6}) {
        SCOPED_TRACE(helpers);
        EXPECT_TRUE(draw(helpers) == alone);
    }
}

TEST_F(SoftwareRasteriserTest, AQuadCoversEachPixelOnceAndNothingOutside) {
    // Half-transparent white over black: a pixel drawn twice along the diagonal would be lighter, one
    // missed would stay black.
    struct Case {
        const char* what;
        float degrees;
        float radius;
    };
    const Case cases[] = {
        {"upright, corners on pixel edges", 45.f, 30.5f * std::sqrt(2.f)},
        {"upright, corners on pixel centres", 45.f, 30.f * std::sqrt(2.f)},
        {"turned", 17.f, 41.3f},
    };
    const uint32_t black = SoftwareCanvas::pack(0, 0, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SDL_Vertex> quad = turnedQuad(c.degrees, c.radius, {255, 255, 255, 128});
        SoftwareCanvas canvas(kSide, kSide);
        SoftwareRasteriser(2).draw(canvas, canvas.bounds(), black, {command(quad, BlendMode::Normal, false)});
        const uint32_t half = SoftwareCanvas::pack(128, 128, 128, 255);
        int covered = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const uint32_t pixel = canvas.row(y)[x];
                ASSERT_TRUE(pixel == black || pixel == half) << x << "," << y;
                covered += pixel == half ? 1 : 0;
            }
        }
        // The pixel centres inside a square of this area, within its perimeter's worth.
        const float area = 2.f * c.radius * c.radius;
        EXPECT_NEAR(static_cast<float>(covered), area, 4.f * c.radius);
    }
}

TEST_F(SoftwareRasteriserTest, TrianglesWithoutAreaOrWithBrokenCornersDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> quad;
    };
    const Case cases[] = {
        {"all corners on a line",
         {corner(0, 0, 0, 0), corner(50, 50, 1, 0), corner(90, 90, 1, 1), corner(20, 20, 0, 1)}},
        {"a corner not a number",
         {corner(nan, 0, 0, 0), corner(50, 0, 1, 0), corner(nan, 50, 1, 1), corner(0, 50, 0, 1)}},
        {"corners at the limit of floats: no finite area",
         {corner(-huge, -huge, 0, 0), corner(huge, -huge, 1, 0), corner(huge, huge, 1, 1),
          corner(-huge, huge, 0, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoftwareCanvas canvas(kSide, kSide);
        SoftwareRasteriser(2).draw(canvas, canvas.bounds(), std::nullopt,
                                   {command(c.quad, BlendMode::Normal, true)});
        const std::vector<uint8_t> pixels = canvas.toImage().pixels;
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t v) { return v == 0; }));
    }
}
