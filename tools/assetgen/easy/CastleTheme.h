#pragma once

#include "Canvas.h"
#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 2: a castle hall with a red carpet, banners and tall windows.
class CastleTheme {
public:
    [[nodiscard]] static EasyTheme theme();

    // A tall arched window with a cross of glazing bars; (x, y) is its top left.
    static void archWindow(Canvas& canvas, double x, double y, double width, double height);
    // A hanging banner with a gold heart, 92 wide and 220 long, hung from (x, y).
    static void banner(Canvas& canvas, double x, double y, const Tone& tone);
};

}  // namespace assetgen
