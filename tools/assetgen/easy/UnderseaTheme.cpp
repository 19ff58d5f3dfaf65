/*
 * Draws a sea-floor scene and eight sea animals as pieces. background uses scene pixels and calls
 * the public seaweed and coral helpers, which grow upwards from a ground height; the animals are
 * drawn around (0, 0), roughly 50 units each way. theme() only collects the names and functions
 * for a caller to run. Limbs and tails usually come before the body so that it hides their roots,
 * and faces and markings come late, so the order of calls matters.
 */
#include "easy/UnderseaTheme.h"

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
const Tone kSeaweed{Rgba::hex(0xb8f0c0), Rgba::hex(0x62c98a), Rgba::hex(0x2f8a5a)};
const Tone kOrange{Rgba::hex(0xffd7a8), Rgba::hex(0xffa45c), Rgba::hex(0xc86a24)};

}  // namespace

void UnderseaTheme::seaweed(Canvas& canvas, double x, double groundY, double height) {
    canvas.moveTo(x - 10, groundY);
    // Climbs the left edge in four equal bends that lean left, right, left, right. A height of 260
    // gives bends of 65, and the control points sit a third of a bend from either end. The sway is
    // a fixed 22 whatever the height, so short plants look curlier than tall ones.
    for (int i = 0; i < 4; ++i) {
        const double y0 = groundY - i * height / 4, y1 = y0 - height / 4;
        const double sway = (i % 2 ? 22 : -22);
        canvas.curveTo(x - 10 + sway, y0 - height / 12, x - 10 + sway, y1 + height / 12, x - 4, y1);
    }
    canvas.lineTo(x + 4, groundY - height);
    // Comes down the right edge, taking the bends from top to bottom, so here y0 is the upper end
    // and y1 the lower one. The sway must use the same test as on the way up: that keeps the two
    // edges side by side instead of letting them cross.
    for (int i = 3; i >= 0; --i) {
        const double y1 = groundY - i * height / 4, y0 = y1 - height / 4;
        const double sway = (i % 2 ? 22 : -22);
        canvas.curveTo(x + 10 + sway, y0 + height / 12, x + 10 + sway, y1 - height / 12, x + 10, y1);
    }
    canvas.closePath();
    canvas.sticker(kSeaweed, 4);
}

void UnderseaTheme::coral(Canvas& canvas, double x, double groundY, double size, const Tone& tone) {
    const auto branch = [&](double x0, double y0, double x1, double y1, double width) {
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
        // The extra 8 leaves a rim of 4 on both sides once fillBranch paints over it. It is not
        // scaled, so small and large corals have equally thick outlines.
        canvas.stroke(tone.line, width + 8);
    };
    const auto fillBranch = [&](double x0, double y0, double x1, double y1, double width) {
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
        canvas.stroke(tone.base, width);
    };
    const double s = size / 100;
    // Each row is a start point, an end point and a width, in hundredths of size and measured from
    // the foot, with negative y going up. After the trunk, each branch starts on an earlier one,
    // so moving an end point means moving the branches that grow from it. At size 160 the trunk is
    // 28.8 wide and the highest tip is 160 above the ground.
    const double parts[][5] = {{0, 0, 0, -60, 18},       {0, -30, -30, -60, 14},   {0, -40, 28, -80, 14},
                               {-30, -60, -40, -90, 12}, {-30, -60, -10, -95, 10}, {28, -80, 40, -100, 10}};
    for (const auto& p : parts)
        branch(x + p[0] * s, groundY + p[1] * s, x + p[2] * s, groundY + p[3] * s, p[4] * s);
    // A second loop, so that every outline is down before the first fill. Filling branch by branch
    // would let a later outline cut across an earlier branch at the joint.
    for (const auto& p : parts)
        fillBranch(x + p[0] * s, groundY + p[1] * s, x + p[2] * s, groundY + p[3] * s, p[4] * s);
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, Scenery::kHeight, Rgba::hex(0xb8ecff),
                      Rgba::hex(0x58b4e8));
    for (const double x : {300.0, 620.0, 940.0}) {
        canvas.moveTo(x, 0);
        // A shaft of light is 90 wide at the surface and 120 at the bottom, leaning left: x = 300
        // covers 300..390 at the top and 140..260 at y 620. The sand, painted next from about 600,
        // hides the lower end.
        canvas.lineTo(x + 90, 0);
        canvas.lineTo(x - 40, 620);
        canvas.lineTo(x - 160, 620);
        canvas.closePath();
        canvas.fill(pal::kWhite.withAlpha(0.12));
    }
    Scenery::ground(canvas, 600, pal::kSand);
    UnderseaTheme::seaweed(canvas, 260, 640, 260);
    UnderseaTheme::seaweed(canvas, 330, 660, 180);
    UnderseaTheme::seaweed(canvas, 1240, 650, 300);
    UnderseaTheme::coral(canvas, 420, 650, 160, pal::kCoral);
    UnderseaTheme::coral(canvas, 1080, 660, 200, pal::kPink);
    UnderseaTheme::coral(canvas, 1180, 700, 120, pal::kLavender);
    for (const auto& [x, y, r] : {std::tuple{930.0, 680.0, 46.0}, {220.0, 700.0, 36.0}}) {
        canvas.ellipse(x, y, r * 1.4, r);
        canvas.sticker({Rgba::hex(0xe2dcf0), Rgba::hex(0xb8b0d0), Rgba::hex(0x7d7398)}, 5);
    }
    for (const auto& [x, y, r] : {std::tuple{200.0, 200.0, 14.0},
                                  {230.0, 150.0, 9.0},
                                  {210.0, 110.0, 6.0},
                                  {1120.0, 300.0, 16.0},
                                  {1150.0, 240.0, 10.0},
                                  {1130.0, 190.0, 7.0},
                                  {880.0, 120.0, 10.0},
                                  {480.0, 90.0, 8.0}}) {
        canvas.circle(x, y, r);
        canvas.sticker({pal::kWhite.withAlpha(0.5), pal::kWhite.withAlpha(0.15), pal::kWhite.withAlpha(0.9)},
                       3);
        canvas.shine(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.2, 0.9);
    }
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.4));
}

void fish(Canvas& canvas) {
    canvas.moveTo(22, 0);
    canvas.lineTo(48, -26);
    canvas.curveTo(42, -8, 42, 8, 48, 26);
    canvas.closePath();
    canvas.sticker(kOrange, kLine);
    PieceKit::polygon(canvas, {{-10, -24}, {8, -40}, {14, -22}}, kOrange);
    // The body reaches x 28 and so covers the tail's root at 22, as well as the foot of the top
    // fin.
    canvas.ellipse(-8, 0, 36, 26);
    canvas.sticker(kOrange, kLine);
    for (const double x : {0.0, 14.0}) {
        canvas.moveTo(x, -24);
        canvas.curveTo(x + 6, -8, x + 6, 8, x, 24);
        canvas.stroke(pal::kWhite.withAlpha(0.8), 5);
    }
    // The fish is seen side on, so it passes 0 as the third number for eyes and cheeks, where the
    // front-facing crab passes 34 for its cheeks.
    PieceKit::eyes(canvas, -26, -6, 0, 9);
    PieceKit::smile(canvas, -30, 8, 8);
    PieceKit::cheeks(canvas, -22, 6, 0, 4);
}

void octopus(Canvas& canvas) {
    const Tone purple{Rgba::hex(0xf0d2ff), Rgba::hex(0xd09af0), Rgba::hex(0x9258b8)};
    for (int i = 0; i < 6; ++i) {
        const double x = -30 + i * 12;
        // Neighbouring arms curl opposite ways. Roots at -30, -18, -6, 6, 18, 30 end at -40, -8,
        // -16, 16, 8, 40, so some arms cross but the whole stays symmetrical. The head is drawn
        // afterwards and covers the roots at y 6.
        const double curl = (i % 2 ? 1 : -1) * 10;
        canvas.moveTo(x - 5, 6);
        canvas.curveTo(x - 6, 26, x + curl, 36, x + curl, 44);
        canvas.curveTo(x + curl + 6, 40, x + 8, 28, x + 6, 6);
        canvas.closePath();
        canvas.sticker(purple, kLine * 0.8);
    }
    canvas.moveTo(-38, 12);
    canvas.curveTo(-44, -48, 44, -48, 38, 12);
    canvas.curveTo(20, 18, -20, 18, -38, 12);
    canvas.closePath();
    canvas.sticker(purple, kLine);
    canvas.face(0, -4, 50);
    for (const auto& [x, y] : {std::pair{-18.0, -26.0}, {16.0, -30.0}, {2.0, -36.0}}) {
        canvas.circle(x, y, 3.5);
        canvas.fill(pal::kWhite.withAlpha(0.6));
    }
}

void crab(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        for (const double y : {4.0, 14.0, 24.0}) {
            canvas.moveTo(side * 26, y);
            canvas.lineTo(side * 44, y + 10);
            canvas.stroke(pal::kCoral.line, 5);
        }
        canvas.moveTo(side * 20, -8);
        canvas.lineTo(side * 34, -24);
        canvas.stroke(pal::kCoral.line, 6);
        canvas.save();
        canvas.translate(side * 36, -34);
        // One claw outline serves both sides. The move comes first, so the flip happens about the
        // claw's own origin and not about the crab's middle; the other way round, the left claw
        // would land on the right.
        canvas.scale(side, 1);
        canvas.moveTo(0, 10);
        canvas.curveTo(-16, 4, -14, -16, 0, -16);
        canvas.lineTo(-2, -4);
        canvas.lineTo(10, -10);
        canvas.curveTo(14, 0, 10, 10, 0, 10);
        canvas.closePath();
        canvas.sticker(pal::kCoral, kLine);
        canvas.restore();
        canvas.moveTo(side * 10, -16);
        canvas.lineTo(side * 12, -30);
        canvas.stroke(pal::kCoral.line, 4);
        canvas.circle(side * 12, -32, 7);
        canvas.sticker(pal::kCream, kLine * 0.7);
        // The shift of 1 is not multiplied by side, so both pupils sit to the right in their eyes
        // and look the same way.
        canvas.circle(side * 12 + 1, -31, 3.5);
        canvas.fill(pal::kInk);
    }
    canvas.ellipse(0, 8, 32, 24);
    canvas.sticker(pal::kCoral, kLine);
    PieceKit::smile(canvas, 0, 8, 16);
    PieceKit::cheeks(canvas, 0, 4, 34, 5);
}

void turtle(Canvas& canvas) {
    const Tone& skin = pal::kLime;
    for (const auto& [x, y] : {std::pair{-28.0, 22.0}, {20.0, 22.0}}) {
        canvas.ellipse(x, y, 10, 9);
        canvas.sticker(skin, kLine);
    }
    PieceKit::polygon(canvas, {{-40, 10}, {-52, 18}, {-38, 18}}, skin);
    canvas.circle(38, -2, 15);
    canvas.sticker(skin, kLine);
    PieceKit::eyes(canvas, 42, -6, 0, 6);
    PieceKit::smile(canvas, 44, 2, 7);
    canvas.moveTo(-42, 16);
    canvas.curveTo(-42, -40, 34, -40, 34, 16);
    canvas.closePath();
    canvas.sticker(pal::kMint, kLine);
    // The shell's rim runs from y 12 to 22 and covers both the shell's flat edge at 16 and the
    // tops of the feet. The head lies behind the shell, but its eye and mouth, beyond x 40, stay
    // clear of the shell's edge at 34.
    canvas.roundedRect(-44, 12, 80, 10, 5);
    canvas.sticker(pal::kLemon, kLine * 0.8);
    for (const auto& [x, y] : {std::pair{-4.0, -16.0}, {-22.0, 0.0}, {14.0, 0.0}}) {
        canvas.moveTo(x - 8, y);
        canvas.lineTo(x - 4, y - 7);
        canvas.lineTo(x + 4, y - 7);
        canvas.lineTo(x + 8, y);
        canvas.lineTo(x + 4, y + 7);
        canvas.lineTo(x - 4, y + 7);
        canvas.closePath();
        canvas.sticker({pal::kMint.base, pal::kMint.line.mix(pal::kMint.base, 0.5), pal::kMint.line}, 2);
    }
}

void whale(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(-8, -34);
        canvas.curveTo(-8, -44, side * 10 - 8, -50, side * 14 - 8, -46);
        canvas.stroke(pal::kSky.base, 5);
    }
    canvas.moveTo(40, 4);
    canvas.curveTo(44, -10, 52, -18, 54, -26);
    canvas.curveTo(44, -22, 40, -24, 36, -18);
    canvas.closePath();
    canvas.sticker(pal::kSky, kLine);
    canvas.moveTo(-46, 6);
    canvas.curveTo(-46, -30, 10, -34, 30, -10);
    canvas.curveTo(38, 0, 42, 6, 44, 4);
    canvas.curveTo(40, 30, 10, 32, -10, 32);
    canvas.curveTo(-36, 32, -46, 24, -46, 6);
    canvas.closePath();
    canvas.sticker(pal::kSky, kLine);
    canvas.moveTo(-44, 14);
    // Two curves between the same end points, one sagging deeper than the other, enclose the thin
    // pale belly.
    canvas.curveTo(-30, 30, 10, 30, 30, 12);
    canvas.curveTo(10, 24, -30, 24, -44, 14);
    canvas.closePath();
    canvas.fill(pal::kWhite.withAlpha(0.8));
    PieceKit::eyes(canvas, -24, -4, 0, 8);
    PieceKit::smile(canvas, -30, 8, 12);
    PieceKit::cheeks(canvas, -18, 6, 0, 4);
}

void jellyfish(Canvas& canvas) {
    const Tone pink{Rgba::hex(0xffe0f0), Rgba::hex(0xffa6d2), Rgba::hex(0xd45e9a)};
    for (int i = 0; i < 5; ++i) {
        const double x = -24 + i * 12;
        canvas.moveTo(x, 4);
        canvas.curveTo(x - 8, 16, x + 8, 28, x, 44);
        canvas.stroke(pink.line, 6);
        // The path is laid out a second time for the narrower light stroke, which leaves a dark
        // rim along the tentacle.
        canvas.moveTo(x, 4);
        canvas.curveTo(x - 8, 16, x + 8, 28, x, 44);
        canvas.stroke(pink.light, 2.5);
    }
    canvas.moveTo(-38, 6);
    canvas.curveTo(-40, -46, 40, -46, 38, 6);
    for (int i = 0; i < 6; ++i) {
        // The hem runs right to left in six scallops that meet at y 6 and sag to 10.5. Six steps
        // of 12.67 make 76.02, the bell's full width from 38 to -38, so the closing line has
        // almost nothing left to bridge. Changing the number of scallops means changing the step
        // as well.
        const double x0 = 38 - i * 12.67, x1 = x0 - 12.67;
        canvas.curveTo(x0 - 2, 12, x1 + 2, 12, x1, 6);
    }
    canvas.closePath();
    canvas.sticker(pink, kLine);
    canvas.face(0, -10, 44);
    canvas.shine(-18, -26, 6, 5, 0.7);
}

void seahorse(Canvas& canvas) {
    const Tone yellow{Rgba::hex(0xfff4b8), Rgba::hex(0xffd45e), Rgba::hex(0xc99a1e)};
    canvas.moveTo(-2, -40);
    canvas.curveTo(14, -48, 26, -40, 24, -28);
    canvas.lineTo(40, -26);
    canvas.lineTo(40, -18);
    canvas.lineTo(20, -16);
    canvas.curveTo(26, -4, 28, 14, 16, 24);
    canvas.curveTo(6, 32, 10, 44, 20, 42);
    canvas.curveTo(26, 40, 24, 32, 18, 34);
    canvas.curveTo(6, 50, -14, 40, -6, 24);
    canvas.curveTo(-2, 14, -10, 0, -10, -14);
    canvas.curveTo(-12, -26, -10, -36, -2, -40);
    canvas.closePath();
    canvas.sticker(yellow, kLine);
    for (const auto& [x, y] : {std::pair{-12.0, -30.0}, {-14.0, -16.0}, {-14.0, -2.0}, {-10.0, 12.0}}) {
        // The fins point left, away from the snout, and follow the back; their x values match the
        // body's curve by hand, so reshaping the back means moving them.
        PieceKit::polygon(canvas, {{x + 2, y - 5}, {x - 8, y}, {x + 2, y + 5}}, pal::kCoral);
    }
    canvas.moveTo(0, 0);
    canvas.curveTo(6, 4, 6, 12, 2, 16);
    canvas.stroke(yellow.line.withAlpha(0.5), 2.5);
    PieceKit::eyes(canvas, 10, -30, 0, 7);
    PieceKit::cheeks(canvas, 14, -22, 0, 4);
}

void starfish(Canvas& canvas) {
    const Tone peach{Rgba::hex(0xffd8c0), Rgba::hex(0xff9f7a), Rgba::hex(0xcc5f3c)};
    canvas.star(0, 4, 50, 24);
    canvas.sticker(peach, kLine);
    for (int i = 0; i < 5; ++i) {
        // Starts straight up, as y points down, and advances a fifth of a turn each time. The dots
        // are measured from (0, 4), the centre given to the star, and the first pair lands at y
        // -16 and -28; if the star moves, the 4 must follow.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        for (const double r : {20.0, 32.0}) {
            canvas.circle(std::cos(a) * r, 4 + std::sin(a) * r, 2.5);
            canvas.fill(pal::kWhite.withAlpha(0.8));
        }
    }
    canvas.face(0, 6, 30);
}

}  // namespace

EasyTheme UnderseaTheme::theme() {
    return {"under the sea",
            background,
            {{"fish", fish},
             {"octopus", octopus},
             {"crab", crab},
             {"turtle", turtle},
             {"whale", whale},
             {"jellyfish", jellyfish},
             {"seahorse", seahorse},
             {"starfish", starfish}}};
}

}  // namespace assetgen
