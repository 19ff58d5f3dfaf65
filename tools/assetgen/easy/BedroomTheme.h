#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 4: a bedroom with a bed, a window and a round rug.
class BedroomTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A bed seen from its head end at x, about 460 long, on `floorY`.
    static void bed(Canvas& canvas, double x, double floorY);
};

}  // namespace assetgen
