#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 12: a tiled bathroom with a mirror and a bath mat.
class BathroomTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // Three soap bubbles, the largest `size` wide, at (x, y).
    static void bubbles(Canvas& canvas, double x, double y, double size);
    // A rounded pink wall mirror 200 by 160, centred on (x, y).
    static void wallMirror(Canvas& canvas, double x, double y);
};

}  // namespace assetgen
