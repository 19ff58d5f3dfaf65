#pragma once

#include "Canvas.h"
#include "Rgba.h"

namespace assetgen {

// Cartoon objects every child can name, drawn in the pack's sticker style. Each is centred on (cx, cy)
// and fits a square `size` pixels wide; colours come from the shared palette unless a tone is given.
class Clipart {
public:
    static void crown(Canvas& canvas, double cx, double cy, double size);
    static void heart(Canvas& canvas, double cx, double cy, double size, const Tone& tone);
    static void star(Canvas& canvas, double cx, double cy, double size, const Tone& tone);
    static void flower(Canvas& canvas, double cx, double cy, double size, const Tone& petals);
    static void butterfly(Canvas& canvas, double cx, double cy, double size, const Tone& wings);
    static void wand(Canvas& canvas, double cx, double cy, double size);
    static void cupcake(Canvas& canvas, double cx, double cy, double size);
    static void gem(Canvas& canvas, double cx, double cy, double size, const Tone& tone);
    static void bow(Canvas& canvas, double cx, double cy, double size, const Tone& tone);
    // A balloon with its string; the knot sits at about 70 % of the height.
    static void balloon(Canvas& canvas, double cx, double cy, double size, const Tone& tone);
    // A little flag flying right from a pole that rises `pole` above (x, y).
    static void pennant(Canvas& canvas, double x, double y, double pole, double size, const Tone& tone);

private:
    // Moves the origin to (cx, cy) and scales so the drawing code can work in a 100-unit box.
    static void enterBox(Canvas& canvas, double cx, double cy, double size);
};

}  // namespace assetgen
