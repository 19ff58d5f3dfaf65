/*
 * Keeps a frame's canvas in memory from one frame to the next and puts it on an SDL window through
 * a streaming texture. A caller takes the canvas from prepare, draws into it, then calls show,
 * which does nothing while there is no canvas. The texture is made on demand and replaced when the
 * canvas changes size.
 */
#include "engine/render/SoftwareScreen.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareRasteriser.h"

namespace engine {
namespace {

// The canvas's words as they lie in memory; a window of either takes them without converting.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kCanvasFormatWithoutAlpha = SDL_PIXELFORMAT_RGB888;

// A renderer without a window gets the canvas's own format.
Uint32 textureFormatFor(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : kCanvasFormat;
    return windowFormat == kCanvasFormatWithoutAlpha ? kCanvasFormatWithoutAlpha : kCanvasFormat;
}

}  // namespace

SoftwareScreen::~SoftwareScreen() {
    // A closed device took its textures with it.
    const RenderDevice* device = RenderDevice::getCurrent();
    // SDL destroys a renderer's textures with it, so the texture is released only while its owner
    // is the current device's renderer.
    if (device && device->getSdlRenderer() == textureOwner_)
        releaseTexture();
}

SoftwareCanvas& SoftwareScreen::prepare(int width, int height, bool& kept) {
    kept = canvas_ && canvas_->getWidth() == width && canvas_->getHeight() == height;
    // A new canvas starts transparent black, so with `kept` false the whole frame has to be drawn.
    // It also ends any reference handed out earlier.
    if (!kept)
        canvas_ = std::make_unique<SoftwareCanvas>(width, height);
    return *canvas_;
}

bool SoftwareScreen::prepareTexture(SDL_Renderer* renderer) {
    if (texture_ && textureWidth_ == canvas_->getWidth() && textureHeight_ == canvas_->getHeight())
        return true;
    releaseTexture();
    texture_ = SDL_CreateTexture(renderer, textureFormatFor(renderer), SDL_TEXTUREACCESS_STREAMING,
                                 canvas_->getWidth(), canvas_->getHeight());
    if (!texture_) {
        // The flag silences only repeated log lines; the next show tries to create the texture
        // again.
        if (!textureRefused_)
            log("render: no texture to show the software frame (%dx%d): %s", canvas_->getWidth(),
                canvas_->getHeight(), SDL_GetError());
        textureRefused_ = true;
        return false;
    }
    // The canvas's alpha must not mix the frame with what lies behind it.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureOwner_ = renderer;
    textureWidth_ = canvas_->getWidth();
    textureHeight_ = canvas_->getHeight();
    return true;
}

void SoftwareScreen::releaseTexture() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    // With the pointer and size reset, the next prepareTexture cannot take the old texture for a
    // match.
    texture_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
}

void SoftwareScreen::show(SDL_Renderer* renderer, SoftwareRasteriser& rasteriser) {
    if (!canvas_ || canvas_->getWidth() <= 0 || canvas_->getHeight() <= 0 || !prepareTexture(renderer))
        return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
        return;
    // The locked memory is write-only and may not hold the old pixels, so the whole canvas is
    // copied, not just what changed.
    rasteriser.copy(*canvas_, pixels, pitch);
    SDL_UnlockTexture(texture_);
    // The target goes first, because the clip reset after it applies to the current target, here
    // the window.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // A window letterboxing its first size shows bars the copy does not reach.
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    // A width of 0 means no logical size is set, so the copy fills the window and needs no clear.
    if (logicalWidth > 0) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
    }
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
}

}  // namespace engine
