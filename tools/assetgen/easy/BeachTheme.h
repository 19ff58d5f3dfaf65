#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 3: a beach with the sea, a palm tree and a sunshade.
class BeachTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A palm leaning right, about 330 tall, its foot at (x, groundY).
    static void palmTree(Canvas& canvas, double x, double groundY);
    // A striped beach umbrella about 360 wide, its pole in the sand at (x, groundY).
    static void sunshade(Canvas& canvas, double x, double groundY);
};

}  // namespace assetgen
