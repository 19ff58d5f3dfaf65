/*
 * Paints the castle hall scene and the six objects that belong in it, as layered shapes on a
 * Canvas. theme() hands out plain function pointers, so no state passes between the painters
 * beyond the canvas itself. The background works in picture coordinates, while the objects draw
 * around the origin and leave position and scale to the caller. Within a painter the order of the
 * calls is the depth order: a later shape covers an earlier one, so moving a block changes what is
 * hidden. A path is built first and then used up by the sticker, stroke or fill that follows it.
 */
#include "easy/CastleTheme.h"

#include <cmath>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;
// The stone's line colour also edges the windows and their glazing bars, so a change here reaches
// the wall joints and the windows together.
const Tone kStone{Rgba::hex(0xeee6fa), Rgba::hex(0xd5c8ec), Rgba::hex(0xa391c4)};
const Tone kWood{Rgba::hex(0xe0a878), Rgba::hex(0xb87548), Rgba::hex(0x7a4525)};

}  // namespace

// The top is a half circle of radius width / 2, so the straight sides begin that far below y and
// height has to be at least width / 2. With y 90, width 150 and height 260, the sides run from 350
// up to 165 and the crown touches 90.
void CastleTheme::archWindow(Canvas& canvas, double x, double y, double width, double height) {
    cairo_t* cr = canvas.cairo();
    canvas.moveTo(x, y + height);
    canvas.lineTo(x, y + width / 2);
    // cairo_arc runs towards growing angles and adds full turns to the end angle until it exceeds
    // the start. From pi to 0 it therefore goes by 3/2 pi, which is up when y points down, and
    // ends at the right side.
    cairo_arc(cr, x + width / 2, y + width / 2, width / 2, 3.14159265358979323846, 0);
    canvas.lineTo(x + width, y + height);
    canvas.closePath();
    canvas.sticker({Rgba::hex(0xd8f0ff), Rgba::hex(0x9fd2ff), kStone.line}, 8);
    canvas.moveTo(x + width / 2, y);
    canvas.lineTo(x + width / 2, y + height);
    // jumpTo lifts the pen, so a single stroke paints both bars without a line joining them.
    canvas.jumpTo(x, y + height * 0.55);
    canvas.lineTo(x + width, y + height * 0.55);
    canvas.stroke(kStone.line, 6);
    canvas.twinkleSticker(x + width * 0.3, y + height * 0.3, 26, pal::kWhite);
}

// The rod reaches from y - 8 to y + 6 and is painted first, so the cloth, starting at y, hangs
// over its lower part. The cloth's corners end at y + 220 and its notch at y + 180.
void CastleTheme::banner(Canvas& canvas, double x, double y, const Tone& tone) {
    canvas.roundedRect(x - 60, y - 8, 120, 14, 7);
    canvas.sticker(pal::kGold, 4);
    canvas.moveTo(x - 46, y);
    canvas.lineTo(x + 46, y);
    canvas.lineTo(x + 46, y + 220);
    canvas.lineTo(x, y + 180);
    canvas.lineTo(x - 46, y + 220);
    canvas.closePath();
    canvas.sticker(tone, 5);
    canvas.heart(x, y + 90, 50);
    canvas.sticker(pal::kGold, 4);
}

namespace {

// (x, y) is the middle of the holder's rim: the holder tapers down to y + 50 and the flame rises
// to y - 50. The glow comes first to stay behind both.
void torch(Canvas& canvas, double x, double y) {
    canvas.glow(x, y - 30, 80, pal::kGold.light.withAlpha(0.7));
    canvas.moveTo(x - 16, y);
    canvas.lineTo(x + 16, y);
    canvas.lineTo(x + 6, y + 50);
    canvas.lineTo(x - 6, y + 50);
    canvas.closePath();
    canvas.sticker(pal::kGold, 4);
    canvas.moveTo(x, y - 50);
    canvas.curveTo(x + 24, y - 20, x + 18, y, x, y);
    canvas.curveTo(x - 18, y, x - 24, y - 20, x, y - 50);
    canvas.closePath();
    canvas.sticker(pal::kFlame, 3);
}

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 520, kStone.light, kStone.base);
    for (int row = 0; row < 9; ++row) {
        const double y = row * 60.0;
        // Odd rows start at -60, half a block to the left, so that the joints are staggered and no
        // gap opens at the left edge. Blocks of 114 by 54 in cells of 120 by 60 leave 6 between
        // neighbours.
        for (double x = (row % 2) * -60.0; x < Scenery::kWidth; x += 120) {
            canvas.roundedRect(x + 3, y + 3, 114, 54, 10);
            canvas.stroke(kStone.line.withAlpha(0.25), 3);
        }
    }
    // Windows, banners and torches are placed in mirrored pairs across the 1334 wide picture. The
    // left window ends at 230 + 150 = 380, so the right one starts at 1334 - 380 = 954; move one
    // and its partner must follow.
    CastleTheme::archWindow(canvas, 230, 90, 150, 260);
    CastleTheme::archWindow(canvas, 954, 90, 150, 260);
    CastleTheme::banner(canvas, 500, 86, pal::kLavender);
    CastleTheme::banner(canvas, 834, 86, pal::kSky);
    torch(canvas, 417, 256);
    torch(canvas, 917, 256);
    Scenery::floorTiles(canvas, 500, {Rgba::hex(0xfff4e0), Rgba::hex(0xf2ddc0), Rgba::hex(0xc9a883)});
    // The red carpet runs from the front edge up to the middle.
    canvas.moveTo(530, 750);
    // The carpet narrows from 274 at the front to 134 at the back, which makes it recede. The gold
    // trim below follows the same slant, 18 inside the edge in front and 12 at the back.
    canvas.lineTo(600, 500);
    canvas.lineTo(734, 500);
    canvas.lineTo(804, 750);
    canvas.closePath();
    canvas.sticker(pal::kVelvet, 0);
    canvas.moveTo(548, 750);
    canvas.lineTo(612, 510);
    canvas.jumpTo(786, 750);
    canvas.lineTo(722, 510);
    canvas.stroke(pal::kGold.base, 6);
    Scenery::rug(canvas, Scenery::kCentreX, 560, 230, 56, pal::kVelvet, pal::kGold);
    Scenery::twinkles(canvas, 180, 90, 980, 260, 10, 2, pal::kWhite.withAlpha(0.8));
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.5));
}

void throne(Canvas& canvas) {
    // The values are left edges, not centres: with a width of 8 the feet cover -30 to -22 and 22
    // to 30. The seat is painted later and hides their tops.
    for (const double x : {-30.0, 22.0}) {
        canvas.roundedRect(x, 30, 8, 20, 3);
        canvas.sticker(pal::kGold, kLine);
    }
    canvas.moveTo(-30, 10);
    canvas.lineTo(-30, -30);
    canvas.curveTo(-30, -48, -14, -50, -10, -40);
    canvas.curveTo(-6, -54, 6, -54, 10, -40);
    canvas.curveTo(14, -50, 30, -48, 30, -30);
    canvas.lineTo(30, 10);
    canvas.closePath();
    canvas.sticker(pal::kGold, kLine);
    canvas.roundedRect(-22, -32, 44, 44, 12);
    canvas.sticker(pal::kVelvet, kLine * 0.8);
    canvas.heart(0, -12, 18);
    canvas.sticker(pal::kGold, 2);
    canvas.roundedRect(-40, 8, 80, 24, 10);
    canvas.sticker(pal::kGold, kLine);
    canvas.roundedRect(-34, 4, 68, 14, 7);
    canvas.sticker(pal::kVelvet, kLine * 0.8);
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(side * 40, 6, 7);
        canvas.sticker(pal::kGold, kLine * 0.8);
    }
    // The middle curve of the backrest peaks at 0.25 * -40 + 0.75 * -54 = -50.5, so the jewel sits
    // right on the crest.
    canvas.circle(0, -50, 6);
    canvas.sticker(pal::kSky, 2.5);
}

void crown(Canvas& canvas) {
    // A queen's crown: velvet cap under gold arches, unlike the little party crown of the ball game.
    canvas.ellipse(0, -2, 30, 27);
    canvas.sticker(pal::kVelvet, kLine);
    // The factors spread the arches at the foot and bring them together at (0, -34): 22 starts at
    // 33, and 0 gives a straight upright. The orb hides the meeting point and the band, painted
    // later, hides the feet at y 22.
    for (const double x : {-22.0, 0.0, 22.0}) {
        canvas.moveTo(x * 1.5, 22);
        canvas.curveTo(x * 1.4, -20, x * 0.5, -34, 0, -34);
        canvas.tube(pal::kGold, 4.5, 2.25);
    }
    canvas.circle(0, -38, 7);
    canvas.sticker(pal::kGold, kLine * 0.8);
    canvas.star(0, -46, 9, 4);
    canvas.sticker(pal::kGold, 2);
    canvas.roundedRect(-42, 16, 84, 22, 9);
    canvas.sticker(pal::kGold, kLine);
    // The first entry has to name std::pair, because the element type of the list is deduced from
    // it; the bare braces after it are then converted.
    for (const auto& [x, tone] : {std::pair{-26.0, pal::kSky}, {0.0, pal::kRose}, {26.0, pal::kMint}}) {
        canvas.ellipse(x, 27, 7, 6);
        canvas.sticker(tone, 2);
    }
    canvas.shine(-24, -10, 6, 10, 0.6);
}

void candle(Canvas& canvas) {
    canvas.glow(0, -34, 30, pal::kGold.light.withAlpha(0.9));
    // A stroke has no outline of its own, so the handle is drawn twice: 7 wide in the dark colour,
    // then 3 wide in gold, which leaves 2 of edge on either side.
    canvas.ellipse(36, 32, 9, 8);
    canvas.stroke(pal::kGold.line, 7);
    canvas.ellipse(36, 32, 9, 8);
    canvas.stroke(pal::kGold.base, 3);
    canvas.ellipse(0, 38, 34, 10);
    canvas.sticker(pal::kGold, kLine);
    canvas.moveTo(-8, 36);
    canvas.lineTo(-5, 14);
    canvas.lineTo(5, 14);
    canvas.lineTo(8, 36);
    canvas.closePath();
    canvas.sticker(pal::kGold, kLine);
    canvas.ellipse(0, 14, 20, 6);
    canvas.sticker(pal::kGold, kLine);
    canvas.roundedRect(-12, -20, 24, 34, 5);
    canvas.sticker(pal::kCream, kLine);
    canvas.moveTo(-12, -14);
    canvas.curveTo(-8, -8, -4, -16, 0, -10);
    canvas.stroke(pal::kCream.line.withAlpha(0.5), 2);
    canvas.moveTo(0, -20);
    canvas.lineTo(0, -26);
    canvas.stroke(pal::kInk, 2.5);
    canvas.moveTo(0, -48);
    canvas.curveTo(12, -36, 10, -24, 0, -24);
    canvas.curveTo(-10, -24, -12, -36, 0, -48);
    canvas.closePath();
    canvas.sticker(pal::kFlame, 2.5);
}

void shield(Canvas& canvas) {
    canvas.moveTo(-36, -40);
    canvas.lineTo(36, -40);
    canvas.curveTo(38, 0, 26, 30, 0, 46);
    canvas.curveTo(-26, 30, -38, 0, -36, -40);
    canvas.closePath();
    canvas.sticker(pal::kGold, kLine * 1.4);
    // The two halves are smaller than the gold shape beneath, leaving a rim of about 8 at the
    // sides, 7 at the top and 9 at the point. They share the edge x = 0, so both must change
    // together.
    canvas.moveTo(-28, -33);
    canvas.lineTo(0, -33);
    canvas.lineTo(0, 37);
    canvas.curveTo(-20, 24, -30, 0, -28, -33);
    canvas.closePath();
    canvas.sticker(pal::kSky, 0);
    canvas.moveTo(28, -33);
    canvas.lineTo(0, -33);
    canvas.lineTo(0, 37);
    canvas.curveTo(20, 24, 30, 0, 28, -33);
    canvas.closePath();
    canvas.sticker(pal::kPink, 0);
    canvas.star(0, -2, 20, 9);
    canvas.sticker(pal::kGold, kLine * 0.8);
    canvas.shine(-16, -22, 6, 9, 0.6);
}

void mirror(Canvas& canvas) {
    canvas.roundedRect(-6, 30, 12, 14, 3);
    canvas.sticker(pal::kGold, kLine);
    canvas.ellipse(0, 46, 22, 6);
    canvas.sticker(pal::kGold, kLine);
    // Frame and glass share the centre (0, -10), and their radii differ by 8 in both directions,
    // which keeps the rim even. The frame reaches down to 32 and so overlaps the handle that
    // begins at 30.
    canvas.ellipse(0, -10, 32, 42);
    canvas.sticker(pal::kGold, kLine);
    canvas.ellipse(0, -10, 24, 34);
    canvas.sticker({Rgba::hex(0xf2fbff), Rgba::hex(0xb9e2ff), pal::kSky.line}, kLine * 0.7);
    canvas.moveTo(-14, -28);
    canvas.lineTo(-4, -38);
    canvas.jumpTo(-16, -14);
    canvas.lineTo(4, -34);
    canvas.stroke(pal::kWhite.withAlpha(0.9), 4);
    canvas.face(2, -2, 26);
    canvas.heart(0, -52, 14);
    canvas.sticker(pal::kRose, 2);
}

void treasureChest(Canvas& canvas) {
    // The coins come before the lid, whose curve peaks at about -28.5, so the lower ones look
    // tucked in behind it.
    for (const auto& [x, y] : {std::pair{-16.0, -30.0}, {0.0, -34.0}, {14.0, -29.0}, {-6.0, -38.0}}) {
        canvas.ellipse(x, y, 9, 5);
        canvas.sticker(pal::kGold, 2.5);
    }
    canvas.moveTo(-42, -12);
    canvas.curveTo(-42, -34, 42, -34, 42, -12);
    canvas.lineTo(42, -4);
    canvas.lineTo(-42, -4);
    canvas.closePath();
    canvas.sticker(kWood, kLine);
    canvas.roundedRect(-42, -4, 84, 46, 6);
    canvas.sticker(kWood, kLine);
    for (const double x : {-28.0, 20.0}) {
        canvas.roundedRect(x, -26, 8, 68, 2);
        canvas.sticker(pal::kGold, 2.5);
    }
    canvas.roundedRect(-10, -10, 20, 22, 5);
    canvas.sticker(pal::kGold, kLine * 0.8);
    canvas.heart(0, 1, 10);
    canvas.fill(kWood.line);
    canvas.shine(-30, 10, 5, 10, 0.4);
}

}  // namespace

// The order of the objects matters: EasyThemes::pieces() numbers them by position, so the throne
// is "BG2_1" and the treasure chest "BG2_6".
EasyTheme CastleTheme::theme() {
    return {"castle hall",
            background,
            {{"throne", throne},
             {"crown", crown},
             {"candle", candle},
             {"shield", shield},
             {"mirror", mirror},
             {"treasure chest", treasureChest}}};
}

}  // namespace assetgen
