/*
 * Paints one large landscape from back to front: sky, hills, castle, meadow, then two butterflies.
 * The order in draw matters, because each layer covers part of the one before and hides its lower
 * edge. Nearly all heights are measured from kGroundY and the castle, rainbow and path from
 * kCentreX, so those two constants move the main parts together, while the clouds, sun, stars and
 * butterflies have fixed places. Nothing is random, so each run places everything alike.
 */
#include "families/SelectionBackground.h"

#include <tuple>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;

// Copies of the class's int sizes as double, so that the helpers' arithmetic stays in floating
// point.
constexpr double kWidth = SelectionBackground::kWidth;
constexpr double kHeight = SelectionBackground::kHeight;
constexpr double kCentreX = kWidth / 2;
// Where the castle stands; a 601-high screen shows rows 200 to 801, a 750-high one 125 to 876.
constexpr double kGroundY = 700;
constexpr double kOutline = 4;

void sky(Canvas& canvas) {
    // The gradient runs down to row 740, below the lowest dip of the meadow's edge, so no
    // unpainted gap is left between them.
    Scenery::gradient(canvas, 0, 0, kWidth, kGroundY + 40, Rgba::hex(0x9fd8ff), Rgba::hex(0xffe6f2));
    // A pale rainbow behind the castle: cheerful without fighting the signs for attention.
    const Rgba bands[] = {Rgba::hex(0xff9fb8), Rgba::hex(0xffd08a), Rgba::hex(0xfff3a0),
                          Rgba::hex(0xb8f0c0), Rgba::hex(0xa8dcff), Rgba::hex(0xd2b8ff)};
    cairo_t* cairo = canvas.cairo();
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cairo);
        // With y pointing down, the arc from pi round to 0 is the upper half of the circle. Each
        // radius is 22 less than the last, the same as the line width, so the six bands touch
        // without overlapping. The new path before it keeps a line from being drawn in from an
        // earlier point.
        cairo_arc(cairo, kCentreX, kGroundY + 40, 520 - i * 22, 3.14159265358979323846, 0);
        canvas.stroke(bands[i].withAlpha(0.35), 22);
    }
    Scenery::sun(canvas, 1180, 250, 54);
    for (const auto& [x, y, width] : {std::tuple{140.0, 260.0, 190.0},
                                      {420.0, 190.0, 150.0},
                                      {930.0, 210.0, 170.0},
                                      {1230.0, 420.0, 140.0},
                                      {90.0, 470.0, 120.0},
                                      {640.0, 120.0, 130.0}})
        Scenery::cloud(canvas, x, y, width);
    for (const auto& [x, y, size] : {std::tuple{260.0, 330.0, 18.0},
                                     {1040.0, 330.0, 22.0},
                                     {540.0, 250.0, 14.0},
                                     {800.0, 170.0, 16.0},
                                     {60.0, 360.0, 14.0}}) {
        canvas.twinkle(x, y, size);
        canvas.fill(pal::kWhite.withAlpha(0.9));
    }
}

// The height is that of the wall alone; the roof adds 1.25 times the width and the pennant starts
// at its tip. A side tower 70 wide and 250 high on row 710 has its wall top at 460 and its tip at
// 372.5.
void tower(Canvas& canvas, double cx, double bottom, double width, double height, const Tone& roof) {
    const double top = bottom - height;
    canvas.roundedRect(cx - width / 2, top, width, height, 6);
    canvas.sticker(pal::kCream, kOutline);
    // Battlement-free round tower with a cone roof, a flag and one arched window.
    canvas.moveTo(cx - width / 2 - 12, top + 4);
    // The eaves stand out 12 on each side and start 4 below the wall's top, which hides the wall's
    // upper edge.
    canvas.lineTo(cx, top - width * 1.25);
    canvas.lineTo(cx + width / 2 + 12, top + 4);
    canvas.closePath();
    canvas.sticker(roof, kOutline);
    const double tip = top - width * 1.25;
    Clipart::pennant(canvas, cx, tip, 34, 26, pal::kRose);
    canvas.roundedRect(cx - width * 0.18, top + height * 0.22, width * 0.36, width * 0.5, width * 0.18);
    canvas.sticker(pal::kSky, 3);
}

void castle(Canvas& canvas) {
    const double bottom = kGroundY + 10;
    // The side towers come before the keep so that its wall overlaps them: the left one ends at x
    // = 552 and the wall begins at 537.
    tower(canvas, kCentreX - 150, bottom, 70, 250, pal::kLavender);
    tower(canvas, kCentreX + 150, bottom, 70, 250, pal::kLavender);
    // The keep: a wall with a gate, then the tall middle tower over it.
    canvas.roundedRect(kCentreX - 130, bottom - 170, 260, 170, 8);
    canvas.sticker(pal::kCream, kOutline);
    for (int i = 0; i < 6; ++i) {
        // The blocks are 30 wide at steps of 46, leaving gaps of 16. They reach 6 below the wall's
        // top edge, so they join it without a gap.
        canvas.roundedRect(kCentreX - 128 + i * 46, bottom - 194, 30, 30, 5);
        canvas.sticker(pal::kCream, kOutline);
    }
    // The foot of this tower is at row 590, 50 below the top of the wall, so it covers the middle
    // blocks and ends 24 above the gate.
    tower(canvas, kCentreX, bottom - 120, 96, 190, pal::kPink);
    canvas.roundedRect(kCentreX - 38, bottom - 96, 76, 96, 38);
    canvas.sticker(pal::kWood, kOutline);
    canvas.circle(kCentreX + 18, bottom - 44, 5);
    canvas.fill(pal::kGold.base);
    Clipart::heart(canvas, kCentreX, bottom - 138, 30, pal::kRose);
    for (const double x : {kCentreX - 90.0, kCentreX + 90.0}) {
        canvas.roundedRect(x - 13, bottom - 140, 26, 40, 13);
        canvas.sticker(pal::kSky, 3);
    }
}

// The lime hill comes last because it lies in front of the two mint ones, and the castle is then
// drawn over it.
void hills(Canvas& canvas) {
    Scenery::hill(canvas, 170, kGroundY - 110, 360, pal::kMint);
    Scenery::hill(canvas, 1170, kGroundY - 90, 380, pal::kMint);
    Scenery::hill(canvas, kCentreX, kGroundY - 20, 520, pal::kLime);
}

void meadow(Canvas& canvas) {
    canvas.moveTo(-10, kGroundY + 20);
    for (int i = 0; i < 6; ++i) {
        const double x0 = -10 + i * 240.0;
        // Six spans of 240 run from x = -10 to 1430, past the right edge. The handles lie 14 above
        // the joint after it and 14 below it before, so neighbouring waves meet without a kink.
        canvas.curveTo(x0 + 80, kGroundY + 6, x0 + 160, kGroundY + 34, x0 + 240, kGroundY + 20);
    }
    canvas.lineTo(kWidth + 10, kHeight + 10);
    canvas.lineTo(-10, kHeight + 10);
    canvas.closePath();
    canvas.sticker(pal::kLeaves, 0);
    // A winding path from the gate down to the viewer.
    canvas.moveTo(kCentreX - 30, kGroundY + 12);
    // The path widens from 60 at the gate to 220 at the bottom edge, which makes it seem to come
    // nearer.
    canvas.curveTo(kCentreX - 120, kGroundY + 120, kCentreX + 140, kGroundY + 180, kCentreX - 40,
                   kHeight + 10);
    canvas.lineTo(kCentreX + 180, kHeight + 10);
    canvas.curveTo(kCentreX + 260, kGroundY + 180, kCentreX - 20, kGroundY + 120, kCentreX + 30,
                   kGroundY + 12);
    canvas.closePath();
    canvas.sticker(pal::kSand, 0);
    Scenery::tree(canvas, 90, kGroundY + 40, 150, pal::kLeaves);
    Scenery::tree(canvas, 1250, kGroundY + 50, 160, pal::kLeaves);
    Scenery::pine(canvas, 330, kGroundY + 20, 110, pal::kPine);
    Scenery::pine(canvas, 1010, kGroundY + 20, 120, pal::kPine);
    const Tone flowers[] = {pal::kPink, pal::kLemon, pal::kLavender, pal::kCoral, pal::kSky};
    for (int i = 0; i < 26; ++i) {
        // Multiplying and wrapping scatters the flowers without a random source. For i = 3, 1401 %
        // 1280 = 121 gives x = 151 and 393 % 260 = 133 gives y = 893, with size 14 and the coral
        // tone. The % 5 must match the number of tones in flowers.
        const double x = 30 + (i * 467) % 1280;
        const double y = kGroundY + 60 + (i * 131) % 260;
        Scenery::smallFlower(canvas, x, y, 14 + (i % 3) * 4, flowers[i % 5]);
        Scenery::grassTuft(canvas, x + 40, y + 18, 18, pal::kLeaves);
    }
}

}  // namespace

engine::RgbaImage SelectionBackground::draw() {
    // Inside this member kWidth and kHeight are the class's ints, not the doubles declared above.
    Canvas canvas(kWidth, kHeight);
    sky(canvas);
    hills(canvas);
    castle(canvas);
    meadow(canvas);
    // The butterflies come last so that no layer can cover them.
    Clipart::butterfly(canvas, 240, 560, 46, pal::kLavender);
    Clipart::butterfly(canvas, 1090, 600, 40, pal::kPeach);
    return canvas.toImage();
}

bool SelectionBackground::generate(GenerationContext& context) {
    return PngWriter::write(context.output, "Home/home.png", draw());
}

}  // namespace assetgen
