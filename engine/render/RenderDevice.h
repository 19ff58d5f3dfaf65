#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Types.h"
#include "engine/formats/EncipheredImage.h"
#include "engine/render/BackBufferAge.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// How the window and its renderer are opened.
struct RenderDeviceOptions {
    bool headless = false;  // SDL's offscreen video driver: no display needed
    int width = 1334;       // pixels
    int height = 750;       // pixels
    std::string title = "princess";
};

// The SDL window and SDL renderer everything is drawn through. Windowed: a resizable window with the
// OpenGL renderer, then OpenGL ES 2, then the software renderer. Headless: the same order on the
// offscreen driver (EGL pbuffers on Mesa). One device at a time; main thread only.
class RenderDevice {
public:
    // Opens the device; null (and one log line) when no renderer at all can be made.
    [[nodiscard]] static std::unique_ptr<RenderDevice> create(const RenderDeviceOptions& options);
    // The open device, or null (textures and render targets need it; without one they keep sizes only).
    [[nodiscard]] static RenderDevice* getCurrent();

    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    // Destroys the renderer; textures still alive keep their sizes but lose their pixels.
    ~RenderDevice();

    [[nodiscard]] SDL_Window* getWindow() const { return window_; }
    [[nodiscard]] SDL_Renderer* getSdlRenderer() const { return renderer_; }
    // "offscreen", "x11", "wayland", ...
    [[nodiscard]] const std::string& getVideoDriverName() const { return videoDriver_; }
    // "opengl", "opengles2" or "software".
    [[nodiscard]] const std::string& getRendererName() const { return rendererName_; }
    [[nodiscard]] bool isHeadless() const { return headless_; }

    // Resizes the window to `width` × `height` pixels.
    void setPixelSize(int width, int height);
    // The size in pixels that drawing covers (may differ from the window size on high-density screens).
    [[nodiscard]] Size getDrawableSize() const;
    // Shows the frame drawn since the last present.
    void present();
    // True when the screen's back buffer holds exactly the frame presented last, so that the next frame
    // may be drawn on it only where it changed (BackBufferAge: it may present a probe first, and answer
    // false then); always false on the software renderer.
    [[nodiscard]] bool backBufferHoldsLastFrame();
    // The pixels of the frame drawn so far (call before present()); empty on failure.
    [[nodiscard]] RgbaImage readPixels() const;
    // Writes the current frame as a PNG file; false (and one log line) on failure.
    bool savePng(const std::string& path) const;

private:
    RenderDevice() = default;
    bool open(const RenderDeviceOptions& options);
    bool tryRenderer(const RenderDeviceOptions& options, const char* name);
    void logChoice() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string videoDriver_;
    std::string rendererName_;
    bool headless_ = false;
    bool ownsVideo_ = false;
    std::optional<BackBufferAge> backBufferAge_;  // made on the first question
};

}  // namespace engine
