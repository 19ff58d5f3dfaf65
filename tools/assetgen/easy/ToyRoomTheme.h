#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 7: a playroom with bunting, a toy box and a play mat.
class ToyRoomTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A toy box 260 by 150 with a star on it; (x, y) is its top left below the lid.
    static void toyBox(Canvas& canvas, double x, double y);
};

}  // namespace assetgen
