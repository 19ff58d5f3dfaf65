#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "support/EngineHarness.h"

// Colours the picture tests draw and look for.
inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};
inline constexpr engine::Color4B kClear{0, 0, 0, 0};

// A headless device of kWidth × kHeight pixels with one design unit per pixel, a renderer, and the
// texture cache reading relative names from the test's writable folder.
class RenderFixture : public EngineHarness {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override {
        EngineHarness::SetUp();
        setDesignToPixels(kWidth, kHeight);
        engine::TextureCache::getInstance()->setPathResolver([dir = writableDir()](const std::string& name) {
            return name.empty() || name[0] == '/' ? name : dir + name;
        });
        if (withDevice()) {
            openDevice(kWidth, kHeight);
            ASSERT_TRUE(device_) << "no headless renderer";
        }
        renderer_ = std::make_unique<engine::Renderer>(device_.get());
    }

    // Opens the headless device, `width` × `height` pixels, on renderDriver().
    void openDevice(int width, int height) {
        const char* driver = renderDriver();
        if (driver)
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, driver, SDL_HINT_OVERRIDE);
        device_ = engine::RenderDevice::create(engine::RenderDeviceOptions{true, width, height});
        if (driver)
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }

    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::TextureCache::getInstance()->setPathResolver(nullptr);
        renderer_.reset();
        device_.reset();
        EngineHarness::TearDown();
    }

    // Pure-logic fixtures override this to run without any SDL renderer.
    [[nodiscard]] virtual bool withDevice() const { return true; }
    // The SDL render driver to open ("software": the fallback without working GL), or null for the
    // device's own order.
    [[nodiscard]] virtual const char* renderDriver() const { return nullptr; }

    // A screen of `width` × `height` pixels showing exactly that many design units.
    static void setDesignToPixels(int width, int height) {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
        director->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                          engine::ResolutionPolicy::FixedWidth);
    }

    // Draws `root` as one frame over `clear` and reads the screen back.
    engine::RgbaImage drawFrame(engine::Node* root, engine::Color4B clear = kBlack) {
        renderer_->beginFrame(clear);
        if (root)
            root->visit(*renderer_, engine::AffineTransform::identity());
        renderer_->endFrame();
        return device_ ? device_->readPixels() : engine::RgbaImage{};
    }

    // The pixel at design point (x, y) of a screen image (design y up, image rows down).
    static engine::Color4B pixelAt(const engine::RgbaImage& image, float x, float y) {
        const int column = static_cast<int>(x);
        const int row = image.height - 1 - static_cast<int>(y);
        if (column < 0 || row < 0 || column >= image.width || row >= image.height)
            return {};
        const uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(row) * image.width + column) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // The pixel at (column, row) of an image stored top row first.
    static engine::Color4B imagePixel(const engine::RgbaImage& image, int column, int row) {
        const uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(row) * image.width + column) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // Writes a PNG under the writable folder from a per-pixel function (column, row from the top).
    std::string writePng(const std::string& name, int width, int height,
                         const std::function<engine::Color4B(int, int)>& pixel) const {
        engine::RgbaImage image{width, height,
                                std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const engine::Color4B c = pixel(column, row);
                uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(row) * width + column) * 4;
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        }
        const std::string path = writableDir() + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(engine::ImageFile::savePng(image, path));
        return name;
    }

    // A 40 × 40 picture in four 20 × 20 quarters: red top-left, green top-right, blue bottom-left, white
    // bottom-right, so any turn or mirror shows.
    std::string writeQuartersPng(const std::string& name = "quarters.png") const {
        return writePng(name, 40, 40, [](int column, int row) {
            const bool right = column >= 20;
            const bool bottom = row >= 20;
            if (!bottom)
                return right ? kGreen : kRed;
            return right ? kWhite : kBlue;
        });
    }

    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// Colours equal within a small tolerance (rasterisers round differently).
inline ::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected,
                                            int tolerance = 6) {
    const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << "," << int(actual.a)
           << "), expected (" << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ","
           << int(expected.a) << ")";
}
