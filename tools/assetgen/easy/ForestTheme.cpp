/*
 * Paints a woodland clearing and five small figures, and bundles them as one EasyTheme. theme()
 * draws nothing itself: it hands over the background and the piece functions for a caller to run
 * on a Canvas. The background works in picture coordinates from far to near, while the pieces are
 * drawn around the origin, with y growing downwards. The functions share no state but constants,
 * so paint order decides what shows: a shape is laid as a path, then painted over whatever is
 * already there.
 */
#include "easy/ForestTheme.h"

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
// The three colours of a Tone are light, base and line, in that order. The log, the acorn cup and
// its stalk share this one, so a change recolours them all.
const Tone kBrown{Rgba::hex(0xd9a57c), Rgba::hex(0xa86d45), Rgba::hex(0x6b3f22)};

}  // namespace

void ForestTheme::bush(Canvas& canvas, double x, double y, double size) {
    // Offsets and radii are fractions of size, so the bush scales as a whole. The outer clumps
    // reach 0.5 + 0.42 = 0.92 to either side, which makes a bush of size 90 about 166 wide. The
    // raised middle clump comes last and overlaps both. The first entry names std::tuple and fixes
    // the element type for the plain braces after it.
    for (const auto& [dx, dy, r] : {std::tuple{-0.5, 0.1, 0.42}, {0.5, 0.1, 0.42}, {0.0, -0.15, 0.55}}) {
        canvas.circle(x + dx * size, y + dy * size, r * size);
        canvas.sticker(pal::kLeaves, 4);
    }
}

void ForestTheme::fallenLog(Canvas& canvas, double x, double y) {
    // The corner radius is half the height of 56, which rounds the ends fully. The cut face below
    // has the same half height of 28 and covers the right end.
    canvas.roundedRect(x - 90, y - 28, 180, 56, 28);
    canvas.sticker(kBrown, 5);
    canvas.ellipse(x + 80, y, 16, 28);
    canvas.sticker(pal::kPeach, 4);
    canvas.ellipse(x + 80, y, 7, 13);
    canvas.stroke(kBrown.line.withAlpha(0.5), 3);
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 480, Rgba::hex(0xc9efff), Rgba::hex(0xf0fff2));
    Scenery::hill(canvas, 667, 300, 800, {Rgba::hex(0xd8f5d0), Rgba::hex(0xb8e8ae), pal::kLeaves.line});
    // Far pines use the pine tone shifted one step paler: light, a half mix, then base where the
    // outline colour would be. That makes them recede behind the full-strength pine at x 1120.
    for (const auto& [x, h] : {std::pair{420.0, 240.0}, {940.0, 260.0}, {530.0, 180.0}, {820.0, 200.0}})
        Scenery::pine(canvas, x, 470, h,
                      {pal::kPine.light, pal::kPine.light.mix(pal::kPine.base, 0.5), pal::kPine.base});
    Scenery::tree(canvas, 250, 500, 400, pal::kLeaves);
    Scenery::pine(canvas, 1120, 520, 420, pal::kPine);
    Scenery::tree(canvas, 1270, 540, 300, pal::kLeaves);
    // The ground goes on after the trees and before the bushes and the log, which therefore stand
    // in front of it. It starts 10 above the bottom of the sky gradient, so no gap opens between
    // them.
    Scenery::ground(canvas, 470, {Rgba::hex(0xd9f5b8), Rgba::hex(0xa8de86), Rgba::hex(0x5f9f45)});
    ForestTheme::bush(canvas, 360, 560, 90);
    ForestTheme::bush(canvas, 1000, 580, 100);
    ForestTheme::fallenLog(canvas, 1160, 690);
    // The path is mirrored about x = 667, for example 470 against 864 and 560 against 774. Move
    // points in pairs to keep it centred.
    canvas.moveTo(470, 750);
    canvas.curveTo(560, 640, 620, 600, 667, 580);
    canvas.curveTo(714, 600, 774, 640, 864, 750);
    canvas.closePath();
    canvas.sticker({pal::kPeach.light, Rgba::hex(0xf3d8b0), pal::kPeach.line}, 0);
    for (const auto& [x, y, tone] : {std::tuple{300.0, 680.0, pal::kLemon},
                                     {440.0, 650.0, pal::kPink},
                                     {930.0, 660.0, pal::kSky},
                                     {1220.0, 600.0, pal::kLavender}})
        Scenery::smallFlower(canvas, x, y, 30, tone);
    // Sunbeams through the trees, brightest in the clearing.
    for (const double x : {560.0, 700.0, 820.0}) {
        // A beam leans left and widens from 60 at the top to 100 at the bottom. The one at 560
        // runs from 560–620 down to 400–500.
        canvas.moveTo(x, 0);
        canvas.lineTo(x + 60, 0);
        canvas.lineTo(x - 60, 600);
        canvas.lineTo(x - 160, 600);
        canvas.closePath();
        canvas.fill(pal::kWhite.withAlpha(0.16));
    }
    // Light and shadow come last because they tint what is already painted. The second argument of
    // hex is the opacity.
    Scenery::spotlight(canvas, Rgba::hex(0xfffbe0, 0.5));
    Scenery::floorShadow(canvas, 570, 170);
}

void mushroom(Canvas& canvas) {
    canvas.moveTo(-16, 2);
    canvas.curveTo(-20, 30, -18, 44, 0, 46);
    canvas.curveTo(18, 44, 20, 30, 16, 2);
    canvas.closePath();
    canvas.sticker(pal::kCream, kLine);
    canvas.face(0, 24, 26);
    // The cap follows the stem because its lower edge sags to about y = 10.5 in the middle and
    // hides the stem's top at y = 2. The face at y = 24 stays clear below it.
    canvas.moveTo(-46, 6);
    canvas.curveTo(-48, -44, 48, -44, 46, 6);
    canvas.curveTo(20, 12, -20, 12, -46, 6);
    canvas.closePath();
    canvas.sticker(pal::kCoral, kLine);
    for (const auto& [x, y, r] : {std::tuple{-24.0, -10.0, 7.0},
                                  {0.0, -24.0, 8.0},
                                  {24.0, -8.0, 7.0},
                                  {-6.0, -2.0, 4.0},
                                  {12.0, -28.0, 4.0}}) {
        canvas.circle(x, y, r);
        canvas.sticker(pal::kCream, 1.5);
    }
}

void owl(Canvas& canvas) {
    const Tone feathers{Rgba::hex(0xd9c2f0), Rgba::hex(0xa98bd6), Rgba::hex(0x6d52a0)};
    // Ears and body form one closed outline, so no line separates them. The points mirror about x
    // = 0.
    canvas.moveTo(-34, -30);
    canvas.lineTo(-30, -50);
    canvas.lineTo(-16, -38);
    canvas.lineTo(16, -38);
    canvas.lineTo(30, -50);
    canvas.lineTo(34, -30);
    canvas.curveTo(44, 0, 40, 40, 0, 44);
    canvas.curveTo(-40, 40, -44, 0, -34, -30);
    canvas.closePath();
    canvas.sticker(feathers, kLine);
    for (const double side : {-1.0, 1.0}) {
        // Multiplying x by side mirrors the wing and the eye disc, so one set of numbers serves
        // both halves.
        canvas.moveTo(side * 36, -6);
        canvas.curveTo(side * 50, 6, side * 46, 26, side * 34, 34);
        canvas.curveTo(side * 30, 20, side * 30, 4, side * 36, -6);
        canvas.closePath();
        canvas.sticker({feathers.base, feathers.line.mix(feathers.base, 0.5), feathers.line}, kLine * 0.8);
        canvas.circle(side * 15, -18, 14);
        canvas.sticker(pal::kCream, kLine * 0.8);
    }
    // The 30 equals the distance between the disc centres at -15 and 15; change them together.
    PieceKit::eyes(canvas, 0, -18, 30, 14);
    PieceKit::polygon(canvas, {{-5, -8}, {5, -8}, {0, 2}}, pal::kGold);
    canvas.ellipse(0, 22, 20, 18);
    canvas.fill(pal::kWhite.withAlpha(0.6));
    for (const double x : {-10.0, 10.0}) {
        canvas.moveTo(x - 5, 44);
        canvas.lineTo(x + 5, 44);
        canvas.stroke(pal::kGold.line, 5);
    }
}

void acorn(Canvas& canvas) {
    canvas.moveTo(-30, -6);
    canvas.curveTo(-34, 30, -12, 46, 0, 48);
    canvas.curveTo(12, 46, 34, 30, 30, -6);
    canvas.closePath();
    canvas.sticker({Rgba::hex(0xffd9a0), Rgba::hex(0xe8a35c), Rgba::hex(0xa8652c)}, kLine);
    canvas.face(0, 18, 34);
    // The cup goes over the nut: its lower edge dips to y = 2 in the middle and covers the nut's
    // flat top at y = -6.
    canvas.moveTo(-38, -4);
    canvas.curveTo(-40, -38, 40, -38, 38, -4);
    canvas.curveTo(20, 4, -20, 4, -38, -4);
    canvas.closePath();
    canvas.sticker(kBrown, kLine);
    // The steps land exactly on -26, -13, 0, 13 and 26, giving five scale marks. The marks are 12
    // wide, which leaves a gap of 1.
    for (double x = -26; x <= 26; x += 13) {
        canvas.moveTo(x - 6, -16);
        canvas.lineTo(x, -10);
        canvas.lineTo(x + 6, -16);
        canvas.stroke(kBrown.line.withAlpha(0.5), 2);
    }
    canvas.moveTo(0, -30);
    canvas.curveTo(0, -40, 6, -46, 10, -48);
    canvas.stroke(kBrown.line, 6);
    PieceKit::leaf(canvas, 4, -34, 22, -0.4, pal::kLeaves);
}

void hedgehog(Canvas& canvas) {
    const Tone spines{Rgba::hex(0xc99a78), Rgba::hex(0x9a6a48), Rgba::hex(0x5e3a22)};
    canvas.moveTo(-44, 28);
    // Eleven points run around (-4, 24) from π to 1.8π, which is over the top because y grows
    // downwards. Odd points are spine tips at radius 46 and even ones notches at 36, so the row
    // begins and ends in a notch. For i = 5 the angle is 1.4π and the tip lands near (-19, -20).
    for (int i = 0; i <= 10; ++i) {
        const double a = kPi + i * kPi * 0.8 / 10;
        const double r = (i % 2) ? 46 : 36;
        canvas.lineTo(-4 + std::cos(a) * r * 1.05, 24 + std::sin(a) * r);
    }
    canvas.lineTo(30, 10);
    canvas.curveTo(36, 24, 34, 34, 20, 36);
    canvas.lineTo(-40, 36);
    canvas.closePath();
    canvas.sticker(spines, kLine);
    // The face overlaps the front of the spines, so it must follow them. Its two outer curves meet
    // at (50, 22), where the nose is placed.
    canvas.moveTo(14, -8);
    canvas.curveTo(30, -10, 44, 10, 50, 22);
    canvas.curveTo(46, 32, 30, 36, 14, 34);
    canvas.curveTo(4, 24, 4, 4, 14, -8);
    canvas.closePath();
    canvas.sticker(pal::kPeach, kLine);
    canvas.circle(50, 22, 4.5);
    canvas.fill(pal::kInk);
    // A spread of 0 goes with the side view, as in the cheeks call below.
    PieceKit::eyes(canvas, 30, 10, 0, 7);
    PieceKit::cheeks(canvas, 34, 22, 0, 5);
    for (const double x : {-24.0, 4.0}) {
        canvas.ellipse(x, 38, 8, 5);
        canvas.sticker(pal::kPeach, kLine * 0.8);
    }
    for (const auto& [x, y] : {std::pair{-20.0, -2.0}, {-2.0, -8.0}, {-30.0, 14.0}}) {
        canvas.circle(x, y, 4);
        canvas.sticker(pal::kCoral, 1.5);
    }
}

void bunny(Canvas& canvas) {
    const Tone& fur = pal::kWool;
    for (const double side : {-1.0, 1.0}) {
        canvas.save();
        // The origin moves to the ear's root before turning, so the ear tilts about that point.
        // The sign of side leans the ears outwards, and restore keeps one ear's turn from
        // affecting the next.
        canvas.translate(side * 12, -30);
        canvas.rotate(side * 0.18);
        canvas.ellipse(0, -12, 9, 22);
        canvas.sticker(fur, kLine);
        canvas.ellipse(0, -10, 4.5, 15);
        canvas.fill(pal::kPink.base);
        canvas.restore();
    }
    canvas.ellipse(0, 26, 28, 22);
    canvas.sticker(fur, kLine);
    canvas.circle(-28, 34, 8);
    canvas.sticker(fur, kLine);
    // The head comes after the ears and the body: its top at y = -32 hides the ear roots, and its
    // bottom at y = 16 overlaps the body, which starts at y = 4.
    canvas.circle(0, -8, 24);
    canvas.sticker(fur, kLine);
    PieceKit::eyes(canvas, 0, -12, 20, 7);
    canvas.heart(0, -2, 7);
    canvas.fill(pal::kRose.base);
    PieceKit::smile(canvas, 0, 2, 8);
    PieceKit::cheeks(canvas, 0, -2, 32, 4.5);
    for (const double x : {-12.0, 12.0}) {
        canvas.ellipse(x, 44, 10, 6);
        canvas.sticker(fur, kLine * 0.8);
    }
}

}  // namespace

// The functions are passed by name and not called. A new piece needs its function above and an
// entry with its label here.
EasyTheme ForestTheme::theme() {
    return {
        "forest",
        background,
        {{"mushroom", mushroom}, {"owl", owl}, {"acorn", acorn}, {"hedgehog", hedgehog}, {"bunny", bunny}}};
}

}  // namespace assetgen
