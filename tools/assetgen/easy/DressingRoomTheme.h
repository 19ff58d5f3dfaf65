#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 16: a princess dressing room with a wardrobe, a vanity and a round stool.
class DressingRoomTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A white wardrobe 240 wide and 430 tall, its left side at x, on `floorY`.
    static void wardrobe(Canvas& canvas, double x, double floorY);
    // A dressing table 260 wide with an oval mirror above it, centred on x, on `floorY`.
    static void vanity(Canvas& canvas, double x, double floorY);
};

}  // namespace assetgen
