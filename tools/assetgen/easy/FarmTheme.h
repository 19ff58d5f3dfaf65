#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 10: a farm with a red barn, hay bales and a fence.
class FarmTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A red barn 300 wide and 324 tall, centred on x, on `groundY`.
    static void barn(Canvas& canvas, double x, double groundY);
    // A hay bale 140 by 100, centred on (x, y).
    static void hayBale(Canvas& canvas, double x, double y);
    // A wooden rail fence from x0 to x1 standing on y.
    static void fence(Canvas& canvas, double x0, double x1, double y);
};

}  // namespace assetgen
