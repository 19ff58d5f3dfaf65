#include "engine/render/BackBufferPicture.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// From the GL headers, which this build does not include.
constexpr unsigned kGlFramebuffer = 0x8D40;
constexpr unsigned kGlReadFramebuffer = 0x8CA8;
constexpr unsigned kGlDrawFramebuffer = 0x8CA9;
constexpr unsigned kGlReadFramebufferBinding = 0x8CAA;
constexpr unsigned kGlDrawFramebufferBinding = 0x8CA6;
constexpr unsigned kGlRenderbuffer = 0x8D41;
constexpr unsigned kGlRenderbufferBinding = 0x8CA7;
constexpr unsigned kGlRgba8 = 0x8058;
constexpr unsigned kGlColorAttachment0 = 0x8CE0;
constexpr unsigned kGlFramebufferComplete = 0x8CD5;
constexpr unsigned kGlColorBufferBit = 0x4000;
constexpr unsigned kGlNearest = 0x2600;
constexpr unsigned kGlScissorTest = 0x0C11;
// The window's own framebuffer.
constexpr unsigned kWindowFramebuffer = 0;

template <typename Function>
Function glCall(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

struct BackBufferPicture::GlCalls {
    void (*genFramebuffers)(int, unsigned*) = glCall<decltype(genFramebuffers)>("glGenFramebuffers");
    void (*deleteFramebuffers)(int, const unsigned*) =
        glCall<decltype(deleteFramebuffers)>("glDeleteFramebuffers");
    void (*bindFramebuffer)(unsigned, unsigned) = glCall<decltype(bindFramebuffer)>("glBindFramebuffer");
    void (*genRenderbuffers)(int, unsigned*) = glCall<decltype(genRenderbuffers)>("glGenRenderbuffers");
    void (*deleteRenderbuffers)(int, const unsigned*) =
        glCall<decltype(deleteRenderbuffers)>("glDeleteRenderbuffers");
    void (*bindRenderbuffer)(unsigned, unsigned) = glCall<decltype(bindRenderbuffer)>("glBindRenderbuffer");
    void (*renderbufferStorage)(unsigned, unsigned, int,
                                int) = glCall<decltype(renderbufferStorage)>("glRenderbufferStorage");
    void (*framebufferRenderbuffer)(unsigned, unsigned, unsigned, unsigned) =
        glCall<decltype(framebufferRenderbuffer)>("glFramebufferRenderbuffer");
    unsigned (*checkFramebufferStatus)(unsigned) =
        glCall<decltype(checkFramebufferStatus)>("glCheckFramebufferStatus");
    void (*blitFramebuffer)(int, int, int, int, int, int, int, int, unsigned,
                            unsigned) = glCall<decltype(blitFramebuffer)>("glBlitFramebuffer");
    void (*getIntegerv)(unsigned, int*) = glCall<decltype(getIntegerv)>("glGetIntegerv");
    unsigned char (*isEnabled)(unsigned) = glCall<decltype(isEnabled)>("glIsEnabled");
    void (*enable)(unsigned) = glCall<decltype(enable)>("glEnable");
    void (*disable)(unsigned) = glCall<decltype(disable)>("glDisable");

    [[nodiscard]] bool complete() const {
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && genRenderbuffers &&
               deleteRenderbuffers && bindRenderbuffer && renderbufferStorage && framebufferRenderbuffer &&
               checkFramebufferStatus && blitFramebuffer && getIntegerv && isEnabled && enable && disable;
    }
    [[nodiscard]] unsigned binding(unsigned which) const {
        int name = 0;
        getIntegerv(which, &name);
        return static_cast<unsigned>(name);
    }
};

std::unique_ptr<BackBufferPicture> BackBufferPicture::create(SDL_Renderer* renderer, int width, int height) {
    // Mesa hands out an entry point for any name, so the extension decides, not a null pointer.
    if (width <= 0 || height <= 0 || !SDL_GL_GetCurrentContext() ||
        !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
        log("render: no framebuffer blit in this GL; changed rectangles are drawn from their lowest layer");
        return nullptr;
    }
    auto gl = std::make_unique<GlCalls>();
    if (!gl->complete()) {
        log("render: no framebuffer blit in this GL; changed rectangles are drawn from their lowest layer");
        return nullptr;
    }
    SDL_RenderFlush(renderer);
    std::unique_ptr<BackBufferPicture> picture(new BackBufferPicture(renderer, std::move(gl), width, height));
    GlCalls& calls = *picture->gl_;
    const unsigned readBinding = calls.binding(kGlReadFramebufferBinding);
    const unsigned drawBinding = calls.binding(kGlDrawFramebufferBinding);
    const unsigned renderbufferBinding = calls.binding(kGlRenderbufferBinding);
    calls.genRenderbuffers(1, &picture->renderbuffer_);
    calls.bindRenderbuffer(kGlRenderbuffer, picture->renderbuffer_);
    calls.renderbufferStorage(kGlRenderbuffer, kGlRgba8, width, height);
    calls.genFramebuffers(1, &picture->framebuffer_);
    calls.bindFramebuffer(kGlFramebuffer, picture->framebuffer_);
    calls.framebufferRenderbuffer(kGlFramebuffer, kGlColorAttachment0, kGlRenderbuffer,
                                  picture->renderbuffer_);
    const bool complete = calls.checkFramebufferStatus(kGlFramebuffer) == kGlFramebufferComplete;
    calls.bindRenderbuffer(kGlRenderbuffer, renderbufferBinding);
    calls.bindFramebuffer(kGlReadFramebuffer, readBinding);
    calls.bindFramebuffer(kGlDrawFramebuffer, drawBinding);
    if (!complete) {
        log("render: the back buffer's picture cannot be made; changed rectangles are drawn from their "
            "lowest layer");
        return nullptr;
    }
    return picture;
}

BackBufferPicture::BackBufferPicture(SDL_Renderer* renderer, std::unique_ptr<GlCalls> gl, int width,
                                     int height)
    : renderer_(renderer), gl_(std::move(gl)), width_(width), height_(height) {}

BackBufferPicture::~BackBufferPicture() {
    // The context may be gone with the window by now; GL names of a lost context are gone with it.
    if (!SDL_GL_GetCurrentContext())
        return;
    if (framebuffer_)
        gl_->deleteFramebuffers(1, &framebuffer_);
    if (renderbuffer_)
        gl_->deleteRenderbuffers(1, &renderbuffer_);
}

void BackBufferPicture::capture() {
    blit(kWindowFramebuffer, framebuffer_, PixelRect{0, 0, width_, height_});
}

void BackBufferPicture::restore(const PixelRect& rect) {
    blit(framebuffer_, kWindowFramebuffer, rect);
}

void BackBufferPicture::blit(unsigned from, unsigned to, const PixelRect& rect) {
    const PixelRect area = rect.intersection(PixelRect{0, 0, width_, height_});
    if (area.isEmpty())
        return;
    SDL_RenderFlush(renderer_);
    GlCalls& gl = *gl_;
    const unsigned readBinding = gl.binding(kGlReadFramebufferBinding);
    const unsigned drawBinding = gl.binding(kGlDrawFramebufferBinding);
    const bool scissored = gl.isEnabled(kGlScissorTest) != 0;
    if (scissored)
        gl.disable(kGlScissorTest);
    gl.bindFramebuffer(kGlReadFramebuffer, from);
    gl.bindFramebuffer(kGlDrawFramebuffer, to);
    // GL counts rows from the bottom; both framebuffers alike, so rows are copied, not flipped.
    const int bottom = height_ - (area.y + area.h);
    const int right = area.x + area.w;
    const int top = bottom + area.h;
    gl.blitFramebuffer(area.x, bottom, right, top, area.x, bottom, right, top, kGlColorBufferBit, kGlNearest);
    gl.bindFramebuffer(kGlReadFramebuffer, readBinding);
    gl.bindFramebuffer(kGlDrawFramebuffer, drawBinding);
    if (scissored)
        gl.enable(kGlScissorTest);
}

}  // namespace engine
