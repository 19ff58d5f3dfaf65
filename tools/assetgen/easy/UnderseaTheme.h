#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 9: under the sea, with coral, seaweed and bubbles.
class UnderseaTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A swaying seaweed `height` tall growing from (x, groundY).
    static void seaweed(Canvas& canvas, double x, double groundY, double height);
    // A branching coral about `size` tall growing from (x, groundY).
    static void coral(Canvas& canvas, double x, double groundY, double size, const Tone& tone);
};

}  // namespace assetgen
