/*
 * Draws the bathroom picture: a full-scene background and eight separate pieces, handed out by
 * theme as names paired with drawing functions. The background works in scene coordinates, while
 * each piece is drawn around its own origin with y growing downwards. Shapes are painted back to
 * front, so the order of the statements decides what covers what. The public bubbles and
 * wallMirror take a position, which lets the background and the pieces share them.
 */
#include "easy/BathroomTheme.h"

#include <cmath>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
// Outline width of the main shapes; smaller parts scale it by 0.6 to 0.8 so that their outlines do
// not look too heavy.
constexpr double kLine = PieceKit::kLine;
// A tone lists its colours as light, base and line, from the palest to the darkest.
const Tone kDuckYellow{Rgba::hex(0xfff6b0), Rgba::hex(0xffdf4a), Rgba::hex(0xd1a41e)};
const Tone kPorcelain{Rgba::hex(0xffffff), Rgba::hex(0xeef2fa), Rgba::hex(0x8c9ab8)};

}  // namespace

void BathroomTheme::bubbles(Canvas& canvas, double x, double y, double size) {
    // Offsets and radii are fractions of size, so the group keeps its shape at any scale. With
    // size 60 the main bubble has radius 30, and the second one sits 36 to the right and 30 up
    // with radius 19.2.
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 0.5}, {0.6, -0.5, 0.32}, {-0.5, -0.7, 0.24}}) {
        canvas.circle(x + dx * size, y + dy * size, r * size);
        canvas.sticker(
            {pal::kWhite.withAlpha(0.6), pal::kSky.light.withAlpha(0.4), pal::kSky.line.withAlpha(0.6)}, 3);
        // The highlight moves up and left by 0.35 of the bubble's own radius, so it stays inside
        // bubbles of every size.
        canvas.shine(x + (dx - r * 0.35) * size, y + (dy - r * 0.35) * size, r * size * 0.3, r * size * 0.2,
                     0.9);
    }
}

void BathroomTheme::wallMirror(Canvas& canvas, double x, double y) {
    canvas.roundedRect(x - 100, y - 80, 200, 160, 70);
    canvas.sticker(pal::kPink, 6);
    // The glass is inset by 16 on each side of the 200 by 160 frame, which leaves the pink rim
    // visible.
    canvas.roundedRect(x - 84, y - 64, 168, 128, 56);
    canvas.sticker({Rgba::hex(0xf4fcff), Rgba::hex(0xc6e8ff), pal::kSky.line}, 3);
    canvas.moveTo(x - 50, y - 30);
    canvas.lineTo(x - 20, y - 50);
    // Lifts the pen without ending the path, so the one stroke below draws both glints.
    canvas.jumpTo(x - 56, y);
    canvas.lineTo(x, y - 40);
    canvas.stroke(pal::kWhite.withAlpha(0.9), 8);
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 500, Rgba::hex(0xeefaff), Rgba::hex(0xd8f0ff));
    // The rows start at y 0, 60 and so on up to 480. The last row reaches past 500, where the
    // floor begins, so the floor has to be painted after the wall tiles.
    for (double y = 0; y < 500; y += 60) {
        // Odd rows start at x 30 instead of 0, which staggers the joints by half a tile: y 60
        // gives (60 / 60) % 2 = 1, times 30.
        for (double x = ((static_cast<int>(y) / 60) % 2) * 30.0; x < Scenery::kWidth; x += 60) {
            canvas.roundedRect(x + 3, y + 3, 54, 54, 8);
            canvas.stroke(pal::kSky.base.withAlpha(0.3), 3);
        }
    }
    BathroomTheme::wallMirror(canvas, 400, 180);
    Scenery::shelf(canvas, 880, 240, 240, {Rgba::hex(0xffffff), Rgba::hex(0xe6ecf6), Rgba::hex(0x8c9ab8)});
    // The top is derived from the height, so every bottle stands on the shelf at y 240; the one
    // with height 80 starts at y 160.
    for (const auto& [x, h, tone] :
         {std::tuple{910.0, 60.0, pal::kMint}, {960.0, 80.0, pal::kLavender}, {1010.0, 50.0, pal::kPeach}}) {
        canvas.roundedRect(x, 240 - h, 36, h, 10);
        canvas.sticker(tone, 4);
    }
    Scenery::twinkles(canvas, 1050, 170, 60, 60, 2, 5, pal::kWhite);
    BathroomTheme::bubbles(canvas, 200, 320, 60);
    BathroomTheme::bubbles(canvas, 1180, 380, 70);
    BathroomTheme::bubbles(canvas, 1060, 120, 40);
    Scenery::floorTiles(canvas, 500, {Rgba::hex(0xffffff), Rgba::hex(0xe8eef8), Rgba::hex(0x9aa8c4)});
    Scenery::rug(canvas, Scenery::kCentreX, 600, 250, 70, pal::kMint, pal::kSky);
    // The spotlight goes on last, so it lightens the finished scene, rug included.
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.45));
}

void rubberDuck(Canvas& canvas) {
    // The body outline runs under the belly, up to the breast, back along the top and out to the
    // raised tail tip at (-44, -14).
    canvas.moveTo(-44, 0);
    canvas.curveTo(-50, 16, -40, 40, 0, 40);
    canvas.curveTo(34, 40, 46, 24, 40, 4);
    canvas.curveTo(30, 10, 16, 10, 8, 0);
    canvas.lineTo(-30, 0);
    canvas.lineTo(-44, -14);
    canvas.closePath();
    canvas.sticker(kDuckYellow, kLine);
    // The head reaches down to y 4, past the body's top edge at y 0, so the two join without a
    // neck.
    canvas.circle(14, -18, 22);
    canvas.sticker(kDuckYellow, kLine);
    // The beak starts at x 30, inside the head's right edge at x 36, so no gap shows between them.
    canvas.moveTo(30, -14);
    canvas.curveTo(44, -18, 52, -12, 48, -6);
    canvas.curveTo(44, -2, 36, -4, 30, -6);
    canvas.closePath();
    canvas.sticker(pal::kPeach, kLine * 0.8);
    PieceKit::eyes(canvas, 18, -24, 0, 8);
    PieceKit::cheeks(canvas, 20, -12, 0, 4.5);
    canvas.moveTo(-20, 12);
    canvas.curveTo(-10, 4, 10, 8, 14, 20);
    canvas.curveTo(0, 26, -16, 22, -20, 12);
    canvas.closePath();
    // The wing takes the body's base colour as its light one and a blend towards the line colour
    // as its base. That makes it a step darker than the body, so it stands out.
    canvas.sticker({kDuckYellow.base, kDuckYellow.line.mix(kDuckYellow.base, 0.6), kDuckYellow.line},
                   kLine * 0.7);
}

void soap(Canvas& canvas) {
    canvas.roundedRect(-40, -10, 80, 44, 20);
    canvas.sticker(pal::kPink, kLine);
    canvas.roundedRect(-28, -2, 56, 24, 12);
    canvas.fill(pal::kPink.light);
    canvas.heart(0, 10, 18);
    canvas.sticker(pal::kRose, 2);
    // Both groups float clear of the soap, whose top edge is y -10: the main bubble of the first
    // has radius 11 and ends at y -17.
    BathroomTheme::bubbles(canvas, -16, -28, 22);
    BathroomTheme::bubbles(canvas, 22, -24, 16);
}

void toothbrush(Canvas& canvas) {
    // Each brush is drawn upright in its own moved and turned frame. Restoring before the second
    // brush keeps the two tilts from adding up.
    canvas.save();
    canvas.translate(-6, 0);
    canvas.rotate(-0.25);
    canvas.roundedRect(-4, -50, 8, 70, 4);
    canvas.sticker(pal::kSky, kLine * 0.8);
    canvas.roundedRect(-6, -62, 12, 16, 3);
    canvas.sticker(pal::kCream, kLine * 0.6);
    canvas.restore();
    canvas.save();
    canvas.translate(8, 0);
    canvas.rotate(0.2);
    canvas.roundedRect(-4, -46, 8, 70, 4);
    canvas.sticker(pal::kRose, kLine * 0.8);
    canvas.roundedRect(-6, -58, 12, 16, 3);
    canvas.sticker(pal::kCream, kLine * 0.6);
    canvas.restore();
    // The cup is painted after the brushes, because their handles run down below its rim at y -10
    // and must vanish behind it.
    canvas.moveTo(-26, -10);
    canvas.lineTo(26, -10);
    canvas.lineTo(20, 44);
    canvas.lineTo(-20, 44);
    canvas.closePath();
    canvas.sticker(pal::kMint, kLine);
    canvas.face(0, 16, 34);
}

void towel(Canvas& canvas) {
    canvas.roundedRect(-44, -40, 88, 10, 5);
    canvas.sticker({Rgba::hex(0xf4f6fb), Rgba::hex(0xc9cfdc), Rgba::hex(0x7d869c)}, kLine * 0.8);
    // The cloth begins at y -36, within the rail's span of -40 to -30, so it covers the rail's
    // lower part and seems to hang from it.
    canvas.moveTo(-34, -36);
    canvas.lineTo(34, -36);
    canvas.lineTo(34, 40);
    canvas.curveTo(20, 46, -20, 46, -34, 40);
    canvas.closePath();
    canvas.sticker(pal::kLavender, kLine);
    for (const double y : {18.0, 28.0}) {
        canvas.moveTo(-34, y);
        canvas.curveTo(-20, y + 4, 20, y + 4, 34, y);
        canvas.stroke(pal::kWhite.withAlpha(0.85), 4);
    }
    canvas.star(0, -8, 10, 4.5);
    canvas.fill(pal::kWhite.withAlpha(0.9));
}

void shampoo(Canvas& canvas) {
    canvas.roundedRect(-8, -50, 24, 10, 3);
    canvas.sticker(pal::kLavender, kLine * 0.8);
    canvas.roundedRect(-12, -42, 24, 14, 4);
    canvas.sticker(pal::kLavender, kLine * 0.8);
    // The bottle starts at y -30 and covers the last 2 units of the neck, which ends at y -28.
    canvas.roundedRect(-28, -30, 56, 76, 16);
    canvas.sticker(pal::kMint, kLine);
    canvas.roundedRect(-20, -8, 40, 34, 8);
    canvas.sticker(pal::kCream, 2);
    canvas.face(0, 6, 30);
    canvas.shine(-18, -14, 4, 10, 0.7);
}

void sponge(Canvas& canvas) {
    canvas.roundedRect(-42, -24, 84, 50, 14);
    canvas.sticker(kDuckYellow, kLine);
    // The holes keep to the edges, away from the face in the middle, and inside the body: the
    // largest, at (24, -12) with radius 6, ends at y -18 below the top edge at -24.
    for (const auto& [x, y, r] : {std::tuple{-26.0, -10.0, 5.0},
                                  {-8.0, 12.0, 4.0},
                                  {24.0, -12.0, 6.0},
                                  {28.0, 12.0, 3.5},
                                  {-28.0, 14.0, 3.5},
                                  {6.0, -16.0, 3.0}}) {
        canvas.circle(x, y, r);
        canvas.fill(kDuckYellow.line.withAlpha(0.4));
    }
    canvas.face(0, 0, 34);
    BathroomTheme::bubbles(canvas, 30, -34, 18);
}

void bathtub(Canvas& canvas) {
    // Feet, tap and foam come before the tub, so that the tub's front hides their inner ends.
    for (const double x : {-30.0, 30.0}) {
        canvas.roundedRect(x - 6, 30, 12, 14, 4);
        canvas.sticker(pal::kGold, kLine * 0.8);
    }
    canvas.moveTo(40, -10);
    canvas.lineTo(40, -30);
    canvas.curveTo(40, -40, 28, -40, 28, -30);
    canvas.stroke(kPorcelain.line, 5);
    // Each foam ball dips below the rim's top at y -8, so only its upper part shows; the first one
    // spans y -20 to 4.
    for (const auto& [x, y, r] : {std::tuple{-24.0, -8.0, 12.0}, {-6.0, -14.0, 14.0}, {14.0, -10.0, 12.0}}) {
        canvas.circle(x, y, r);
        canvas.sticker({pal::kWhite, pal::kSky.light, pal::kSky.line}, 2.5);
    }
    canvas.moveTo(-46, -4);
    canvas.lineTo(46, -4);
    canvas.curveTo(46, 30, 30, 36, 0, 36);
    canvas.curveTo(-30, 36, -46, 30, -46, -4);
    canvas.closePath();
    canvas.sticker(kPorcelain, kLine);
    // The rim is 2 units wider than the tub on each side and covers the tub's straight upper edge.
    canvas.roundedRect(-48, -8, 96, 10, 5);
    canvas.sticker(kPorcelain, kLine);
    canvas.heart(0, 16, 16);
    canvas.sticker(pal::kPink, 2);
}

void hairdryer(Canvas& canvas) {
    canvas.save();
    canvas.translate(-6, 12);
    canvas.rotate(0.2);
    canvas.roundedRect(-8, -4, 18, 42, 8);
    canvas.sticker(pal::kLavender, kLine);
    canvas.restore();
    // The nozzle starts at x 10 and the round body painted next reaches x 14, which hides the
    // seam.
    canvas.roundedRect(10, -30, 34, 28, 6);
    canvas.sticker(pal::kRose, kLine);
    canvas.circle(-12, -16, 26);
    canvas.sticker(pal::kRose, kLine);
    canvas.circle(-12, -16, 14);
    canvas.sticker(pal::kPink, kLine * 0.7);
    canvas.circle(-12, -16, 5);
    canvas.fill(pal::kRose.line);
    // The air streams start at x 48, just beyond the nozzle's end at x 44, and keep within its
    // height.
    for (const double y : {-26.0, -16.0, -6.0}) {
        canvas.moveTo(48, y);
        canvas.curveTo(52, y - 4, 54, y + 4, 58, y);
        canvas.stroke(pal::kSky.base, 3);
    }
}

}  // namespace

// The drawing functions are local to this file, so this table is the only way to reach them; a new
// piece needs an entry here. Nothing is drawn by the call itself.
EasyTheme BathroomTheme::theme() {
    return {"bathroom",
            background,
            {{"rubber duck", rubberDuck},
             {"soap", soap},
             {"toothbrush", toothbrush},
             {"towel", towel},
             {"shampoo", shampoo},
             {"sponge", sponge},
             {"bathtub", bathtub},
             {"hairdryer", hairdryer}}};
}

}  // namespace assetgen
