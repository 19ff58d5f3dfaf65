#pragma once

#include <memory>

#include "engine/render/DirtyRegion.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A copy of the window's back buffer in a render target of the same size. It is taken once with a raw
// GL framebuffer blit (an exact copy, rows turned to the target's order) and put back into rectangles of
// the window as SDL copies, which llvmpipe draws with the frame's other work instead of finishing that
// work before each one. Made and used with the SDL renderer's GL context current, drawing on the window;
// the raw calls flush SDL's queued drawing first and leave the GL state SDL keeps a copy of as it was.
class BackBufferPicture {
public:
    // Null (and one log line) where GL has no framebuffer blit or the target cannot be made.
    [[nodiscard]] static std::unique_ptr<BackBufferPicture> create(SDL_Renderer* renderer, int width,
                                                                   int height);
    ~BackBufferPicture();
    BackBufferPicture(const BackBufferPicture&) = delete;
    BackBufferPicture& operator=(const BackBufferPicture&) = delete;

    [[nodiscard]] int getWidth() const { return width_; }
    [[nodiscard]] int getHeight() const { return height_; }
    // Copies the whole back buffer in.
    void capture();
    // Puts `rect` (pixels, y down from the top) of the copy back on the window, queued with SDL's drawing.
    void restore(const PixelRect& rect);

    struct GlCalls;

private:
    BackBufferPicture(SDL_Renderer* renderer, std::unique_ptr<GlCalls> gl, SDL_Texture* texture, int width,
                      int height);
    [[nodiscard]] bool attach();

    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<GlCalls> gl_;
    SDL_Texture* texture_ = nullptr;
    unsigned framebuffer_ = 0;  // ours, on the target's GL texture, for the blit in
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
