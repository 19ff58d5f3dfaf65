#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 8: a picnic in a meadow, a checked blanket in the middle.
class PicnicTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A picnic basket 180 wide with its handle up, centred on (x, y).
    static void basket(Canvas& canvas, double x, double y);
};

}  // namespace assetgen
