#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 15: a snowy winter hill with pines and falling snow.
class WinterTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A six-armed white snowflake, `size` from the middle to a tip.
    static void snowflake(Canvas& canvas, double x, double y, double size);
    // A pine with snow on its tiers, standing on `groundY`.
    static void snowyPine(Canvas& canvas, double x, double groundY, double height);
};

}  // namespace assetgen
