#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 1: a sunny garden with a fence and flower beds.
class GardenTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A white picket fence from x0 to x1 standing on `groundY`.
    static void fence(Canvas& canvas, double x0, double x1, double groundY);
};

}  // namespace assetgen
