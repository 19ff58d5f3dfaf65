/*
 * Paints the winter scene and its four pieces, which theme() bundles as plain functions taking a
 * canvas. The background works in scene coordinates, while each piece is drawn around its own
 * origin (0, 0), with y growing downwards in both. Nothing is kept between calls, so the layering
 * comes purely from the order of the drawing calls: later shapes cover earlier ones. The
 * background and the woolly hat reuse the public snowflake and pine helpers.
 */
#include "easy/WinterTheme.h"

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
// Shared by the hills, the ground, the snowman, the mitten's cuff and the hat's pompom, so a
// change here recolours the background and three of the pieces.
const Tone kSnow{Rgba::hex(0xffffff), Rgba::hex(0xeef4ff), Rgba::hex(0x9fb4d8)};

}  // namespace

void WinterTheme::snowflake(Canvas& canvas, double x, double y, double size) {
    // Each line runs through the middle to both tips, so three lines at 0, 60 and 120 degrees make
    // all six arms.
    for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3;
        canvas.moveTo(x - std::cos(a) * size, y - std::sin(a) * size);
        canvas.lineTo(x + std::cos(a) * size, y + std::sin(a) * size);
        canvas.stroke(pal::kWhite, size * 0.22);
    }
}

void WinterTheme::snowyPine(Canvas& canvas, double x, double groundY, double height) {
    Scenery::pine(canvas, x, groundY, height, pal::kPine);
    // One unit is a hundredth of the height, so the caps scale with the tree.
    const double s = height / 100;
    for (int tier = 0; tier < 3; ++tier) {
        // For height 200 on ground 420, s is 2 and the tips fall at y = 312, 264 and 216. These
        // heights are fixed here rather than read from Scenery::pine, so a change to that tree's
        // tiers needs a matching change here.
        const double tip = groundY - (54 + tier * 24) * s;
        canvas.moveTo(x - 8 * s, tip + 10 * s);
        canvas.lineTo(x, tip);
        canvas.lineTo(x + 8 * s, tip + 10 * s);
        // The lower edge sags to about 13 units below the tip, which rounds the cap off instead of
        // cutting it straight.
        canvas.curveTo(x + 4 * s, tip + 14 * s, x - 4 * s, tip + 14 * s, x - 8 * s, tip + 10 * s);
        canvas.closePath();
        canvas.fill(pal::kWhite);
    }
}

namespace {

// Goes from back to front: sky, hills, pines, ground, pond, flakes and light. Moving a call
// changes what hides what.
void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 500, Rgba::hex(0xb8dcff), Rgba::hex(0xeef6ff));
    Scenery::hill(canvas, 250, 300, 520, kSnow);
    Scenery::hill(canvas, 1100, 330, 560, kSnow);
    WinterTheme::snowyPine(canvas, 280, 420, 200);
    WinterTheme::snowyPine(canvas, 400, 460, 160);
    WinterTheme::snowyPine(canvas, 1000, 450, 220);
    WinterTheme::snowyPine(canvas, 1180, 480, 300);
    Scenery::ground(canvas, 470, kSnow);
    // A frozen pond in the middle, for the piece to stand on.
    canvas.ellipse(Scenery::kCentreX, 590, 280, 80);
    canvas.sticker({Rgba::hex(0xe8f8ff), Rgba::hex(0xbfe6ff), pal::kSky.line}, 4);
    canvas.moveTo(520, 570);
    canvas.lineTo(600, 560);
    // Lifts the pen without ending the path, so one stroke paints both glints on the ice.
    canvas.jumpTo(740, 620);
    canvas.lineTo(820, 610);
    canvas.stroke(pal::kWhite, 5);
    // Only the first entry names std::tuple; it fixes the element type for the other braced
    // entries. Its numbers need their decimal points, or x, y and s would be deduced as integers.
    for (const auto& [x, y, s] : {std::tuple{200.0, 120.0, 14.0},
                                  {520.0, 110.0, 10.0},
                                  {800.0, 150.0, 12.0},
                                  {1100.0, 100.0, 16.0},
                                  {960.0, 300.0, 9.0},
                                  {350.0, 260.0, 9.0},
                                  {640.0, 220.0, 8.0},
                                  {1240.0, 260.0, 10.0},
                                  {140.0, 380.0, 11.0}})
        WinterTheme::snowflake(canvas, x, y, s);
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.35));
}

void snowman(Canvas& canvas) {
    // The body spans y = -2 to 50 and the head -35 to 3, so they overlap a little and the head,
    // drawn second, sits in front.
    canvas.circle(0, 24, 26);
    canvas.sticker(kSnow, kLine);
    canvas.circle(0, -16, 19);
    canvas.sticker(kSnow, kLine);
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(side * 22, 14);
        canvas.lineTo(side * 42, -2);
        // The twig forks off the arm itself: at x = 36 the arm's line is at about y = 2.8, so
        // starting at 3 leaves no gap.
        canvas.jumpTo(side * 36, 3);
        canvas.lineTo(side * 44, 8);
        canvas.stroke(pal::kWood.line, 3.5);
    }
    canvas.roundedRect(-16, -50, 32, 20, 4);
    canvas.sticker(pal::kCharcoal, kLine);
    // The brim covers y = -32 to -26 and so hides the crown's lower edge at -30.
    canvas.roundedRect(-24, -32, 48, 6, 3);
    canvas.sticker(pal::kCharcoal, kLine * 0.8);
    PieceKit::eyes(canvas, 0, -20, 14, 6);
    PieceKit::polygon(canvas, {{0, -14}, {16, -11}, {0, -8}}, pal::kPeach);
    PieceKit::smile(canvas, 0, -4, 12);
    // The scarf comes after both balls because its band, y = -4 to 6, hides the seam where they
    // overlap.
    canvas.roundedRect(-20, -4, 40, 10, 5);
    canvas.sticker(pal::kCoral, kLine * 0.8);
    canvas.roundedRect(8, 0, 10, 22, 4);
    canvas.sticker(pal::kCoral, kLine * 0.8);
    for (const double y : {16.0, 30.0}) {
        canvas.circle(0, y, 3.5);
        canvas.fill(pal::kInk);
    }
}

void mitten(Canvas& canvas) {
    // Palm, fingertips and thumb form one outline, so no line separates the thumb from the hand.
    canvas.moveTo(-24, 24);
    canvas.lineTo(-28, -12);
    canvas.curveTo(-30, -48, 24, -52, 24, -12);
    canvas.lineTo(26, -6);
    canvas.curveTo(40, -20, 50, -6, 38, 6);
    canvas.lineTo(24, 24);
    canvas.closePath();
    canvas.sticker(pal::kSky, kLine);
    // Starts at y = 20, above the hand's lower edge at 24, to cover that edge.
    canvas.roundedRect(-30, 20, 58, 22, 8);
    canvas.sticker(kSnow, kLine);
    canvas.heart(-2, -12, 22);
    canvas.sticker(pal::kRose, 2);
    for (const double x : {-18.0, -4.0, 10.0}) {
        canvas.circle(x, 31, 3);
        canvas.fill(pal::kSky.base.withAlpha(0.6));
    }
}

void sled(Canvas& canvas) {
    canvas.moveTo(-46, 30);
    canvas.lineTo(34, 30);
    canvas.curveTo(50, 30, 52, 12, 40, 10);
    canvas.tube(pal::kCoral, 3.5, 2.25);
    // The struts start at y = 8, inside the board that ends at 10, so the board must be drawn
    // after them to hide their tops.
    for (const double x : {-30.0, 14.0}) {
        canvas.moveTo(x, 8);
        canvas.lineTo(x, 28);
        canvas.stroke(pal::kCoral.line, 5);
    }
    canvas.roundedRect(-46, -6, 84, 16, 6);
    canvas.sticker(pal::kWood, kLine);
    for (const double x : {-24.0, -4.0, 16.0}) {
        canvas.moveTo(x, -4);
        canvas.lineTo(x, 8);
        canvas.stroke(pal::kWood.line.withAlpha(0.4), 2);
    }
    canvas.moveTo(40, 2);
    canvas.curveTo(50, -10, 40, -26, 34, -30);
    canvas.stroke(pal::kInk.withAlpha(0.6), 2.5);
}

void woollyHat(Canvas& canvas) {
    canvas.moveTo(-38, 20);
    canvas.curveTo(-40, -40, 40, -40, 38, 20);
    canvas.closePath();
    canvas.sticker(pal::kLavender, kLine);
    for (const double x : {-20.0, 0.0, 20.0}) {
        // The ribs draw together towards the crown: the right one runs from x = 22 at the band to
        // x = 8 at the top.
        canvas.moveTo(x * 1.1, 16);
        canvas.curveTo(x, -4, x * 0.6, -18, x * 0.4, -26);
        canvas.stroke(pal::kLavender.line.withAlpha(0.35), 3);
    }
    // The band and pompom must follow the ribs: the band hides their lower ends at y = 16, and the
    // pompom, reaching from -48 to -20, hides their upper ends at -26.
    canvas.roundedRect(-42, 14, 84, 22, 10);
    canvas.sticker(pal::kPink, kLine);
    canvas.circle(0, -34, 14);
    canvas.sticker(kSnow, kLine);
    WinterTheme::snowflake(canvas, 0, -6, 8);
}

}  // namespace

EasyTheme WinterTheme::theme() {
    return {"winter",
            background,
            {{"snowman", snowman}, {"mitten", mitten}, {"sled", sled}, {"woolly hat", woollyHat}}};
}

}  // namespace assetgen
