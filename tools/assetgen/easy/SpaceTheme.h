#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 13: space at night, with stars, planets far away and a glowing moon rock.
class SpaceTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A planet of radius r at (x, y), with a gold ring when `ring`.
    static void planet(Canvas& canvas, double x, double y, double r, const Tone& tone, bool ring);
};

}  // namespace assetgen
