/*
 * Draws a twilight moonscape and the four cut-out pieces that belong to it. theme() paints nothing
 * itself; it hands over background and the named piece functions for a caller to run. background
 * works back to front in scene pixels, while the pieces are drawn around (0, 0) and reach roughly
 * 50 units each way. Shapes overlap and a later one hides the edges of earlier ones, so the order
 * of calls is part of the picture.
 */
#include "easy/SpaceTheme.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;
constexpr double kPi = std::numbers::pi;
const Tone kMoonRock{Rgba::hex(0xf4efff), Rgba::hex(0xd8cff0), Rgba::hex(0x9a8cc4)};

}  // namespace

void SpaceTheme::planet(Canvas& canvas, double x, double y, double r, const Tone& tone, bool ring) {
    canvas.circle(x, y, r);
    canvas.sticker(tone, 4);
    canvas.shine(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.2, 0.6);
    if (!ring)
        return;
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(-0.3);
    canvas.ellipse(0, 0, r * 1.7, r * 0.35);
    canvas.stroke(pal::kGold.base, 6);
    canvas.restore();
}

namespace {

void background(Canvas& canvas) {
    // A twilight sky rather than black, so the dark silhouette in the middle still stands out.
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, Scenery::kHeight, Rgba::hex(0x7c6cc8),
                      Rgba::hex(0xd9b8f2));
    Scenery::twinkles(canvas, 20, Scenery::kShownTop, 1290, 440, 40, 13, pal::kWhite.withAlpha(0.9));
    Scenery::twinkles(canvas, 20, Scenery::kShownTop, 1290, 440, 12, 17, pal::kLemon.light);
    SpaceTheme::planet(canvas, 300, 140, 50, pal::kPeach, true);
    SpaceTheme::planet(canvas, 1080, 220, 36, pal::kMint, false);
    SpaceTheme::planet(canvas, 980, 122, 18, pal::kPink, false);
    for (const auto& [x, y, len] : {std::tuple{560.0, 132.0, 120.0}}) {
        canvas.moveTo(x, y);
        canvas.lineTo(x - len, y - len * 0.4);
        canvas.stroke(pal::kWhite.withAlpha(0.5), 6);
        canvas.twinkleSticker(x, y, 30, pal::kWhite);
    }
    Scenery::ground(canvas, 560, kMoonRock);
    for (const auto& [x, y, r] : {std::tuple{260.0, 640.0, 60.0},
                                  {1100.0, 660.0, 80.0},
                                  {900.0, 600.0, 30.0},
                                  {420.0, 710.0, 34.0}}) {
        // A crater is 0.3 as high as it is wide (60 across gives 18 up and down), which lays it
        // flat on the ground. Its lightest colour is the ground's base, so it reads darker than
        // the rock around it.
        canvas.ellipse(x, y, r, r * 0.3);
        canvas.sticker({kMoonRock.base, kMoonRock.line.mix(kMoonRock.base, 0.6), kMoonRock.line}, 4);
    }
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.45));
}

void rocket(Canvas& canvas) {
    canvas.moveTo(-6, 34);
    canvas.curveTo(-10, 44, -4, 52, 0, 56);
    canvas.curveTo(4, 52, 10, 44, 6, 34);
    canvas.closePath();
    canvas.sticker(pal::kFlame, 2.5);
    // The fins start inside the body's outline and the body is drawn after them, so their inner
    // edges disappear. Multiplying x by side mirrors one list of points.
    for (const double side : {-1.0, 1.0})
        PieceKit::polygon(canvas, {{side * 14, 6}, {side * 30, 30}, {side * 30, 40}, {side * 12, 32}},
                          pal::kCoral);
    canvas.moveTo(0, -52);
    canvas.curveTo(22, -38, 22, 10, 14, 36);
    canvas.lineTo(-14, 36);
    canvas.curveTo(-22, 10, -22, -38, 0, -52);
    canvas.closePath();
    canvas.sticker(pal::kCream, kLine);
    canvas.moveTo(0, -52);
    canvas.curveTo(10, -46, 14, -38, 16, -32);
    canvas.lineTo(-16, -32);
    canvas.curveTo(-14, -38, -10, -46, 0, -52);
    canvas.closePath();
    canvas.sticker(pal::kCoral, kLine);
    canvas.circle(0, -8, 10);
    canvas.sticker(pal::kSky, kLine * 0.8);
    canvas.shine(-3, -11, 3, 2.5, 0.9);
    canvas.roundedRect(-4, 10, 8, 26, 3);
    canvas.sticker(pal::kCoral, kLine * 0.7);
}

// The part of the disc (0, 0, r) outside the disc (bx, by, br): the lit side of a crescent moon.
void crescent(Canvas& canvas, double r, double bx, double by, double br) {
    // The two circles cross on a chord at right angles to the line between their centres: along is
    // its distance from the origin, half is half its length. For moon(), d is about 27.8, along
    // 25.4 and half 35.9, giving crossings near (40, 18) and (4, -44). The circles must really
    // cross: d = 0 divides by zero, and circles that miss each other put a negative number under
    // the root.
    const double d = std::hypot(bx, by);
    const double along = (r * r - br * br + d * d) / (2 * d);
    const double half = std::sqrt(r * r - along * along);
    const double px = bx * along / d, py = by * along / d;
    const double x1 = px - by * half / d, y1 = py + bx * half / d;
    const double x2 = px + by * half / d, y2 = py - bx * half / d;
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    // With y down, growing angles run clockwise. For the moon the outer arc goes from 0.43 to
    // 4.80, round the bottom and left; the second arc returns from 4.12 to 1.11 along the bite's
    // left edge. Adding a full turn to the angles of the second crossing makes both arcs take the
    // left side.
    cairo_arc(cr, 0, 0, r, std::atan2(y1, x1), std::atan2(y2, x2) + 2 * kPi);
    cairo_arc_negative(cr, bx, by, br, std::atan2(y2 - by, x2 - bx) + 2 * kPi, std::atan2(y1 - by, x1 - bx));
    cairo_close_path(cr);
}

void moon(Canvas& canvas) {
    crescent(canvas, 44, 24, -14, 36);
    canvas.sticker(pal::kLemon, kLine);
    canvas.face(-22, 14, 26);
    canvas.circle(-30, -12, 4);
    canvas.fill(pal::kLemon.line.withAlpha(0.35));
    canvas.twinkleSticker(30, 26, 16, pal::kLemon.base);
}

void bigPlanet(Canvas& canvas) {
    cairo_t* cr = canvas.cairo();
    canvas.save();
    canvas.rotate(-0.3);
    canvas.ellipse(0, 0, 50, 13);
    canvas.stroke(pal::kLavender.line, 10);
    canvas.ellipse(0, 0, 50, 13);
    canvas.stroke(pal::kLavender.base, 5);
    canvas.restore();
    canvas.circle(0, 0, 30);
    canvas.sticker(pal::kPeach, kLine);
    canvas.moveTo(-28, -8);
    canvas.curveTo(-10, -2, 10, -2, 28, -8);
    canvas.stroke(pal::kCoral.base.withAlpha(0.5), 5);
    canvas.face(0, 6, 32);
    // The front half of the ring passes over the planet.
    const auto frontRing = [&](const Rgba& colour, double width) {
        canvas.save();
        canvas.rotate(-0.3);
        cairo_new_path(cr);
        cairo_save(cr);
        // The squash applies while the arc is added and is undone before the stroke; cairo keeps
        // path points already transformed, so the ring stays elliptical but its line keeps an even
        // width.
        cairo_scale(cr, 50, 13);
        cairo_arc(cr, 0, 0, 1, 0.15, kPi - 0.15);
        cairo_restore(cr);
        canvas.stroke(colour, width);
        canvas.restore();
    };
    frontRing(pal::kLavender.line, 10);
    frontRing(pal::kLavender.base, 5);
}

void flyingSaucer(Canvas& canvas) {
    canvas.moveTo(-14, 18);
    canvas.lineTo(-30, 50);
    canvas.lineTo(30, 50);
    canvas.lineTo(14, 18);
    canvas.closePath();
    canvas.fill(pal::kLemon.base.withAlpha(0.45));
    canvas.ellipse(0, -8, 22, 24);
    canvas.sticker(pal::kGlass, kLine);
    canvas.circle(0, -12, 11);
    canvas.sticker({Rgba::hex(0xd8ffd0), Rgba::hex(0x9fe88e), Rgba::hex(0x4f9a3a)}, 2.5);
    PieceKit::eyes(canvas, 0, -13, 8, 4.5);
    // Drawn after the beam, dome and pilot, the hull covers y -6 to 22 and hides where all three
    // end.
    canvas.ellipse(0, 8, 46, 14);
    canvas.sticker(pal::kLavender, kLine);
    for (const double x : {-30.0, -12.0, 12.0, 30.0}) {
        canvas.circle(x, 10, 4);
        canvas.sticker(pal::kGold, 1.5);
    }
    canvas.shine(-10, -22, 5, 6, 0.8);
}

}  // namespace

EasyTheme SpaceTheme::theme() {
    return {"space",
            background,
            {{"rocket", rocket}, {"moon", moon}, {"planet", bigPlanet}, {"flying saucer", flyingSaucer}}};
}

}  // namespace assetgen
