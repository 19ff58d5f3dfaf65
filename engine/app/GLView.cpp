/*
 * Builds the window or offscreen device with a renderer on top, and passes design size,
 * fullscreen, icon and screenshot requests on to SDL or the director. View options and context
 * attributes sit in process-wide statics that init() reads, so they must be set before create(); a
 * later change affects only views made afterwards. Window requests return false when there is no
 * device or no window.
 */
#include "engine/app/GLView.h"

#include <SDL.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/textures/ImageFile.h"

namespace engine {
namespace {

struct ViewOptions {
    bool headless = false;
    Size screenPixels{1334.f, 750.f};
};

ViewOptions& viewOptions() {
    static ViewOptions options;
    return options;
}

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attributes;
    return attributes;
}

void applyContextAttrs(const GLContextAttrs& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    // Multisampling needs both attributes: a count of 4 gives 1 buffer with 4 samples, and 0
    // switches both off.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
}

}  // namespace

void GLView::setViewOptions(bool headless, const Size& screenPixels) {
    viewOptions() = ViewOptions{headless, screenPixels};
}

void GLView::setGLContextAttrs(const GLContextAttrs& attributes) {
    contextAttrs() = attributes;
}

const GLContextAttrs& GLView::getGLContextAttrs() {
    return contextAttrs();
}

GLView* GLView::create(const std::string& title) {
    return createAutoreleased<GLView>(title);
}

GLView::GLView() = default;

// The renderer was given a raw pointer to the device, so it has to go first.
GLView::~GLView() {
    renderer_.reset();
    device_.reset();
}

bool GLView::init(const std::string& title) {
    RenderDeviceOptions options;
    options.title = title;
    options.headless = viewOptions().headless;
    options.width = static_cast<int>(viewOptions().screenPixels.width);
    options.height = static_cast<int>(viewOptions().screenPixels.height);
    headless_ = options.headless;
    // SDL uses these attributes when it creates a GL window and context, so setting them after
    // RenderDevice::create() would come too late.
    applyContextAttrs(contextAttrs());
    device_ = RenderDevice::create(options);
    if (!device_) {
        warn("GLView: no window or offscreen view could be made; see the debug log (--verbose)");
        return false;
    }
    if (!headless_) {
        // A resized window letterboxes the first size: every screen laid itself out for it.
        SDL_RenderSetLogicalSize(device_->getSdlRenderer(), options.width, options.height);
        // The frame size stays at the requested size whatever the window does: a 1334x750 picture
        // in a window widened to 1600x750 keeps scale 1, with 133-pixel bars left and right.
        frameSize_ = Size(static_cast<float>(options.width), static_cast<float>(options.height));
    } else {
        frameSize_ = device_->getDrawableSize();
    }
    renderer_ = std::make_unique<Renderer>(device_.get());
    return true;
}

Size GLView::getFrameSize() const {
    return frameSize_;
}

// The frame size goes in first because the director works out the design size from it.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    Director* director = Director::getInstance();
    director->setFrameSize(getFrameSize());
    director->setDesignResolutionSize(width, height, policy);
}

void GLView::present() {
    if (device_)
        device_->present();
}

bool GLView::setFullscreen(bool fullscreen) {
    SDL_Window* window = device_ ? device_->getWindow() : nullptr;
    if (!window)
        return false;
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("GLView: fullscreen %s refused: %s", fullscreen ? "on" : "off", SDL_GetError());
        return false;
    }
    log("GLView: fullscreen %s", fullscreen ? "on" : "off");
    return true;
}

bool GLView::isFullscreen() const {
    SDL_Window* window = device_ ? device_->getWindow() : nullptr;
    // SDL's desktop flag includes the plain fullscreen bit, so this test is true for either kind
    // of fullscreen.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool GLView::setIcon(const std::string& path) {
    SDL_Window* window = device_ ? device_->getWindow() : nullptr;
    std::optional<RgbaImage> image = window ? ImageFile::load(path) : std::nullopt;
    if (!image)
        return false;
    // The surface borrows the image's pixels instead of copying them, so the image must live until
    // SDL_FreeSurface(). The row pitch is four bytes per pixel: 64 pixels wide gives 256.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height,
                                                           32, image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        log("GLView: no icon from %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

bool GLView::saveScreenshot(const std::string& path) {
    if (!device_)
        return false;
    // Drawn afresh because a headless run has no earlier frame to save.
    Director::getInstance()->drawScene(*renderer_);
    return device_->savePng(path);
}

}  // namespace engine
