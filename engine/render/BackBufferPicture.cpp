/*
 * Keeps a copy of the window's back buffer in an SDL target texture, so that rectangles of it can
 * be put back later. Creation checks that GL can blit between framebuffers, makes the texture and
 * hangs it on a framebuffer object; on failure the caller gets null and has to do without. After
 * that, capture fills the texture with a direct GL blit and restore draws parts of it through the
 * renderer. Raw GL calls run between SDL's own, so queued SDL work is flushed before them and the
 * framebuffer bindings are put back after them.
 */
#include "engine/render/BackBufferPicture.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/GlFunction.h"

namespace engine {
namespace {

// From the GL headers, which this build does not include.
constexpr unsigned kGlFramebuffer = 0x8D40;
// GL binds the framebuffer read from and the one drawn to separately, which lets one blit go from
// the window to the texture.
constexpr unsigned kGlReadFramebuffer = 0x8CA8;
constexpr unsigned kGlDrawFramebuffer = 0x8CA9;
constexpr unsigned kGlReadFramebufferBinding = 0x8CAA;
constexpr unsigned kGlDrawFramebufferBinding = 0x8CA6;
constexpr unsigned kGlTexture2d = 0x0DE1;
constexpr unsigned kGlTextureBinding2d = 0x8069;
constexpr unsigned kGlColorAttachment0 = 0x8CE0;
constexpr unsigned kGlFramebufferComplete = 0x8CD5;
constexpr unsigned kGlColorBufferBit = 0x4000;
constexpr unsigned kGlNearest = 0x2600;
constexpr unsigned kGlScissorTest = 0x0C11;
// The window's own framebuffer.
constexpr unsigned kWindowFramebuffer = 0;

}  // namespace

// The GL entry points, looked up by name as the struct is built. Each initialiser takes its type
// from the member itself, so signature and lookup cannot drift apart.
struct BackBufferPicture::GlCalls {
    void (*genFramebuffers)(int, unsigned*) = glFunction<decltype(genFramebuffers)>("glGenFramebuffers");
    void (*deleteFramebuffers)(int, const unsigned*) =
        glFunction<decltype(deleteFramebuffers)>("glDeleteFramebuffers");
    void (*bindFramebuffer)(unsigned, unsigned) = glFunction<decltype(bindFramebuffer)>("glBindFramebuffer");
    void (*framebufferTexture2d)(unsigned, unsigned, unsigned, unsigned,
                                 int) = glFunction<decltype(framebufferTexture2d)>("glFramebufferTexture2D");
    unsigned (*checkFramebufferStatus)(unsigned) =
        glFunction<decltype(checkFramebufferStatus)>("glCheckFramebufferStatus");
    void (*blitFramebuffer)(int, int, int, int, int, int, int, int, unsigned,
                            unsigned) = glFunction<decltype(blitFramebuffer)>("glBlitFramebuffer");
    void (*getIntegerv)(unsigned, int*) = glFunction<decltype(getIntegerv)>("glGetIntegerv");
    unsigned char (*isEnabled)(unsigned) = glFunction<decltype(isEnabled)>("glIsEnabled");
    void (*enable)(unsigned) = glFunction<decltype(enable)>("glEnable");
    void (*disable)(unsigned) = glFunction<decltype(disable)>("glDisable");

    // Has to hold before any pointer is called; one missing entry point rules out the whole set.
    [[nodiscard]] bool complete() const {
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2d &&
               checkFramebufferStatus && blitFramebuffer && getIntegerv && isEnabled && enable && disable;
    }
    // The object name now bound at `which`. GL reports names as signed integers, hence the cast; 0
    // means no object, or the window when a framebuffer is asked for.
    [[nodiscard]] unsigned binding(unsigned which) const {
        int name = 0;
        getIntegerv(which, &name);
        return static_cast<unsigned>(name);
    }
};

std::unique_ptr<BackBufferPicture> BackBufferPicture::create(SDL_Renderer* renderer, int width, int height) {
    // Mesa hands out an entry point for any name, so the extension decides, not a null pointer.
    auto gl = std::make_unique<GlCalls>();
    if (width <= 0 || height <= 0 || !SDL_GL_GetCurrentContext() ||
        !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") || !gl->complete()) {
        log("render: no framebuffer blit in this GL; changed rectangles are drawn from their lowest layer");
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        log("render: no target for the back buffer's picture (%s); changed rectangles are drawn from their "
            "lowest layer",
            SDL_GetError());
        return nullptr;
    }
    // Without blending a copy replaces the pixels below, alpha included, instead of mixing with
    // them.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    // The picture owns the texture from here on, so when attach fails its destructor frees the
    // texture and any framebuffer already made.
    std::unique_ptr<BackBufferPicture> picture(
        new BackBufferPicture(renderer, std::move(gl), texture, width, height));
    if (!picture->attach()) {
        log("render: the back buffer's picture cannot be made; changed rectangles are drawn from their "
            "lowest layer");
        return nullptr;
    }
    return picture;
}

BackBufferPicture::BackBufferPicture(SDL_Renderer* renderer, std::unique_ptr<GlCalls> gl,
                                     SDL_Texture* texture, int width, int height)
    : renderer_(renderer), gl_(std::move(gl)), texture_(texture), width_(width), height_(height) {}

// Makes the framebuffer object that capture draws into, with the texture as its colour buffer.
// False when SDL cannot bind the texture, no GL name is found or GL calls the framebuffer
// incomplete.
bool BackBufferPicture::attach() {
    SDL_RenderFlush(renderer_);
    GlCalls& gl = *gl_;
    // SDL binds the target's texture for us to learn its GL name, and forgets what it had bound.
    if (SDL_GL_BindTexture(texture_, nullptr, nullptr) != 0)
        return false;
    // Must be read while the texture is still bound; after the unbind the binding no longer gives
    // its name.
    const unsigned name = gl.binding(kGlTextureBinding2d);
    SDL_GL_UnbindTexture(texture_);
    // Binding to kGlFramebuffer below changes the read and the draw binding together, and the two
    // may differ, so each is saved and restored on its own.
    const unsigned readBinding = gl.binding(kGlReadFramebufferBinding);
    const unsigned drawBinding = gl.binding(kGlDrawFramebufferBinding);
    gl.genFramebuffers(1, &framebuffer_);
    gl.bindFramebuffer(kGlFramebuffer, framebuffer_);
    gl.framebufferTexture2d(kGlFramebuffer, kGlColorAttachment0, kGlTexture2d, name, 0);
    const bool complete = gl.checkFramebufferStatus(kGlFramebuffer) == kGlFramebufferComplete;
    gl.bindFramebuffer(kGlReadFramebuffer, readBinding);
    gl.bindFramebuffer(kGlDrawFramebuffer, drawBinding);
    return name != 0 && complete;
}

BackBufferPicture::~BackBufferPicture() {
    // The context may be gone with the window by now; GL names of a lost context are gone with it.
    if (framebuffer_ && SDL_GL_GetCurrentContext())
        gl_->deleteFramebuffers(1, &framebuffer_);
    // SDL frees a renderer's textures along with it, so a picture has to be destroyed before its
    // renderer.
    if (texture_)
        SDL_DestroyTexture(texture_);
}

// Copies the whole window into the texture, replacing the earlier picture. With a height of 720,
// the window's row 0, its lowest, lands in row 719 of the texture, and its row 719 in row 0.
void BackBufferPicture::capture() {
    // SDL batches its drawing; without the flush the blit would miss what is still queued for this
    // frame.
    SDL_RenderFlush(renderer_);
    GlCalls& gl = *gl_;
    const unsigned readBinding = gl.binding(kGlReadFramebufferBinding);
    const unsigned drawBinding = gl.binding(kGlDrawFramebufferBinding);
    // The scissor test also clips blits, so a clip left on by SDL would leave the rest of the
    // texture with old pixels. It is switched on again only if it was on before.
    const bool scissored = gl.isEnabled(kGlScissorTest) != 0;
    if (scissored)
        gl.disable(kGlScissorTest);
    gl.bindFramebuffer(kGlReadFramebuffer, kWindowFramebuffer);
    gl.bindFramebuffer(kGlDrawFramebuffer, framebuffer_);
    // The window counts rows from the bottom, SDL's targets from the top: the rows are turned over.
    gl.blitFramebuffer(0, 0, width_, height_, 0, height_, width_, 0, kGlColorBufferBit, kGlNearest);
    gl.bindFramebuffer(kGlReadFramebuffer, readBinding);
    gl.bindFramebuffer(kGlDrawFramebuffer, drawBinding);
    if (scissored)
        gl.enable(kGlScissorTest);
}

// Draws the part of `rect` that lies inside the picture onto the current render target. In an 800
// by 600 picture, a 40 by 40 rectangle at 780, 590 shrinks to 20 by 10; one wholly outside draws
// nothing.
void BackBufferPicture::restore(const PixelRect& rect) {
    const PixelRect area = rect.intersection(PixelRect{0, 0, width_, height_});
    if (area.isEmpty())
        return;
    // One texel a pixel, unblended and unfiltered: the very pixels taken in.
    const SDL_Rect box{area.x, area.y, area.w, area.h};
    // A clip left from earlier drawing would cut the copy short. It stays off afterwards, so a
    // caller that needs one sets it after this call. Source and destination are the same box,
    // which matches only with an unscaled renderer and a viewport at the origin.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_, &box, &box);
}

}  // namespace engine
