/*
 * Paints the dressing room scene and its seven objects as layered shapes on a Canvas. theme()
 * passes the painters on as function pointers, and they share constants but no changing state. The
 * furniture methods measure upwards from a floor line given by the caller, whereas the objects
 * draw around the origin and rely on the caller's scale. Shapes painted later cover earlier ones,
 * and several parts overlap on purpose to hide a seam, so both the order of the calls and the
 * small overlaps matter.
 */
#include "easy/DressingRoomTheme.h"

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
const Tone kWhiteWood{Rgba::hex(0xffffff), Rgba::hex(0xf6eef6), Rgba::hex(0xc2a0c0)};

}  // namespace

// The widths add up to the body's 240: a margin of 16, a door of 100, a gap of 8, a door of 100
// and a margin of 16. Widening a door means moving the other one and the knobs as well.
void DressingRoomTheme::wardrobe(Canvas& canvas, double x, double floorY) {
    canvas.roundedRect(x, floorY - 380, 240, 380, 20);
    canvas.sticker(kWhiteWood, 5);
    canvas.roundedRect(x + 16, floorY - 364, 100, 330, 12);
    canvas.sticker(pal::kPink, 4);
    canvas.roundedRect(x + 124, floorY - 364, 100, 330, 12);
    canvas.sticker(pal::kPink, 4);
    // Both knobs sit 12 inside the edge where their door meets the other: 116 - 104 and 136 - 124.
    for (const double dx : {104.0, 136.0}) {
        canvas.circle(x + dx, floorY - 200, 7);
        canvas.sticker(pal::kGold, 3);
    }
    // The straight underside of this curved top lies exactly on the body's upper edge at floorY -
    // 380, so the two must move together.
    canvas.moveTo(x, floorY - 380);
    canvas.curveTo(x + 60, floorY - 430, x + 180, floorY - 430, x + 240, floorY - 380);
    canvas.closePath();
    canvas.sticker(kWhiteWood, 5);
    canvas.heart(x + 120, floorY - 398, 26);
    canvas.sticker(pal::kRose, 3);
}

// Heights count up from floorY. The mirror's centre is at 330, the table top spans 210 to 180, the
// drawer box 180 to 70, and the legs start at 74 so that they overlap the box by 4 instead of
// leaving a gap.
void DressingRoomTheme::vanity(Canvas& canvas, double x, double floorY) {
    canvas.ellipse(x, floorY - 330, 90, 110);
    canvas.sticker(pal::kGold, 6);
    canvas.ellipse(x, floorY - 330, 74, 94);
    canvas.sticker({Rgba::hex(0xf4fcff), Rgba::hex(0xc6e8ff), pal::kSky.line}, 3);
    canvas.moveTo(x - 40, floorY - 360);
    canvas.lineTo(x - 10, floorY - 390);
    canvas.stroke(pal::kWhite.withAlpha(0.9), 8);
    for (int i = 0; i < 8; ++i) {
        // Eight bulbs need seven steps to cover the half turn from -pi to 0 with one at either
        // end. Negative sines point up, so they follow the upper half of the mirror: i = 0 lands
        // at x - 100 and i = 7 at x + 100, level with its centre. The radii 100 and 120 are 10
        // larger than the frame's.
        const double a = -kPi + i * kPi / 7;
        canvas.circle(x + std::cos(a) * 100, floorY - 330 + std::sin(a) * 120, 9);
        canvas.sticker(pal::kLemon, 3);
    }
    canvas.roundedRect(x - 130, floorY - 210, 260, 30, 10);
    canvas.sticker(kWhiteWood, 5);
    canvas.roundedRect(x - 120, floorY - 180, 240, 110, 10);
    canvas.sticker(kWhiteWood, 5);
    // The drawer front is 100 by 40, and the knob at x - 56, floorY - 148 is its exact middle.
    canvas.roundedRect(x - 106, floorY - 168, 100, 40, 8);
    canvas.stroke(kWhiteWood.line.withAlpha(0.6), 3);
    canvas.circle(x - 56, floorY - 148, 5);
    canvas.sticker(pal::kGold, 2);
    for (const double dx : {-110.0, 100.0}) {
        canvas.roundedRect(x + dx, floorY - 74, 12, 74, 5);
        canvas.sticker(kWhiteWood, 4);
    }
}

namespace {

void background(Canvas& canvas) {
    Scenery::wall(canvas, 480, {Rgba::hex(0xfbeeff), Rgba::hex(0xf0dcff), pal::kLavender.line},
                  Rgba::hex(0xffffff, 0.35));
    for (double y = 40; y < 440; y += 90) {
        for (double x = 75; x < Scenery::kWidth; x += 90) {
            canvas.heart(x, y, 16);
            canvas.fill(pal::kPink.base.withAlpha(0.25));
        }
    }
    Scenery::floorBoards(canvas, 480, {Rgba::hex(0xfff0f4), Rgba::hex(0xf2d6e2), Rgba::hex(0xc49aae)});
    // The furniture stands at 560 and 580, below the wall's end at 480, so that it appears to be
    // inside the room. It has to follow the floor boards, which would otherwise cover its feet.
    // The vanity ends at 460 and the wardrobe begins at 1040, which keeps the middle free for the
    // objects.
    DressingRoomTheme::vanity(canvas, 330, 560);
    DressingRoomTheme::wardrobe(canvas, 1040, 580);
    Scenery::rug(canvas, Scenery::kCentreX, 600, 260, 72, pal::kLavender, pal::kPink);
    Scenery::twinkles(canvas, 200, Scenery::kShownTop, 900, 345, 12, 23, pal::kWhite);
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.45));
}

// The outline runs from the left of the neckline round the right side and back, with mirrored x
// values on the two sides. A change to one side needs the same change on the other.
void dress(Canvas& canvas) {
    canvas.moveTo(-12, -44);
    canvas.curveTo(-8, -36, 8, -36, 12, -44);
    canvas.lineTo(20, -40);
    canvas.lineTo(16, -14);
    canvas.curveTo(30, 4, 44, 28, 46, 40);
    canvas.curveTo(20, 50, -20, 50, -46, 40);
    canvas.curveTo(-44, 28, -30, 4, -16, -14);
    canvas.lineTo(-20, -40);
    canvas.closePath();
    canvas.sticker(pal::kPink, kLine);
    canvas.roundedRect(-18, -18, 36, 8, 4);
    canvas.sticker(pal::kLavender, kLine * 0.7);
    canvas.circle(0, -14, 5);
    canvas.sticker(pal::kLavender, 2);
    for (const auto& [x, y] : {std::pair{-20.0, 20.0}, {0.0, 30.0}, {22.0, 16.0}, {-8.0, 6.0}, {12.0, 2.0}}) {
        canvas.star(x, y, 5, 2.2);
        canvas.fill(pal::kWhite.withAlpha(0.9));
    }
    canvas.moveTo(-46, 40);
    for (int i = 0; i < 6; ++i) {
        // Six scallops share the hem's width of 92, about 15.33 apiece. Each begins where the last
        // one ended, from -46 to 46, so the lace is one unbroken line; 92.0 keeps the division
        // fractional.
        const double x0 = -46 + i * 92.0 / 6;
        canvas.curveTo(x0 + 3, 48, x0 + 12, 48, x0 + 92.0 / 6, 40);
    }
    canvas.stroke(pal::kWhite.withAlpha(0.9), 3);
}

void shoe(Canvas& canvas) {
    canvas.moveTo(-44, -10);
    canvas.curveTo(-48, 6, -42, 20, -36, 22);
    // These three lines form the heel, which narrows to 6 at its tip, from -34 to -28.
    canvas.lineTo(-34, 40);
    canvas.lineTo(-28, 40);
    canvas.lineTo(-26, 22);
    canvas.curveTo(-10, 20, 10, 30, 30, 32);
    canvas.curveTo(48, 32, 50, 18, 40, 12);
    canvas.curveTo(20, 6, 6, -4, -6, -14);
    canvas.curveTo(-20, -20, -38, -22, -44, -10);
    canvas.closePath();
    canvas.sticker(pal::kGlass, kLine);
    canvas.moveTo(-36, -8);
    canvas.curveTo(-20, -10, -8, -2, 4, 10);
    canvas.stroke(pal::kWhite.withAlpha(0.9), 3);
    canvas.heart(14, 14, 14);
    canvas.sticker(pal::kRose, 2);
    canvas.twinkleSticker(30, -8, 14, pal::kLemon.base);
}

void necklace(Canvas& canvas) {
    canvas.moveTo(-34, -36);
    canvas.curveTo(-40, 0, -20, 20, 0, 22);
    canvas.curveTo(20, 20, 40, 0, 34, -36);
    canvas.stroke(pal::kGold.line, 3);
    // Repeats the left half of the cord as a formula, so its numbers must match the control points
    // above. The right half is its mirror image, hence the sign on x. At i = 7, t is 0.5 and the
    // pearls sit at x -26.75 and 26.75, y 5.75. At i = 14, x is 0 and both fall on the same spot,
    // where the pendant is then hung.
    for (int i = 0; i <= 14; ++i) {
        const double t = i / 14.0;
        const double u = 1 - t;
        // Pearls along the cubic above.
        const double x = u * u * u * -34 + 3 * u * u * t * -40 + 3 * u * t * t * -20 + t * t * t * 0;
        const double y = u * u * u * -36 + 3 * u * u * t * 0 + 3 * u * t * t * 20 + t * t * t * 22;
        for (const double side : {-1.0, 1.0}) {
            canvas.circle(side * x, y, 5);
            canvas.sticker(pal::kCream, 1.8);
        }
    }
    canvas.heart(0, 36, 30);
    canvas.sticker(pal::kRose, kLine);
    canvas.shine(-5, 30, 4, 3, 0.8);
}

void handbag(Canvas& canvas) {
    // The handle's ends at y -10 lie just inside the bag, whose top edge is at -12, so the body
    // painted next hides them.
    canvas.moveTo(-20, -10);
    canvas.curveTo(-20, -46, 20, -46, 20, -10);
    canvas.tube(pal::kLavender, 4, 2.5);
    canvas.moveTo(-40, -12);
    canvas.lineTo(40, -12);
    canvas.lineTo(46, 36);
    canvas.curveTo(20, 44, -20, 44, -46, 36);
    canvas.closePath();
    canvas.sticker(pal::kLavender, kLine);
    canvas.moveTo(-40, -12);
    canvas.lineTo(40, -12);
    canvas.lineTo(36, 8);
    canvas.curveTo(10, 14, -10, 14, -36, 8);
    canvas.closePath();
    canvas.sticker(pal::kPink, kLine * 0.8);
    // The flap's lower edge dips to 12.5 in the middle, so a clasp of radius 6 at y 10 straddles
    // it.
    canvas.circle(0, 10, 6);
    canvas.sticker(pal::kGold, 2);
    canvas.heart(-24, 26, 10);
    canvas.fill(pal::kWhite.withAlpha(0.8));
    canvas.heart(24, 26, 10);
    canvas.fill(pal::kWhite.withAlpha(0.8));
}

void perfume(Canvas& canvas) {
    canvas.roundedRect(-6, -40, 12, 10, 3);
    canvas.sticker(pal::kGold, kLine * 0.7);
    canvas.circle(-20, -40, 8);
    canvas.sticker(pal::kRose, kLine * 0.7);
    canvas.moveTo(-14, -38);
    canvas.curveTo(-10, -38, -8, -36, -6, -35);
    canvas.stroke(pal::kInk.withAlpha(0.6), 2);
    canvas.ellipse(0, -50, 10, 10);
    canvas.sticker(pal::kLavender, kLine * 0.8);
    canvas.moveTo(0, -30);
    // The control points at 40 and 44 only pull the side outwards; halfway along, the curve
    // reaches about 31.5.
    canvas.curveTo(40, -30, 44, 40, 0, 42);
    canvas.curveTo(-44, 40, -40, -30, 0, -30);
    canvas.closePath();
    canvas.sticker({Rgba::hex(0xfff0fa), Rgba::hex(0xffc6e6), pal::kPink.line}, kLine);
    canvas.heart(0, 8, 26);
    canvas.sticker(pal::kRose, 2);
    canvas.shine(-16, -10, 5, 10, 0.8);
    canvas.twinkleSticker(24, -40, 12, pal::kLemon.base);
}

void ring(Canvas& canvas) {
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    cairo_arc(cr, 0, 14, 34, 0, 2 * kPi);
    // Starting a new subpath avoids a line from the outer circle to the inner one. The inner
    // circle runs the opposite way, so under cairo's default winding rule the two cancel and the
    // middle stays open, leaving a band 34 - 24 = 10 wide.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 14, 24, 2 * kPi, 0);
    canvas.sticker(pal::kGold, kLine);
    canvas.moveTo(-14, -24);
    canvas.lineTo(14, -24);
    canvas.lineTo(24, -36);
    canvas.lineTo(0, -56);
    canvas.lineTo(-24, -36);
    canvas.closePath();
    canvas.sticker(pal::kSky, kLine);
    canvas.moveTo(-24, -36);
    canvas.lineTo(24, -36);
    canvas.stroke(pal::kSky.line.withAlpha(0.6), 2);
    // The setting spans -26 to -18 and covers the gap between the stone's base at -24 and the
    // band's top at -20.
    canvas.roundedRect(-16, -26, 32, 8, 3);
    canvas.sticker(pal::kGold, kLine * 0.8);
    canvas.twinkleSticker(-26, -50, 12, pal::kWhite);
    canvas.shine(24, 0, 4, 8, 0.7);
}

void lipstick(Canvas& canvas) {
    // Stick, collar and case are painted from top to bottom, and each overlaps the one before by
    // 2: the stick ends at -24 under a collar from -26, which ends at -10 under a case from -12.
    canvas.moveTo(-10, -24);
    canvas.lineTo(-10, -42);
    canvas.curveTo(-10, -52, 10, -54, 10, -48);
    canvas.lineTo(10, -24);
    canvas.closePath();
    canvas.sticker(pal::kRose, kLine);
    canvas.roundedRect(-14, -26, 28, 16, 3);
    canvas.sticker(pal::kGold, kLine);
    canvas.roundedRect(-18, -12, 36, 58, 8);
    canvas.sticker(pal::kLavender, kLine);
    canvas.heart(0, 14, 16);
    canvas.fill(pal::kWhite.withAlpha(0.85));
    canvas.shine(-10, 4, 3, 12, 0.6);
}

}  // namespace

EasyTheme DressingRoomTheme::theme() {
    return {"dressing room",
            background,
            {{"dress", dress},
             {"shoe", shoe},
             {"necklace", necklace},
             {"handbag", handbag},
             {"perfume", perfume},
             {"ring", ring},
             {"lipstick", lipstick}}};
}

}  // namespace assetgen
