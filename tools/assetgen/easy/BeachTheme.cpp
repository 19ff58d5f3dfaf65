/*
 * Paints the beach scene and its four pieces, and offers the palm tree and the sunshade as
 * drawings that can be placed anywhere. theme packs the scene and the pieces as functions, so
 * drawing starts only when one of them is called with a canvas. The scene is layered from the sky
 * down to the sand, and neighbouring layers overlap to hide their seams. The pieces know nothing
 * of the scene and are drawn around (0, 0). Many outlines are computed from angles, where -kPi / 2
 * points straight up because y grows downwards.
 */
#include "easy/BeachTheme.h"

#include <cmath>
#include <numbers>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;
constexpr double kPi = std::numbers::pi;
const Tone kSea{Rgba::hex(0x9fe2f0), Rgba::hex(0x5cc3e0), Rgba::hex(0x2f8fb5)};
const Tone kPalm{Rgba::hex(0xb9f0a0), Rgba::hex(0x6fcf6a), Rgba::hex(0x3a8f45)};

}  // namespace

void BeachTheme::palmTree(Canvas& canvas, double x, double groundY) {
    // The trunk goes up its left edge and back down its right one, narrowing from 34 wide at the
    // foot to 20 at the top.
    canvas.moveTo(x - 16, groundY);
    canvas.curveTo(x - 10, groundY - 160, x + 30, groundY - 260, x + 60, groundY - 330);
    canvas.lineTo(x + 80, groundY - 322);
    canvas.curveTo(x + 50, groundY - 250, x + 16, groundY - 160, x + 18, groundY);
    canvas.closePath();
    canvas.sticker(pal::kChocolate, 5);
    for (int i = 0; i < 6; ++i) {
        // The six leaves fan out around the crown in steps of 0.34 pi, from -0.95 pi to 0.75 pi.
        const double angle = -kPi * 0.95 + i * kPi * 0.34;
        // The tip lies on an ellipse around the crown at (x + 70, groundY - 330), lowered by 40 so
        // that the leaves droop. For the first leaf the cosine is about -0.99 and the sine about
        // -0.16, which puts the tip near (x - 98, groundY - 307).
        const double tipX = x + 70 + std::cos(angle) * 170, tipY = groundY - 330 + std::sin(angle) * 110 + 40;
        canvas.moveTo(x + 70, groundY - 330);
        canvas.curveTo(x + 70 + std::cos(angle) * 80, groundY - 390 + std::sin(angle) * 40, tipX, tipY - 40,
                       tipX, tipY);
        // The way back to the crown runs along other control points than the way out, which gives
        // the leaf its width.
        canvas.curveTo(tipX - std::cos(angle) * 60, tipY - 10, x + 70 + std::cos(angle) * 50,
                       groundY - 320 + std::sin(angle) * 20, x + 70, groundY - 330);
        canvas.closePath();
        canvas.sticker(kPalm, 5);
    }
    for (const double dx : {52.0, 80.0, 66.0}) {
        // The third nut hangs 16 lower than the other two, forming a triangle. The exact
        // comparison holds because dx is a copy of the same literal. The nuts come last to cover
        // the point where the leaves meet.
        canvas.circle(x + dx, groundY - 318 + (dx == 66.0 ? 16 : 0), 14);
        canvas.sticker(pal::kChocolate, 4);
    }
}

void BeachTheme::sunshade(Canvas& canvas, double x, double groundY) {
    const double topX = x + 40, topY = groundY - 330;
    // The pole is painted before the canopy, whose middle panel then covers its upper end.
    canvas.moveTo(x, groundY);
    canvas.lineTo(topX, topY);
    canvas.stroke(pal::kCream.line, 10);
    const Tone stripes[] = {pal::kCoral, pal::kCream};
    for (int i = 0; i < 5; ++i) {
        // Five panels of 72 make up the 360 width, from topX - 180 to topX + 180. They share one
        // apex, and with an odd count both outer panels are coral.
        const double x0 = topX - 180 + i * 72, x1 = x0 + 72;
        canvas.moveTo(topX, topY - 50);
        canvas.lineTo(x0, topY + 40);
        canvas.curveTo(x0 + 20, topY + 62, x1 - 20, topY + 62, x1, topY + 40);
        canvas.closePath();
        canvas.sticker(stripes[i % 2], 4);
    }
    canvas.circle(topX, topY - 52, 9);
    canvas.sticker(pal::kCoral, 3);
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 300, Rgba::hex(0x8fd6ff), Rgba::hex(0xe8f8ff));
    Scenery::sun(canvas, 900, 166, 54);
    Scenery::cloud(canvas, 420, 142, 180);
    // Each bird is two small arcs that meet at (x, y), 36 wide in all.
    for (const auto& [x, y] : {std::pair{640.0, 120.0}, {700.0, 150.0}, {600.0, 170.0}}) {
        canvas.moveTo(x - 18, y);
        canvas.curveTo(x - 12, y - 10, x - 4, y - 10, x, y);
        canvas.curveTo(x + 4, y - 10, x + 12, y - 10, x + 18, y);
        canvas.stroke(pal::kInk.withAlpha(0.6), 4);
    }
    // The sea starts at y 290, 10 above the end of the sky, so no gap can show at the horizon.
    Scenery::gradient(canvas, 0, 290, Scenery::kWidth, 160, kSea.base, kSea.light);
    for (int row = 0; row < 3; ++row) {
        // Arcs of 60 repeat every 120, and the middle row is shifted by 60, so its waves lie under
        // the gaps of the row above.
        for (double x = (row % 2) * 60.0; x < Scenery::kWidth; x += 120) {
            const double y = 320 + row * 40;
            canvas.moveTo(x, y);
            canvas.curveTo(x + 20, y - 12, x + 40, y - 12, x + 60, y);
            canvas.stroke(pal::kWhite.withAlpha(0.7), 4);
        }
    }
    // Foam where the waves reach the sand.
    canvas.moveTo(-10, 440);
    // Twelve scallops of 120 run from x -10 to 1430. Their control points lie 20 higher than their
    // ends, which lifts each crest by three quarters of that, to y 425.
    for (int i = 0; i < 12; ++i)
        canvas.curveTo(-10 + i * 120 + 40, 420, -10 + i * 120 + 80, 420, -10 + (i + 1) * 120, 440);
    canvas.lineTo(1350, 760);
    canvas.lineTo(-10, 760);
    canvas.closePath();
    canvas.sticker({pal::kWhite, pal::kWhite, pal::kWhite}, 0);
    // The sand has to follow the foam, whose shape reaches down to y 760; starting at 452, it
    // leaves just the scalloped strip in view.
    Scenery::ground(canvas, 452, pal::kSand);
    BeachTheme::palmTree(canvas, 1130, 640);
    BeachTheme::sunshade(canvas, 290, 650);
    for (const auto& [x, y] : {std::pair{420.0, 690.0}, {960.0, 700.0}, {1040.0, 540.0}, {300.0, 520.0}}) {
        canvas.ellipse(x, y, 10, 7);
        canvas.sticker(pal::kPink, 3);
    }
    // A striped towel in the middle for the piece to sit on.
    canvas.moveTo(470, 650);
    // The far edge is 274 wide and the near one 394, both centred on x 667, so the towel seems to
    // lie flat on the sand.
    canvas.lineTo(530, 480);
    canvas.lineTo(804, 480);
    canvas.lineTo(864, 650);
    canvas.closePath();
    canvas.sticker(pal::kSky, 4);
    // Each stripe joins the points at the same fraction of the near and far edges, so the stripes
    // converge with the towel's sides: 0.25 runs from x 568.5 up to 598.5, and 0.5 is vertical.
    // The numbers repeat the corners above and must change with them.
    for (const double t : {0.25, 0.5, 0.75}) {
        canvas.moveTo(470 + 394 * t, 650);
        canvas.lineTo(530 + 274 * t, 480);
        canvas.stroke(pal::kPink.base.withAlpha(0.55), 18);
    }
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.4));
}

void beachBall(Canvas& canvas) {
    // Cream in every second place keeps two strong colours from touching, also where the last
    // wedge meets the first.
    const Tone segments[] = {pal::kCoral, pal::kCream, pal::kSky, pal::kCream, pal::kGold, pal::kCream};
    cairo_t* cr = canvas.cairo();
    for (int i = 0; i < 6; ++i) {
        // The wedge is built on cairo directly. Clearing the path first keeps earlier points out
        // of it, and cairo_arc adds the line from the centre to the start of the arc by itself.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        // Each wedge covers 60 degrees, and the first one starts at the top of the ball.
        cairo_arc(cr, 0, 0, 44, i * kPi / 3 - kPi / 2, (i + 1) * kPi / 3 - kPi / 2);
        cairo_close_path(cr);
        // The wedges have no outline of their own; the rim and the fainter seams are stroked
        // afterwards, at the same angles.
        canvas.sticker(segments[i], 0);
    }
    canvas.circle(0, 0, 44);
    canvas.stroke(pal::kSky.line, kLine);
    for (int i = 0; i < 6; ++i) {
        const double angle = i * kPi / 3 - kPi / 2;
        canvas.moveTo(0, 0);
        canvas.lineTo(std::cos(angle) * 44, std::sin(angle) * 44);
        canvas.stroke(pal::kSky.line.withAlpha(0.5), 2);
    }
    // The cap hides the point where the six seams run together.
    canvas.circle(0, 0, 9);
    canvas.sticker(pal::kCream, 2.5);
    canvas.shine(-18, -22, 12, 8, 0.75);
}

void sandBucket(Canvas& canvas) {
    // The spade stands upright in its own frame, with the foot of its shaft at local y 0. The move
    // puts that foot at (22, -16), on the upper edge of the sand, and the turn leans it to the
    // right.
    canvas.save();
    canvas.translate(22, -16);
    canvas.rotate(0.45);
    canvas.roundedRect(-4, -44, 8, 44, 4);
    canvas.sticker(pal::kLemon, kLine * 0.8);
    canvas.moveTo(-14, -52);
    canvas.lineTo(14, -52);
    canvas.lineTo(10, -34);
    canvas.curveTo(6, -28, -6, -28, -10, -34);
    canvas.closePath();
    canvas.sticker(pal::kLemon, kLine * 0.8);
    canvas.restore();
    canvas.moveTo(-34, -10);
    canvas.curveTo(-34, -56, 34, -56, 34, -10);
    canvas.stroke(pal::kCoral.line, 4);
    canvas.ellipse(0, -10, 36, 8);
    canvas.sticker(pal::kSand, kLine * 0.8);
    // The front wall's rim bows down to about y -5.5, so the back of the sand ellipse stays
    // visible above it.
    canvas.moveTo(-36, -10);
    canvas.lineTo(-28, 44);
    canvas.curveTo(-10, 50, 10, 50, 28, 44);
    canvas.lineTo(36, -10);
    canvas.curveTo(20, -4, -20, -4, -36, -10);
    canvas.closePath();
    canvas.sticker(pal::kCoral, kLine);
    canvas.moveTo(-34, 2);
    canvas.curveTo(-14, 8, 14, 8, 34, 2);
    canvas.stroke(pal::kWhite.withAlpha(0.8), 5);
    canvas.star(0, 24, 12, 5.5);
    canvas.sticker(pal::kLemon, 2.5);
    canvas.shine(-22, 16, 4, 12, 0.6);
}

void sandcastle(Canvas& canvas) {
    auto tower = [&](double x, double top, double width) {
        canvas.moveTo(x - width / 2, 40);
        canvas.lineTo(x - width / 2, top);
        // Each third of the width gets a merlon 8 high and a gap, both a sixth of the width: 5 and
        // 5 for the middle tower, 4 and 4 for the side ones.
        for (int i = 0; i < 3; ++i) {
            const double x0 = x - width / 2 + i * width / 3;
            canvas.lineTo(x0, top - 8);
            canvas.lineTo(x0 + width / 6, top - 8);
            canvas.lineTo(x0 + width / 6, top);
            canvas.lineTo(x0 + width / 3, top);
        }
        canvas.lineTo(x + width / 2, top - 8);
        canvas.lineTo(x + width / 2, 40);
        canvas.closePath();
        canvas.sticker(pal::kSand, kLine);
    };
    // The flagpole ends at y -30, exactly the height of the middle tower's merlons, whose wall top
    // is y -22.
    canvas.moveTo(0, -30);
    canvas.lineTo(0, -52);
    canvas.stroke(pal::kInk, 2.5);
    PieceKit::polygon(canvas, {{0, -52}, {18, -46}, {0, -40}}, pal::kRose);
    tower(-30, -4, 24);
    tower(30, -4, 24);
    tower(0, -22, 30);
    // The front wall covers y 10 to 42 and is painted after the towers, so it hides their bases at
    // y 40.
    canvas.roundedRect(-46, 10, 92, 32, 4);
    canvas.sticker(pal::kSand, kLine);
    canvas.moveTo(-9, 42);
    canvas.lineTo(-9, 24);
    canvas.curveTo(-9, 14, 9, 14, 9, 24);
    canvas.lineTo(9, 42);
    canvas.closePath();
    canvas.sticker(pal::kChocolate, kLine * 0.8);
    for (const auto& [x, y] : {std::pair{-30.0, 8.0}, {30.0, 8.0}, {0.0, -8.0}}) {
        canvas.roundedRect(x - 4, y - 5, 8, 10, 4);
        canvas.fill(pal::kSand.line);
    }
    canvas.ellipse(-34, 30, 6, 4);
    canvas.sticker(pal::kPink, 2);
    canvas.ellipse(32, 32, 5, 4);
    canvas.sticker(pal::kSky, 2);
}

void seashell(Canvas& canvas) {
    const Tone shell{Rgba::hex(0xffe6ee), Rgba::hex(0xffb3c9), Rgba::hex(0xd86f93)};
    canvas.moveTo(0, 34);
    // Nine points split the upper half circle into eight scallops, from (-46, 10) on the left to
    // (46, 10) on the right.
    for (int i = 0; i <= 8; ++i) {
        const double angle = kPi + i * kPi / 8;
        // The first point has no predecessor to curve from, so it is joined to the foot by a
        // straight line.
        if (i == 0) {
            canvas.lineTo(std::cos(angle) * 46, std::sin(angle) * 46 + 10);
            continue;
        }
        const double prev = kPi + (i - 1) * kPi / 8;
        // The ends lie on radius 46 and the control points further out on radius 54, so each
        // scallop bulges between two notches.
        canvas.curveTo(std::cos(prev) * 54, std::sin(prev) * 54 + 2, std::cos(angle) * 54,
                       std::sin(angle) * 54 + 2, std::cos(angle) * 46, std::sin(angle) * 46 + 10);
    }
    canvas.closePath();
    canvas.sticker(shell, kLine);
    for (int i = 1; i < 8; ++i) {
        // The ribs use the angles of the inner notches but stop at radius 42, 4 short of them: the
        // middle one ends at (0, -32) and its notch is at (0, -36).
        const double angle = kPi + i * kPi / 8;
        canvas.moveTo(0, 32);
        canvas.lineTo(std::cos(angle) * 42, std::sin(angle) * 42 + 10);
        canvas.stroke(shell.line.withAlpha(0.6), 2.5);
    }
    // The hinge is painted last, over the point at (0, 32) from which the ribs spread.
    canvas.moveTo(-14, 30);
    canvas.lineTo(-10, 44);
    canvas.lineTo(10, 44);
    canvas.lineTo(14, 30);
    canvas.closePath();
    canvas.sticker(shell, kLine);
    canvas.shine(-18, -18, 7, 10, 0.6);
}

}  // namespace

// The order of the list is the order in which a caller receives the pieces.
EasyTheme BeachTheme::theme() {
    return {"beach",
            background,
            {{"beach ball", beachBall},
             {"sand bucket", sandBucket},
             {"sandcastle", sandcastle},
             {"seashell", seashell}}};
}

}  // namespace assetgen
