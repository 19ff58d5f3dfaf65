#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 5: a forest clearing between round trees and pines.
class ForestTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A round bush of three clumps about `size` × 2 wide, centred on (x, y).
    static void bush(Canvas& canvas, double x, double y, double size);
    // A fallen log 180 long lying at (x, y).
    static void fallenLog(Canvas& canvas, double x, double y);
};

}  // namespace assetgen
