/*
 * Builds small cartoon objects out of Canvas shapes and paint calls. Apart from pennant, each
 * drawing enters a 100-unit box through enterBox, paints its parts from back to front and ends
 * with the matching restore. Later parts cover the edges and joints of earlier ones, so the order
 * of the blocks is part of the picture. Coordinates run from about -50 to 50 with y down, and
 * outline widths scale along with the shapes.
 */
#include "Clipart.h"

#include <cmath>
#include <numbers>

#include "Palette.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
// Outline width in box units: thick enough to read at the small sizes the sprites are shown at.
constexpr double kLine = 4.0;

}  // namespace

// Leaves a saved state behind, which the caller must restore. The shift comes before the scale so
// that cx and cy stay in the caller's units: with centre (100, 100) and size 50, box point (40,
// 28) lands at (120, 114) and a 4-unit outline is 2 wide.
void Clipart::enterBox(Canvas& canvas, double cx, double cy, double size) {
    canvas.save();
    canvas.translate(cx, cy);
    canvas.scale(size / 100.0, size / 100.0);
}

void Clipart::crown(Canvas& canvas, double cx, double cy, double size) {
    enterBox(canvas, cx, cy, size);
    // Band and three rounded points.
    canvas.moveTo(-40, 28);
    canvas.lineTo(-44, -18);
    canvas.lineTo(-22, 2);
    canvas.lineTo(0, -30);
    canvas.lineTo(22, 2);
    canvas.lineTo(44, -18);
    canvas.lineTo(40, 28);
    canvas.closePath();
    canvas.sticker(palette::kGold, kLine);
    // The band spans y 18 to 34 and so hides the bottom edge of the points at 28.
    canvas.roundedRect(-42, 18, 84, 16, 6);
    canvas.sticker(palette::kGold, kLine);
    // Pearls on the tips, jewels on the band.
    for (const auto& [x, y] : {std::pair{-44.0, -20.0}, {0.0, -33.0}, {44.0, -20.0}}) {
        canvas.circle(x, y, 7);
        canvas.sticker(palette::kCream, 3);
    }
    // The heart's tip ends at 8 + 8 * 0.95 = 15.6, just above the band's top at 18.
    canvas.heart(0, 8, 16);
    canvas.sticker(palette::kRose, 2.5);
    canvas.circle(-26, 26, 5);
    canvas.sticker(palette::kSky, 2.5);
    canvas.circle(26, 26, 5);
    canvas.sticker(palette::kMint, 2.5);
    canvas.shine(-18, -2, 6, 12, 0.55);
    canvas.restore();
}

void Clipart::heart(Canvas& canvas, double cx, double cy, double size, const Tone& tone) {
    enterBox(canvas, cx, cy, size);
    // At 90 wide the heart reaches 45 to each side, and half the outline adds 2, which stays
    // inside the box.
    canvas.heart(0, 2, 90);
    canvas.sticker(tone, kLine);
    canvas.shine(-20, -18, 11, 8, 0.7);
    canvas.restore();
}

void Clipart::star(Canvas& canvas, double cx, double cy, double size, const Tone& tone) {
    enterBox(canvas, cx, cy, size);
    // A five-point star reaches further up than down. Set 4 lower, its corners span about -44 to
    // 43 before rounding, which centres it in the box.
    canvas.star(0, 4, 48, 22);
    canvas.sticker(tone, kLine);
    canvas.shine(-10, -8, 8, 6, 0.7);
    canvas.restore();
}

void Clipart::flower(Canvas& canvas, double cx, double cy, double size, const Tone& petals) {
    enterBox(canvas, cx, cy, size);
    for (int i = 0; i < 6; ++i) {
        // Petals stand 60 degrees apart with centres 26 out. Neighbouring centres are also 26
        // apart, less than the 40 of a petal's width, so each overlaps the one before. Their outer
        // edge is 46, or 48 with the outline.
        const double angle = i * kPi / 3;
        canvas.circle(std::cos(angle) * 26, std::sin(angle) * 26, 20);
        canvas.sticker(petals, kLine);
    }
    canvas.circle(0, 0, 18);
    canvas.sticker(palette::kLemon, kLine);
    canvas.face(0, 0, 30);
    canvas.restore();
}

void Clipart::butterfly(Canvas& canvas, double cx, double cy, double size, const Tone& wings) {
    enterBox(canvas, cx, cy, size);
    for (const double side : {-1.0, 1.0}) {
        // Multiplying just the x values by side mirrors the wings. Their inner edges come within 3
        // units of the middle, where the body, 7 to each side, covers them.
        canvas.ellipse(side * 24, -14, 24, 22);
        canvas.sticker(wings, kLine);
        canvas.ellipse(side * 20, 20, 17, 15);
        canvas.sticker(wings, kLine);
        canvas.circle(side * 26, -16, 8);
        canvas.fill(palette::kWhite.withAlpha(0.75));
        canvas.circle(side * 20, 20, 5);
        canvas.fill(palette::kWhite.withAlpha(0.75));
    }
    canvas.ellipse(0, 4, 7, 30);
    canvas.sticker(palette::kLavender, 3);
    canvas.moveTo(-3, -24);
    canvas.curveTo(-6, -36, -12, -40, -16, -42);
    canvas.stroke(palette::kInk, 3);
    canvas.moveTo(3, -24);
    canvas.curveTo(6, -36, 12, -40, 16, -42);
    canvas.stroke(palette::kInk, 3);
    canvas.restore();
}

void Clipart::wand(Canvas& canvas, double cx, double cy, double size) {
    enterBox(canvas, cx, cy, size);
    // The inner save keeps the tilt to the stick and its star; the twinkles after the restore stay
    // upright.
    canvas.save();
    canvas.rotate(kPi / 7);
    canvas.roundedRect(-4, -10, 8, 58, 4);
    canvas.sticker(palette::kLavender, 3);
    canvas.star(0, -26, 28, 13);
    canvas.sticker(palette::kGold, kLine);
    canvas.shine(-6, -32, 5, 4, 0.8);
    canvas.restore();
    canvas.twinkleSticker(30, -34, 16, palette::kWhite);
    // The fill used up the path, so the same twinkle is built again for its gold edge.
    canvas.twinkle(30, -34, 16);
    canvas.stroke(palette::kGold.line, 1.5);
    canvas.twinkleSticker(-32, -14, 12, palette::kPink.base);
    canvas.restore();
}

void Clipart::cupcake(Canvas& canvas, double cx, double cy, double size) {
    enterBox(canvas, cx, cy, size);
    canvas.moveTo(-30, 6);
    canvas.lineTo(30, 6);
    canvas.lineTo(22, 44);
    canvas.lineTo(-22, 44);
    canvas.closePath();
    canvas.sticker(palette::kSky, kLine);
    for (const double x : {-14.0, 0.0, 14.0}) {
        // The pleats lean in with the paper cup: the outer ones go from 16.1 at the top to 11.9 at
        // the bottom, and the middle one stays straight. Their tops disappear under the lowest
        // frosting tier.
        canvas.moveTo(x * 1.15, 8);
        canvas.lineTo(x * 0.85, 42);
        canvas.stroke(palette::kSky.line.withAlpha(0.6), 2.5);
    }
    // Frosting in three soft tiers.
    canvas.ellipse(0, 0, 38, 14);
    canvas.sticker(palette::kPink, kLine);
    canvas.ellipse(0, -14, 28, 12);
    canvas.sticker(palette::kPink, kLine);
    canvas.ellipse(0, -26, 16, 10);
    canvas.sticker(palette::kPink, kLine);
    canvas.circle(0, -40, 8);
    canvas.sticker(palette::kCoral, 3);
    canvas.shine(-3, -43, 3, 2, 0.9);
    for (const auto& [x, y] : {std::pair{-18.0, -2.0}, {10.0, 2.0}, {-6.0, -16.0}, {14.0, -14.0}}) {
        // The offsets centre each 8 by 3 sprinkle on its point, and a radius of half the height
        // gives it round ends.
        canvas.roundedRect(x - 4, y - 1.5, 8, 3, 1.5);
        canvas.fill(Rgba::hex(0x8fd3ff));
    }
    canvas.restore();
}

void Clipart::gem(Canvas& canvas, double cx, double cy, double size, const Tone& tone) {
    enterBox(canvas, cx, cy, size);
    canvas.moveTo(-24, -30);
    canvas.lineTo(24, -30);
    canvas.lineTo(44, -8);
    canvas.lineTo(0, 42);
    canvas.lineTo(-44, -8);
    canvas.closePath();
    canvas.sticker(tone, kLine);
    // Facet lines.
    canvas.moveTo(-44, -8);
    canvas.lineTo(44, -8);
    // jumpTo adds to the path, whereas moveTo would throw the first line away. One stroke for the
    // whole net also keeps the see-through lines from darkening where they meet.
    canvas.jumpTo(-12, -30);
    canvas.lineTo(-20, -8);
    canvas.lineTo(0, 42);
    canvas.lineTo(20, -8);
    canvas.lineTo(12, -30);
    canvas.stroke(tone.line.withAlpha(0.6), 2.5);
    canvas.moveTo(-20, -26);
    canvas.lineTo(-8, -26);
    canvas.lineTo(-14, -12);
    canvas.closePath();
    canvas.fill(palette::kWhite.withAlpha(0.7));
    canvas.restore();
}

// Works in the caller's units without enterBox, so the line widths do not follow size. For size 20
// the flag's tip is 20 to the right and 6 below the pole's top, and its lower corner is 12 below.
void Clipart::pennant(Canvas& canvas, double x, double y, double pole, double size, const Tone& tone) {
    canvas.moveTo(x, y);
    canvas.lineTo(x, y - pole);
    canvas.stroke(palette::kChocolate.line, 3);
    canvas.moveTo(x, y - pole);
    canvas.lineTo(x + size, y - pole + size * 0.3);
    canvas.lineTo(x, y - pole + size * 0.6);
    canvas.closePath();
    canvas.sticker(tone, 2);
}

void Clipart::bow(Canvas& canvas, double cx, double cy, double size, const Tone& tone) {
    enterBox(canvas, cx, cy, size);
    // On each side the tail goes down before the loop that overlaps it. The loops start and end at
    // the origin, and the knot painted after both sides hides that meeting point.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(side * 6, 6);
        canvas.lineTo(side * 18, 40);
        canvas.lineTo(side * 28, 34);
        canvas.lineTo(side * 16, 4);
        canvas.closePath();
        canvas.sticker(tone, kLine);
        canvas.moveTo(0, 0);
        canvas.curveTo(side * 20, -34, side * 50, -26, side * 44, 0);
        canvas.curveTo(side * 40, 22, side * 16, 14, 0, 0);
        canvas.closePath();
        canvas.sticker(tone, kLine);
    }
    canvas.roundedRect(-10, -10, 20, 20, 7);
    canvas.sticker(tone, kLine);
    canvas.shine(-26, -10, 8, 5, 0.6);
    canvas.shine(22, -10, 8, 5, 0.6);
    canvas.restore();
}

void Clipart::balloon(Canvas& canvas, double cx, double cy, double size, const Tone& tone) {
    enterBox(canvas, cx, cy, size);
    canvas.moveTo(0, 22);
    canvas.curveTo(-8, 32, 8, 38, 0, 48);
    canvas.stroke(palette::kInk.withAlpha(0.7), 2);
    // The knot's point at 14 tucks under the balloon, whose bottom is at 16 and which is painted
    // afterwards; the string hangs from the knot's base at 22.
    canvas.moveTo(0, 14);
    canvas.lineTo(-5, 22);
    canvas.lineTo(5, 22);
    canvas.closePath();
    canvas.sticker(tone, 2.5);
    canvas.moveTo(0, 16);
    // A curve with both handles at 34 bulges to three quarters of that, so the balloon is 25.5 to
    // each side at its widest.
    canvas.curveTo(-34, 10, -34, -46, 0, -46);
    canvas.curveTo(34, -46, 34, 10, 0, 16);
    canvas.closePath();
    canvas.sticker(tone, kLine);
    canvas.shine(-11, -26, 6, 11, 0.75);
    canvas.restore();
}

}  // namespace assetgen
