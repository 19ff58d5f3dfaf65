#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/textures/ImageFile.h"
#include "engine/textures/Texture2D.h"

namespace engine {
namespace {

RenderDevice* currentDevice = nullptr;

// Fastest first: llvmpipe draws a blended full-screen quad in about a millisecond through GL, ten through
// the software renderer.
constexpr const char* kRendererOrder[] = {"opengl", "opengles2", "software"};

// Mesa's software GL (llvmpipe) wakes every one of its threads, one per core by default, for each frame:
// a window redrawing small parts then spends more on waking them than on drawing. Four threads take
// about a third less CPU there and still draw the heaviest whole frames well inside the frame interval.
// A count the user set stands; headless runs draw whole frames only and keep the default.
constexpr const char* kSoftwareGlThreadsVariable = "LP_NUM_THREADS";
constexpr const char* kWindowSoftwareGlThreads = "4";

// The GL implementation's own name (e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"), "" when not on GL.
std::string glRendererString() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::create(const RenderDeviceOptions& options) {
    if (currentDevice) {
        log("render: a device is already open; not opening another");
        return nullptr;
    }
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    if (!device->open(options)) {
        return nullptr;
    }
    currentDevice = device.get();
    return device;
}

RenderDevice* RenderDevice::getCurrent() {
    return currentDevice;
}

RenderDevice::~RenderDevice() {
    if (currentDevice == this) {
        currentDevice = nullptr;
    }
    // SDL frees textures with their renderer; ours must not keep dangling handles.
    Texture2D::releaseAllDeviceTextures();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (ownsVideo_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool RenderDevice::open(const RenderDeviceOptions& options) {
    headless_ = options.headless;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (headless_)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log("render: cannot start SDL video: %s", SDL_GetError());
            return false;
        }
        ownsVideo_ = true;
    }
    // Read when the GL driver starts, on the first window made.
    if (!headless_)
        setenv(kSoftwareGlThreadsVariable, kWindowSoftwareGlThreads, 0);
    const char* driver = SDL_GetCurrentVideoDriver();
    videoDriver_ = driver ? driver : "";
    if (headless_ && videoDriver_ != "offscreen") {
        log("render: headless asked for but SDL video already runs on '%s'", videoDriver_.c_str());
    }
    for (const char* name : kRendererOrder) {
        if (tryRenderer(options, name)) {
            logChoice();
            return true;
        }
    }
    log("render: no SDL renderer could be created on video driver '%s'", videoDriver_.c_str());
    return false;
}

bool RenderDevice::tryRenderer(const RenderDeviceOptions& options, const char* name) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, name);
    // The environment (SDL_RENDER_DRIVER) or an overriding hint may name another driver than `name`.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = driver && std::strcmp(driver, "software") == 0;
    Uint32 flags = software ? 0 : SDL_WINDOW_OPENGL;
    flags |= headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (window_) {
        // Without this SDL would show the software renderer's frames through a GL texture of its own
        // where GL runs, an upload of the whole window per frame; without working GL it cannot anyway.
        if (software)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Naming a driver turns SDL's own command batching off unless asked for.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer_ = SDL_CreateRenderer(
            window_, -1,
            SDL_RENDERER_TARGETTEXTURE | (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED));
    }
    if (renderer_) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        rendererName_ = info.name;
        return true;
    }
    log("render: renderer '%s' unavailable: %s", name, SDL_GetError());
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    return false;
}

void RenderDevice::logChoice() const {
    const Size pixels = getDrawableSize();
    const std::string gl = rendererName_ == "software" ? std::string() : glRendererString();
    log("render: video driver '%s', renderer '%s'%s%s%s, %dx%d pixels", videoDriver_.c_str(),
        rendererName_.c_str(), gl.empty() ? "" : " (", gl.c_str(), gl.empty() ? "" : ")",
        static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (rendererName_ == "software") {
        log("render: falling back to the software renderer: drawing will be slow");
    }
}

void RenderDevice::setPixelSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("render: ignoring window size %dx%d", width, height);
        return;
    }
    SDL_SetWindowSize(window_, width, height);
}

Size RenderDevice::getDrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void RenderDevice::present() {
    SDL_RenderPresent(renderer_);
}

bool RenderDevice::backBufferHoldsLastFrame() {
    if (rendererName_ == "software")
        return false;
    if (!backBufferAge_)
        backBufferAge_.emplace(renderer_);
    return backBufferAge_->holdsLastFrame();
}

RgbaImage RenderDevice::readPixels() const {
    RgbaImage image;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    if (width <= 0 || height <= 0 ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) !=
            0) {
        log("render: cannot read the frame back: %s", SDL_GetError());
        return {};
    }
    return image;
}

bool RenderDevice::savePng(const std::string& path) const {
    const RgbaImage image = readPixels();
    return !image.pixels.empty() && ImageFile::savePng(image, path);
}

}  // namespace engine
