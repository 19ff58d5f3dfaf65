/*
 * Draws the bedroom scene with its bed, and seven bedroom objects as separate pieces. theme
 * returns them as function pointers with names, so the pieces share no state except the canvas
 * they are given. Paired parts are drawn in a loop over -1 and 1, which mirrors their x offsets
 * and turns. Parts that should look attached are painted first and partly covered by the larger
 * shape that follows, so reordering statements changes the picture. Code that moves or turns the
 * canvas restores it before the function returns.
 */
#include "easy/BedroomTheme.h"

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
const Tone kFur{Rgba::hex(0xf2cfa0), Rgba::hex(0xd49a62), Rgba::hex(0x8f5a31)};

}  // namespace

// x is the left edge of the headboard. The headboard reaches 30 below floorY, while the mattress
// ends 40 above it.
void BedroomTheme::bed(Canvas& canvas, double x, double floorY) {
    canvas.roundedRect(x, floorY - 300, 40, 330, 14);
    canvas.sticker(pal::kWood, 5);
    canvas.roundedRect(x + 30, floorY - 150, 420, 110, 30);
    canvas.sticker(pal::kLavender, 5);
    canvas.roundedRect(x + 50, floorY - 190, 120, 60, 28);
    canvas.sticker(pal::kCream, 5);
    // The blanket starts 10 before the pillow's right end and is painted after it, so the pillow
    // seems tucked in.
    canvas.roundedRect(x + 160, floorY - 170, 300, 90, 26);
    canvas.sticker(pal::kPink, 5);
    // Gives four hearts, at 200, 260, 320 and 380; the bound itself is excluded. Their y is the
    // middle of the blanket, which spans floorY - 170 to floorY - 80.
    for (double dx = 200; dx < 440; dx += 60) {
        canvas.heart(x + dx, floorY - 125, 26);
        canvas.fill(pal::kWhite.withAlpha(0.7));
    }
}

namespace {

void background(Canvas& canvas) {
    Scenery::wall(canvas, 470, {Rgba::hex(0xfff0f6), Rgba::hex(0xffdcea), pal::kPink.line},
                  Rgba::hex(0xffffff, 0.45));
    Scenery::window(canvas, 560, 112, 214, 190, Rgba::hex(0x9fd8ff), pal::kLavender);
    Scenery::pictureFrame(canvas, 280, 110, 130, 110, pal::kGold, pal::kRose);
    Scenery::shelf(canvas, 880, 190, 230, pal::kWood);
    // The books are 70 high from y 120, so they stand exactly on the shelf at y 190.
    for (const auto& [x, tone] : {std::pair{900.0, pal::kSky}, {930.0, pal::kMint}, {960.0, pal::kLemon}}) {
        canvas.roundedRect(x, 120, 26, 70, 5);
        canvas.sticker(tone, 4);
    }
    canvas.star(1060, 160, 26, 12);
    canvas.sticker(pal::kGold, 4);
    Scenery::floorBoards(canvas, 470, pal::kWood);
    // The bed comes after the floor because its headboard, from y 260 to 590, crosses the line at
    // y 470 where wall and floor meet.
    BedroomTheme::bed(canvas, 1010, 560);
    Scenery::rug(canvas, Scenery::kCentreX, 590, 280, 80, pal::kSky, pal::kLavender);
    Scenery::twinkles(canvas, 200, 280, 900, 150, 6, 4, pal::kWhite.withAlpha(0.9));
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.4));
}

void teddyBear(Canvas& canvas) {
    // Ears, arms and feet go first, so the body and head cover their inner ends. An ear's centre
    // is 30 from the head's centre, which leaves 7 of its radius of 11 behind the head of radius
    // 26.
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(side * 24, -40, 11);
        canvas.sticker(kFur, kLine);
        canvas.circle(side * 24, -40, 5.5);
        canvas.fill(pal::kPeach.light);
        canvas.ellipse(side * 32, 10, 10, 16);
        canvas.sticker(kFur, kLine);
        canvas.ellipse(side * 20, 40, 14, 11);
        canvas.sticker(kFur, kLine);
        canvas.ellipse(side * 20, 42, 7, 5);
        canvas.fill(pal::kPeach.light);
    }
    canvas.ellipse(0, 18, 26, 26);
    canvas.sticker(kFur, kLine);
    canvas.ellipse(0, 22, 15, 15);
    canvas.fill(pal::kPeach.light);
    // The head ends at y 4 and the body starts at y -8; the overlap of 12 stands in for a neck.
    canvas.circle(0, -22, 26);
    canvas.sticker(kFur, kLine);
    canvas.ellipse(0, -14, 12, 9);
    canvas.sticker(pal::kCream, kLine * 0.6);
    canvas.ellipse(0, -18, 4.5, 3.5);
    canvas.fill(pal::kInk);
    PieceKit::eyes(canvas, 0, -28, 20, 7);
    PieceKit::smile(canvas, 0, -12, 8);
    PieceKit::cheeks(canvas, 0, -16, 36, 4.5);
    // Both halves of the bow point at (0, 2), within that overlap, and the knot is painted over
    // the place where they meet.
    PieceKit::polygon(canvas, {{0, 2}, {-14, -5}, {-14, 9}}, pal::kRose);
    PieceKit::polygon(canvas, {{0, 2}, {14, -5}, {14, 9}}, pal::kRose);
    canvas.circle(0, 2, 4);
    canvas.sticker(pal::kRose, 2);
}

void pillow(Canvas& canvas) {
    // All four sides bow inwards, the long ones by 4.5 in the middle from y -28 to -23.5, so the
    // corners stick out like those of a stuffed pillow.
    canvas.moveTo(-46, -28);
    canvas.curveTo(-20, -22, 20, -22, 46, -28);
    canvas.curveTo(40, -8, 40, 8, 46, 28);
    canvas.curveTo(20, 22, -20, 22, -46, 28);
    canvas.curveTo(-40, 8, -40, -8, -46, -28);
    canvas.closePath();
    canvas.sticker(pal::kLavender, kLine);
    for (const auto& [x, y] : {std::pair{-20.0, -6.0}, {4.0, 8.0}, {24.0, -8.0}, {-6.0, -12.0}}) {
        canvas.star(x, y, 6, 2.8);
        canvas.fill(pal::kWhite.withAlpha(0.85));
    }
    canvas.shine(-24, -14, 10, 5, 0.5);
}

void alarmClock(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        // The leg starts inside the case, about 35.6 from its centre against a radius of 38, so
        // the case hides the upper end.
        canvas.moveTo(side * 22, 30);
        canvas.lineTo(side * 32, 46);
        canvas.stroke(pal::kCoral.line, 5);
        canvas.save();
        canvas.translate(side * 24, -34);
        // The bells turn in opposite directions, each leaning outwards on its side; the restore
        // brings back the upright frame for the next leg.
        canvas.rotate(side * 0.6);
        canvas.ellipse(0, 0, 14, 9);
        canvas.sticker(pal::kGold, kLine);
        canvas.restore();
    }
    canvas.roundedRect(-3, -46, 6, 10, 2);
    canvas.sticker(pal::kGold, 2);
    canvas.circle(0, 2, 38);
    canvas.sticker(pal::kCoral, kLine);
    canvas.circle(0, 2, 29);
    canvas.sticker(pal::kCream, kLine * 0.7);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // The twelve marks are 30 degrees apart, starting at the right. Every third one is larger:
        // right, bottom, left and top.
        canvas.circle(std::cos(a) * 24, 2 + std::sin(a) * 24, i % 3 == 0 ? 2.4 : 1.4);
        canvas.fill(pal::kInk.withAlpha(0.7));
    }
    canvas.moveTo(0, 2);
    canvas.lineTo(0, -16);
    // A jump back to the centre lets one stroke draw both hands. The long one points straight up
    // and the short one about 117 degrees clockwise from it, so the clock shows roughly four.
    canvas.jumpTo(0, 2);
    canvas.lineTo(12, 8);
    canvas.stroke(pal::kInk, 3.5);
    canvas.circle(0, 2, 3);
    canvas.fill(pal::kCoral.line);
    canvas.shine(-16, -14, 7, 5, 0.6);
}

void lamp(Canvas& canvas) {
    // The glow is painted first, so that it shines out from behind the shade instead of veiling
    // it.
    canvas.glow(0, -20, 50, pal::kLemon.base.withAlpha(0.5));
    canvas.ellipse(0, 40, 26, 8);
    canvas.sticker(pal::kMint, kLine);
    canvas.roundedRect(-5, 0, 10, 40, 4);
    canvas.sticker(pal::kMint, kLine * 0.8);
    // The shade's lower edge hides the top of the stand, which begins at y 0.
    canvas.moveTo(-18, -40);
    canvas.lineTo(18, -40);
    canvas.lineTo(34, 4);
    canvas.curveTo(10, 10, -10, 10, -34, 4);
    canvas.closePath();
    canvas.sticker(pal::kPink, kLine);
    // At y -4 the slanted sides are about 31 from the middle, so the trim stops just inside the
    // outline.
    canvas.moveTo(-30, -4);
    canvas.curveTo(-10, 2, 10, 2, 30, -4);
    canvas.stroke(pal::kWhite.withAlpha(0.75), 3);
    for (const double x : {-14.0, 0.0, 14.0}) {
        canvas.circle(x, -18, 3);
        canvas.fill(pal::kWhite.withAlpha(0.8));
    }
}

void slippers(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        // Each slipper has its own frame, turned so that the toes point slightly outwards; without
        // the restore the second would inherit the first one's shift and turn.
        canvas.save();
        canvas.translate(side * 22, 0);
        canvas.rotate(side * 0.12);
        canvas.ellipse(0, 4, 18, 40);
        canvas.sticker(pal::kPink, kLine);
        canvas.ellipse(0, 10, 11, 28);
        canvas.fill(pal::kPink.light);
        // The upper covers the toe end only. Its lower edge curves up towards the toes and leaves
        // the lighter insole open below.
        canvas.moveTo(-18, -6);
        canvas.curveTo(-18, -36, 18, -36, 18, -6);
        canvas.curveTo(10, -14, -10, -14, -18, -6);
        canvas.closePath();
        canvas.sticker(pal::kRose, kLine);
        canvas.circle(0, -22, 8);
        canvas.sticker(pal::kCream, kLine * 0.7);
        canvas.restore();
    }
}

void book(Canvas& canvas) {
    canvas.save();
    canvas.rotate(-0.12);
    // The pages have the size of the cover but lie 4 further right and down, so a cream strip
    // shows along those two edges.
    canvas.roundedRect(-34, -40, 70, 84, 6);
    canvas.sticker(pal::kCream, kLine);
    canvas.roundedRect(-38, -44, 70, 84, 6);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(-38, -44, 12, 84, 4);
    // The spine's colours are the cover's moved a step darker, with the same line colour, so it
    // reads as a fold and not as a separate part.
    canvas.sticker({pal::kSky.base, pal::kSky.line.mix(pal::kSky.base, 0.4), pal::kSky.line}, kLine);
    canvas.roundedRect(-18, -30, 44, 28, 6);
    canvas.sticker(pal::kCream, 2);
    canvas.star(4, -16, 10, 4.5);
    canvas.sticker(pal::kGold, 2);
    canvas.moveTo(-14, 14);
    canvas.lineTo(22, 14);
    canvas.jumpTo(-14, 24);
    canvas.lineTo(14, 24);
    canvas.stroke(pal::kWhite.withAlpha(0.8), 3.5);
    canvas.restore();
}

void rockingHorse(Canvas& canvas) {
    // The rocker, legs and tail precede the body, which then hides the places where they are
    // attached.
    canvas.moveTo(-46, 30);
    canvas.curveTo(-20, 52, 20, 52, 46, 30);
    canvas.tube(pal::kWood, 5, 2.5);
    for (const double x : {-22.0, -12.0, 14.0, 24.0}) {
        canvas.moveTo(x, 6);
        // The factor 1.15 spreads the legs: one that starts at x 24 ends at 27.6. At y 40 the feet
        // meet the rocker, which passes about y 41 there.
        canvas.lineTo(x * 1.15, 40);
        canvas.tube(pal::kCream, 3.5, 1.75);
    }
    canvas.moveTo(30, 0);
    canvas.curveTo(44, 2, 48, 14, 44, 18);
    canvas.stroke(pal::kLavender.line, 4);
    canvas.ellipse(0, 0, 32, 15);
    canvas.sticker(pal::kCream, kLine);
    // The neck widens towards the body and ends at y -6, well inside the body ellipse, whose top
    // is y -15.
    canvas.moveTo(-20, -6);
    canvas.lineTo(-28, -30);
    canvas.curveTo(-30, -44, -14, -48, -6, -40);
    canvas.lineTo(-10, -6);
    canvas.closePath();
    canvas.sticker(pal::kCream, kLine);
    // Only the head is tilted; the parts after the restore are placed in the horse's own
    // coordinates again.
    canvas.save();
    canvas.translate(-30, -36);
    canvas.rotate(0.35);
    canvas.ellipse(0, 0, 17, 11);
    canvas.sticker(pal::kCream, kLine);
    canvas.restore();
    canvas.circle(-43, -30, 2);
    canvas.fill(pal::kInk);
    canvas.moveTo(-12, -46);
    canvas.curveTo(-2, -40, -4, -26, -6, -10);
    canvas.tube(pal::kLavender, 4, 2);
    PieceKit::eyes(canvas, -26, -40, 0, 6);
    // The saddle spans y -16 to -4 and so lies across the top of the back, which is why it has to
    // follow the body.
    canvas.roundedRect(-6, -16, 20, 12, 4);
    canvas.sticker(pal::kRose, kLine * 0.8);
    canvas.moveTo(-30, -42);
    canvas.lineTo(-26, -50);
    canvas.lineTo(-22, -42);
    canvas.stroke(pal::kCream.line, 3);
}

}  // namespace

// Each name stays paired with its function here, so entries can be reordered without touching the
// drawings.
EasyTheme BedroomTheme::theme() {
    return {"bedroom",
            background,
            {{"teddy bear", teddyBear},
             {"pillow", pillow},
             {"alarm clock", alarmClock},
             {"lamp", lamp},
             {"slippers", slippers},
             {"book", book},
             {"rocking horse", rockingHorse}}};
}

}  // namespace assetgen
