#pragma once

#include <initializer_list>
#include <utility>

#include "Canvas.h"
#include "Rgba.h"

namespace assetgen {

// Small parts the easy-mode objects share, in the 100-unit piece box (y down).
class PieceKit {
public:
    // Outline width of every piece: about 14 pixels on the placed piece, 4 in its frame.
    static constexpr double kLine = 3.2;

    // An almond leaf from (x, y) towards `angle` (radians, 0 = right), with a centre vein.
    static void leaf(Canvas& canvas, double x, double y, double length, double angle, const Tone& tone);
    // Two round eyes with glints, `spacing` apart, centred on (x, y).
    static void eyes(Canvas& canvas, double x, double y, double spacing, double size);
    // A smile `width` wide whose corners are at height y.
    static void smile(Canvas& canvas, double x, double y, double width);
    // Two pink cheeks.
    static void cheeks(Canvas& canvas, double x, double y, double spacing, double size);
    // A filled shape made of a polygon of points, outlined in the piece style.
    static void polygon(Canvas& canvas, std::initializer_list<std::pair<double, double>> points,
                        const Tone& tone);
};

}  // namespace assetgen
