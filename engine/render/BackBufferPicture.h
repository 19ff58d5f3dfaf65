#pragma once

#include <memory>

#include "engine/render/DirtyRegion.h"

struct SDL_Renderer;

namespace engine {

// A copy of the window's back buffer in a GL framebuffer of the same size, put back into rectangles of
// it by a raw framebuffer blit: the same rows in the same order, so the driver may copy memory instead of
// drawing. Made and used with the SDL renderer's GL context current, on the window (framebuffer 0);
// every call flushes SDL's queued drawing first and leaves the GL state SDL keeps a copy of as it was.
class BackBufferPicture {
public:
    // Null (and one log line) where GL has no framebuffer blit or the framebuffer cannot be made.
    [[nodiscard]] static std::unique_ptr<BackBufferPicture> create(SDL_Renderer* renderer, int width,
                                                                   int height);
    ~BackBufferPicture();
    BackBufferPicture(const BackBufferPicture&) = delete;
    BackBufferPicture& operator=(const BackBufferPicture&) = delete;

    [[nodiscard]] int getWidth() const { return width_; }
    [[nodiscard]] int getHeight() const { return height_; }
    // Copies the whole back buffer in.
    void capture();
    // Puts `rect` (pixels, y down from the top) of the copy back on the back buffer.
    void restore(const PixelRect& rect);

    struct GlCalls;

private:
    BackBufferPicture(SDL_Renderer* renderer, std::unique_ptr<GlCalls> gl, int width, int height);
    // Blits `rect` from one framebuffer to the other, SDL's bindings and scissor kept.
    void blit(unsigned from, unsigned to, const PixelRect& rect);

    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<GlCalls> gl_;
    unsigned framebuffer_ = 0;
    unsigned renderbuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
