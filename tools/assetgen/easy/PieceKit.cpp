/*
 * Draws the small shared parts of the pieces: leaves, eyes, smiles, cheeks and outlined polygons.
 * The helpers keep no state and paint straight onto the given Canvas, so a caller must draw the
 * body before the features that lie on it.
 */
#include "easy/PieceKit.h"

#include <cmath>

#include "Palette.h"

namespace assetgen {

// The leaf is shaped along the x axis from its base, then moved and turned as a whole, so (x, y)
// stays fixed at any angle.
void PieceKit::leaf(Canvas& canvas, double x, double y, double length, double angle, const Tone& tone) {
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(angle);
    canvas.moveTo(0, 0);
    canvas.curveTo(length * 0.3, -length * 0.36, length * 0.75, -length * 0.3, length, 0);
    canvas.curveTo(length * 0.75, length * 0.3, length * 0.3, length * 0.36, 0, 0);
    canvas.closePath();
    canvas.sticker(tone, kLine * 0.8);
    canvas.moveTo(length * 0.12, 0);
    canvas.lineTo(length * 0.8, 0);
    canvas.stroke(tone.line.withAlpha(0.6), kLine * 0.5);
    canvas.restore();
}

void PieceKit::eyes(Canvas& canvas, double x, double y, double spacing, double size) {
    // Half steps make `spacing` the distance between the eye centres. The glints are shifted the
    // same way in both eyes, up and right, as if lit by one lamp.
    for (const double side : {-0.5, 0.5}) {
        canvas.ellipse(x + side * spacing, y, size * 0.42, size * 0.52);
        canvas.fill(palette::kInk);
        canvas.circle(x + side * spacing + size * 0.14, y - size * 0.18, size * 0.16);
        canvas.fill(palette::kWhite);
    }
}

void PieceKit::smile(Canvas& canvas, double x, double y, double width) {
    canvas.moveTo(x - width / 2, y);
    // The curve sinks to three quarters of its control depth, so a smile 20 wide is 6.3 deep.
    canvas.curveTo(x - width / 4, y + width * 0.42, x + width / 4, y + width * 0.42, x + width / 2, y);
    canvas.stroke(palette::kInk, kLine * 0.8);
}

void PieceKit::cheeks(Canvas& canvas, double x, double y, double spacing, double size) {
    for (const double side : {-0.5, 0.5}) {
        canvas.ellipse(x + side * spacing, y, size, size * 0.65);
        canvas.fill(palette::kBlush);
    }
}

void PieceKit::polygon(Canvas& canvas, std::initializer_list<std::pair<double, double>> points,
                       const Tone& tone) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            canvas.moveTo(x, y);
        else
            canvas.lineTo(x, y);
        first = false;
    }
    canvas.closePath();
    canvas.sticker(tone, kLine);
}

}  // namespace assetgen
