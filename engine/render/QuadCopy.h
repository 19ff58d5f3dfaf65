#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

// A textured quad as one SDL copy: a source rectangle, a destination rectangle turned about its centre,
// and a mirror. SDL's software renderer fills geometry pixel by pixel through its slowest path, but
// copies rectangles through its blitters (and turned ones through its rotozoomer), many times faster.
struct QuadCopy {
    SDL_Rect source{};
    SDL_FRect destination{};
    double degrees = 0.0;  // clockwise on the screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};

    // The copy drawing `quad` (four corners in order, pixels y down) of a `textureWidth` × `textureHeight`
    // texture; nothing when the quad is skewed or empty, its corners differ in colour, or it does not show
    // a rectangle of whole texture pixels corner to corner.
    [[nodiscard]] static std::optional<QuadCopy> fromQuad(const SDL_Vertex* quad, int textureWidth,
                                                          int textureHeight);

    // Neither turned nor mirrored: a plain copy.
    [[nodiscard]] bool isUpright() const { return degrees == 0.0 && flip == SDL_FLIP_NONE; }
};

}  // namespace engine
