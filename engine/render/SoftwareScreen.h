#pragma once

#include <memory>

#include "engine/render/SoftwareCanvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SoftwareRasteriser;

// The software renderer's window frame: a canvas the window's size that keeps the last frame (so a
// frame can be drawn again only where it changed), put on the window through one streaming texture in
// the window's own pixel format, copied 1:1.
class SoftwareScreen {
public:
    SoftwareScreen() = default;
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // The canvas for a `width` × `height` frame; `kept` tells whether it still holds the last frame
    // (false when it was made anew at another size).
    SoftwareCanvas& prepare(int width, int height, bool& kept);
    // Puts the canvas on the renderer's window (above it, SDL presents it).
    void show(SDL_Renderer* renderer, SoftwareRasteriser& rasteriser);

private:
    bool prepareTexture(SDL_Renderer* renderer);
    void releaseTexture();

    std::unique_ptr<SoftwareCanvas> canvas_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool textureRefused_ = false;  // logged once
};

}  // namespace engine
