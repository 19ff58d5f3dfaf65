/*
 * Draws a picnic in a meadow, with seven fruits as the pieces. theme() passes on the backdrop and
 * the fruit functions uncalled. The backdrop layers sky, hills, tree, ground, blanket and basket
 * from far to near, so moving a call changes what hides what. The fruits are drawn around (0, 0)
 * in the piece box, mostly stalk first, then body, then face, and share the red tone and the stalk
 * helper.
 */
#include "easy/PicnicTheme.h"

#include <cmath>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;
// The three colours of a Tone are light, base and line, in that order.
const Tone kGrass{Rgba::hex(0xd6f5b0), Rgba::hex(0xa6e08a), Rgba::hex(0x5f9f45)};
const Tone kWicker{Rgba::hex(0xf7d9a8), Rgba::hex(0xe0aa66), Rgba::hex(0x9c6a33)};
const Tone kRed{Rgba::hex(0xffa3a3), Rgba::hex(0xf2545b), Rgba::hex(0xb02a3a)};

}  // namespace

// The handle is stroked first so that the body covers its lower ends at y - 40. Its control points
// lie 90 above those ends, which lifts the arch by three quarters of that, to y - 107.5.
void PicnicTheme::basket(Canvas& canvas, double x, double y) {
    canvas.moveTo(x - 70, y - 40);
    canvas.curveTo(x - 70, y - 130, x + 70, y - 130, x + 70, y - 40);
    canvas.stroke(kWicker.line, 12);
    canvas.moveTo(x - 90, y - 40);
    canvas.lineTo(x + 90, y - 40);
    canvas.lineTo(x + 70, y + 40);
    canvas.lineTo(x - 70, y + 40);
    canvas.closePath();
    canvas.sticker(kWicker, 5);
    for (const double dy : {-14.0, 12.0}) {
        canvas.moveTo(x - 84, y + dy);
        canvas.lineTo(x + 84, y + dy);
        canvas.stroke(kWicker.line.withAlpha(0.5), 4);
    }
}

namespace {

void blanket(Canvas& canvas) {
    // The outline is needed three times, for the fill, the clip and the border, and cairo_clip
    // uses up the path, so it is built afresh for each.
    const auto shape = [&] {
        canvas.moveTo(420, 480);
        canvas.lineTo(914, 480);
        canvas.lineTo(1010, 690);
        canvas.lineTo(324, 690);
        canvas.closePath();
    };
    shape();
    canvas.sticker({pal::kWhite, pal::kCream.base, pal::kSky.line}, 0);
    canvas.save();
    shape();
    // The clip trims the stripes, which are drawn past the edges, and lasts until restore(). The
    // border is stroked after that, as the clip would cut off the outer half of its width.
    cairo_clip(canvas.cairo());
    for (int i = 0; i < 9; ++i) {
        // Stripes sit at the middle of nine equal shares of the top edge (494 wide) and the bottom
        // edge (686 wide), so they spread towards the viewer. The fifth has t = 0.5 and stands
        // upright at x = 667; the first leans from about 447 to 362.
        const double t = (i + 0.5) / 9;
        canvas.moveTo(420 + 494 * t, 480);
        canvas.lineTo(324 + 686 * t, 690);
        canvas.stroke(pal::kSky.base.withAlpha(0.4), 26);
    }
    // Being see-through, these bands darken where they cross the upright ones, which makes the
    // checks.
    for (const double y : {505.0, 560.0, 620.0, 675.0}) {
        canvas.moveTo(300, y);
        canvas.lineTo(1040, y);
        canvas.stroke(pal::kSky.base.withAlpha(0.4), 24);
    }
    canvas.restore();
    shape();
    canvas.stroke(pal::kSky.line, 5);
}

// The sky reaches down to 460 while the ground's edge waves only about 4 around 450, so no gap
// shows between them. The tree stands at 500 and is painted before the ground, which hides the
// foot of its trunk.
void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 460, Rgba::hex(0xa8ddff), Rgba::hex(0xeaf8ff));
    Scenery::sun(canvas, 760, 160, 50);
    Scenery::cloud(canvas, 420, 146, 170);
    Scenery::cloud(canvas, 1000, 130, 140);
    Scenery::hill(canvas, 300, 340, 500, {Rgba::hex(0xe0f8c8), Rgba::hex(0xc2ecaa), kGrass.line});
    Scenery::hill(canvas, 1100, 320, 520, {Rgba::hex(0xd8f5c0), Rgba::hex(0xb6e69c), kGrass.line});
    Scenery::tree(canvas, 1160, 500, 420, pal::kLeaves);
    Scenery::ground(canvas, 450, kGrass);
    blanket(canvas);
    PicnicTheme::basket(canvas, 1120, 620);
    for (const auto& [x, y, tone] : {std::tuple{260.0, 540.0, pal::kPink},
                                     {330.0, 660.0, pal::kLemon},
                                     {230.0, 700.0, pal::kLavender},
                                     {1060.0, 500.0, pal::kSky},
                                     {1240.0, 700.0, pal::kPink}})
        Scenery::smallFlower(canvas, x, y, 30, tone);
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.4));
    // The shadow lies on the blanket, which spans 480 to 690, so it has to come after it.
    Scenery::floorShadow(canvas, 560, 150);
}

// Both control points are at half height, one below each end, so the stalk leaves and arrives
// upright with a gentle S between. From (0, -26) to (4, -44) they are (0, -35) and (4, -35).
void stalk(Canvas& canvas, double x0, double y0, double x1, double y1) {
    canvas.moveTo(x0, y0);
    canvas.curveTo(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1);
    canvas.stroke(pal::kChocolate.line, 5);
}

// The body is painted over the foot of the stalk and the base of the leaf, so they seem to grow
// out of it. The second pair of curves mirrors the first about x = 0; change both together.
void apple(Canvas& canvas) {
    stalk(canvas, 0, -26, 4, -44);
    PieceKit::leaf(canvas, 4, -36, 24, -0.5, pal::kLeaves);
    canvas.moveTo(0, -26);
    canvas.curveTo(20, -40, 46, -28, 42, 4);
    canvas.curveTo(40, 30, 20, 46, 0, 38);
    canvas.curveTo(-20, 46, -40, 30, -42, 4);
    canvas.curveTo(-46, -28, -20, -40, 0, -26);
    canvas.closePath();
    canvas.sticker(kRed, kLine);
    canvas.face(0, 8, 40);
    canvas.shine(-22, -12, 7, 11, 0.7);
}

void banana(Canvas& canvas) {
    const Tone yellow{Rgba::hex(0xfff6b0), Rgba::hex(0xffdf5c), Rgba::hex(0xc9a21e)};
    canvas.moveTo(-40, -26);
    canvas.curveTo(-36, 20, 10, 40, 44, 10);
    canvas.curveTo(40, 30, 0, 50, -30, 24);
    canvas.curveTo(-46, 10, -48, -12, -44, -26);
    canvas.closePath();
    canvas.sticker(yellow, kLine);
    // The stem end is painted after the body to cover its blunt top edge at y = -26.
    canvas.roundedRect(-47, -34, 8, 10, 3);
    canvas.sticker(pal::kChocolate, 2.5);
    canvas.moveTo(-36, -14);
    canvas.curveTo(-30, 14, 0, 28, 30, 20);
    canvas.stroke(yellow.line.withAlpha(0.4), 2.5);
    // On the thick of the curve, where the eyes and cheeks all lie on the skin.
    canvas.face(-4, 27, 24);
}

void strawberry(Canvas& canvas) {
    canvas.moveTo(0, -30);
    canvas.curveTo(30, -36, 46, -20, 40, 0);
    canvas.curveTo(34, 24, 12, 44, 0, 46);
    canvas.curveTo(-12, 44, -34, 24, -40, 0);
    canvas.curveTo(-46, -20, -30, -36, 0, -30);
    canvas.closePath();
    canvas.sticker(kRed, kLine);
    for (const auto& [x, y] : {std::pair{-22.0, -12.0},
                               {22.0, -12.0},
                               {-26.0, 10.0},
                               {26.0, 10.0},
                               {-14.0, 28.0},
                               {14.0, 28.0},
                               {0.0, 36.0}}) {
        canvas.ellipse(x, y, 2, 3);
        canvas.fill(pal::kLemon.base);
    }
    // Angles run from about 3.34 to 6.06 radians. With y down, those between pi and 2 pi point
    // upwards, so the leaves fan out from left to right over the top, the third almost upright.
    for (int i = 0; i < 5; ++i)
        PieceKit::leaf(canvas, 0, -32, 20, 3.14159 + 0.2 + i * 0.68, pal::kLeaves);
    canvas.face(0, 6, 36);
}

// The curves pinch in at (22, -6) and (-22, -6) to form the neck, and the face sits at y = 20 in
// the wide lower part.
void pear(Canvas& canvas) {
    const Tone green{Rgba::hex(0xeefcb0), Rgba::hex(0xc6e86a), Rgba::hex(0x7fa032)};
    stalk(canvas, 0, -34, -4, -50);
    canvas.moveTo(0, -36);
    canvas.curveTo(14, -36, 16, -16, 22, -6);
    canvas.curveTo(40, 14, 36, 46, 0, 46);
    canvas.curveTo(-36, 46, -40, 14, -22, -6);
    canvas.curveTo(-16, -16, -14, -36, 0, -36);
    canvas.closePath();
    canvas.sticker(green, kLine);
    canvas.face(0, 20, 36);
    canvas.shine(-14, 0, 5, 9, 0.6);
}

// Both stems end at (6, -42) and share one stroke. They start inside the circles, so the cherries
// painted afterwards hide their lower ends.
void cherries(Canvas& canvas) {
    canvas.moveTo(-20, 16);
    canvas.curveTo(-16, -10, 0, -30, 6, -42);
    canvas.jumpTo(22, 20);
    canvas.curveTo(18, -6, 10, -30, 6, -42);
    canvas.stroke(pal::kLeaves.line, 4);
    PieceKit::leaf(canvas, 6, -42, 26, -0.2, pal::kLeaves);
    for (const double x : {-20.0, 22.0}) {
        canvas.circle(x, 26, 20);
        canvas.sticker(kRed, kLine);
        canvas.shine(x - 7, 18, 5, 4, 0.75);
    }
    // The faces wait until both cherries are done, so the second cherry's outline cannot run over
    // the first face.
    canvas.face(-20, 30, 22);
    canvas.face(22, 30, 22);
}

void grapes(Canvas& canvas) {
    const Tone purple{Rgba::hex(0xe2c8ff), Rgba::hex(0xb084e8), Rgba::hex(0x7048a8)};
    stalk(canvas, 0, -30, 4, -46);
    PieceKit::leaf(canvas, 2, -38, 26, -0.3, pal::kLeaves);
    // Rows go from top to bottom, so lower grapes overlap upper ones. Grapes in a row are 24
    // apart, twice the radius, and just touch.
    for (const auto& [x, y] : {std::tuple{-24.0, -22.0},
                               {0.0, -24.0},
                               {24.0, -22.0},
                               {-12.0, -2.0},
                               {12.0, -2.0},
                               {-24.0, 18.0},
                               {24.0, 18.0},
                               {0.0, 18.0},
                               {-12.0, 36.0},
                               {12.0, 36.0}}) {
        canvas.circle(x, y, 12);
        canvas.sticker(purple, kLine * 0.8);
        canvas.shine(x - 4, y - 4, 3, 2.5, 0.7);
    }
    canvas.face(0, 20, 22);
}

void watermelon(Canvas& canvas) {
    cairo_t* cr = canvas.cairo();
    const auto slice = [&](double radius) {
        cairo_new_path(cr);
        cairo_move_to(cr, -radius, -16);
        // Going down from pi to 0 passes pi / 2, which points downwards here, so this is the lower
        // half of the disc with its flat edge at y = -16. cairo_arc would give the upper half.
        cairo_arc_negative(cr, 0, -16, radius, 3.14159265358979323846, 0);
        cairo_close_path(cr);
    };
    // Three slices from the same centre leave a green rind 7 thick (50 to 43) and a pale one 5
    // thick (43 to 38) around the red flesh.
    slice(50);
    canvas.sticker(pal::kLeaves, kLine);
    slice(43);
    canvas.sticker(pal::kCream, 0);
    slice(38);
    canvas.sticker({Rgba::hex(0xffb0b8), Rgba::hex(0xff6f86), Rgba::hex(0xc23a52)}, 0);
    for (const auto& [x, y] : {std::pair{-28.0, -8.0}, {28.0, -8.0}, {-18.0, 10.0}, {18.0, 10.0}}) {
        canvas.ellipse(x, y, 2.5, 4);
        canvas.fill(pal::kInk);
    }
    canvas.face(0, -2, 30);
}

}  // namespace

EasyTheme PicnicTheme::theme() {
    return {"picnic",
            background,
            {{"apple", apple},
             {"banana", banana},
             {"strawberry", strawberry},
             {"pear", pear},
             {"cherries", cherries},
             {"grapes", grapes},
             {"watermelon", watermelon}}};
}

}  // namespace assetgen
