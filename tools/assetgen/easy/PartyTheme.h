#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 11: a birthday party with balloons and bunting round a table.
class PartyTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // Three balloons about 250 wide, centred on (x, y).
    static void balloonBunch(Canvas& canvas, double x, double y);
};

}  // namespace assetgen
