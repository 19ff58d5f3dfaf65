#pragma once

#include <SDL.h>

#include "engine/base/Types.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/SoftwareCanvas.h"

namespace engine {

// Triangles to fill: pixel positions (y down), straight-alpha colours per corner, texture coordinates
// in 0..1. Opaque replaces what is below; Normal and Additive blend as GL does with SDL's blend modes.
struct RasterCommand {
    const SoftwareCanvas* texture = nullptr;  // null: the corners' colours alone
    BlendMode blend = BlendMode::Normal;
    bool linear = true;  // else the nearest texel
    PixelRect clip;      // nothing is drawn outside it
    // A pixel centre on a triangle's bottom edge belongs to it (GL's rule on the window, whose rows GL
    // counts upwards); else one on its top edge does (GL's rule in a render target).
    bool bottomEdgesIn = false;
    const SDL_Vertex* vertices = nullptr;
    const int* indices = nullptr;  // three a triangle, into `vertices`
    int indexCount = 0;
};

// Fills triangles as GL does: pixel centres inside a triangle (its left edges included, and its top or
// bottom ones, so two triangles sharing an edge cover each pixel once), corner attributes interpolated across
// it without perspective, texels filtered linearly between their centres with the edges clamped.
class TriangleRasteriser {
public:
    // Draws `command` into rows [top, bottom) of `target` only: a band of its own, which lets threads
    // draw the same commands into different bands at once.
    static void draw(SoftwareCanvas& target, const RasterCommand& command, int top, int bottom);
};

}  // namespace engine
