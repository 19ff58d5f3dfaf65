#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 6: a kitchen with cupboards, a window and a table in the middle.
class KitchenTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A mint wall cupboard with two doors; (x, y) is its top left.
    static void cupboard(Canvas& canvas, double x, double y, double width, double height);
    // A shelf 220 long with four plates standing on it; its top is at y.
    static void plateRack(Canvas& canvas, double x, double y);
};

}  // namespace assetgen
