/*
 * Draws a birthday party: a table in a decorated room, and three small pieces to go with it.
 * theme() hands out the backdrop and the pieces as functions, so nothing is painted until they are
 * called with a Canvas. The backdrop works in picture coordinates, while the pieces are drawn
 * around (0, 0) in the piece box. Both paint back to front, so the order of the calls decides what
 * covers what.
 */
#include "easy/PartyTheme.h"

#include <cmath>
#include <tuple>

#include "Clipart.h"
#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;

}  // namespace

// The middle balloon comes last so that it overlaps the other two. A bunch at (300, 300) puts them
// at (250, 310), (350, 320) and (300, 270).
void PartyTheme::balloonBunch(Canvas& canvas, double x, double y) {
    Clipart::balloon(canvas, x - 50, y + 10, 150, pal::kSky);
    Clipart::balloon(canvas, x + 50, y + 20, 150, pal::kLemon);
    Clipart::balloon(canvas, x, y - 30, 160, pal::kPink);
}

namespace {

void background(Canvas& canvas) {
    Scenery::wall(canvas, 480, {Rgba::hex(0xf4ecff), Rgba::hex(0xe6d8ff), pal::kLavender.line},
                  Rgba::hex(0xffffff, 0.4));
    // The two strings leave a gap from 640 to 694. Nine flags share four tones, so this string
    // starts and ends in rose and the next one in mint.
    Scenery::bunting(canvas, 0, 640, Scenery::kShownTop + 10, 56,
                     {pal::kRose, pal::kGold, pal::kSky, pal::kMint});
    Scenery::bunting(canvas, 694, Scenery::kWidth, Scenery::kShownTop + 10, 56,
                     {pal::kMint, pal::kSky, pal::kGold, pal::kRose});
    PartyTheme::balloonBunch(canvas, 300, 300);
    PartyTheme::balloonBunch(canvas, 1110, 290);
    Scenery::twinkles(canvas, 150, 120, 1050, 300, 12, 11, pal::kGold.base.withAlpha(0.8));
    Scenery::floorBoards(canvas, 480, pal::kWood);
    // A round table with a party cloth, the piece stands on it.
    canvas.moveTo(367, 560);
    canvas.curveTo(380, 660, 954, 660, 967, 560);
    canvas.lineTo(967, 600);
    // Ten scallops of 60 run right to left along the hem. The last goes from x = 427 to 367,
    // straight below the left edge, so the outline can close with an upright line.
    for (int i = 0; i < 10; ++i) {
        const double x0 = 967 - i * 60, x1 = x0 - 60;
        canvas.curveTo(x0 - 10, 660, x1 + 10, 660, x1, 640);
    }
    canvas.lineTo(367, 560);
    canvas.closePath();
    canvas.sticker(pal::kPink, 5);
    canvas.ellipse(Scenery::kCentreX, 560, 300, 70);
    canvas.sticker(pal::kPink, 5);
    for (double x = 420; x < 940; x += 70) {
        canvas.circle(x, 632, 8);
        canvas.fill(pal::kWhite.withAlpha(0.8));
    }
    // Just the first entry names std::tuple; the list takes its element type from it and converts
    // the other braces to match.
    for (const auto& [x, y, tone] : {std::tuple{250.0, 680.0, pal::kSky},
                                     {1080.0, 700.0, pal::kGold},
                                     {180.0, 560.0, pal::kMint},
                                     {1200.0, 600.0, pal::kRose}}) {
        canvas.save();
        // Moving before turning spins the strip about its own middle; the other way round, the
        // turn would also swing its position.
        canvas.translate(x, y);
        canvas.rotate(0.6);
        canvas.roundedRect(-12, -5, 24, 10, 3);
        canvas.fill(tone.base);
        canvas.restore();
    }
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.45));
}

// Candles go first and end at y = -30, where the top tier begins. The plate precedes the lower
// tier, which therefore stands in front of it, and the upper tier overlaps the lower by 2.
void birthdayCake(Canvas& canvas) {
    for (const double x : {-16.0, 0.0, 16.0}) {
        canvas.roundedRect(x - 3, -46, 6, 16, 2);
        canvas.sticker(pal::kSky, 2);
        canvas.moveTo(x, -58);
        canvas.curveTo(x + 5, -52, x + 4, -47, x, -47);
        canvas.curveTo(x - 4, -47, x - 5, -52, x, -58);
        canvas.closePath();
        canvas.sticker(pal::kFlame, 1.5);
    }
    canvas.ellipse(0, 40, 48, 9);
    canvas.sticker(pal::kCream, kLine);
    canvas.roundedRect(-40, 0, 80, 38, 8);
    canvas.sticker(pal::kPink, kLine);
    canvas.roundedRect(-28, -30, 56, 32, 8);
    canvas.sticker(pal::kLavender, kLine);
    for (const auto& [x0, x1, y] : {std::tuple{-40.0, 40.0, 4.0}, {-28.0, 28.0, -26.0}}) {
        canvas.moveTo(x0, y);
        // Six drips share the tier's width: 80 / 6 is about 13.3 below and 56 / 6 about 9.3 above.
        // Control points 10 lower make a drip hang 7.5, and the top edge at y - 4 meets the tier's
        // own top, 0 or -30.
        const double step = (x1 - x0) / 6;
        for (int i = 0; i < 6; ++i)
            canvas.curveTo(x0 + i * step, y + 10, x0 + (i + 1) * step, y + 10, x0 + (i + 1) * step, y);
        canvas.lineTo(x1, y - 4);
        canvas.lineTo(x0, y - 4);
        canvas.closePath();
        canvas.sticker({pal::kWhite, pal::kCream.base, pal::kCream.line}, 2);
    }
    for (const auto& [x, y, tone] : {std::tuple{-24.0, 24.0, pal::kCoral},
                                     {0.0, 28.0, pal::kSky},
                                     {24.0, 24.0, pal::kMint},
                                     {-12.0, -10.0, pal::kGold},
                                     {12.0, -10.0, pal::kCoral}}) {
        canvas.circle(x, y, 3.5);
        canvas.fill(tone.base);
    }
}

// The lid overlaps the box by 4, and the ribbon is as tall as both together, from -24 to 44. The
// knot is painted after the mirrored bow loops to hide where they meet.
void present(Canvas& canvas) {
    canvas.roundedRect(-38, -10, 76, 54, 6);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(-44, -24, 88, 18, 6);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(-8, -24, 16, 68, 3);
    canvas.sticker(pal::kRose, kLine * 0.8);
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(0, -24);
        canvas.curveTo(side * 10, -50, side * 34, -46, side * 28, -30);
        canvas.curveTo(side * 22, -22, side * 8, -22, 0, -24);
        canvas.closePath();
        canvas.sticker(pal::kRose, kLine);
    }
    canvas.circle(0, -25, 6);
    canvas.sticker(pal::kRose, kLine * 0.8);
    for (const auto& [x, y] : {std::pair{-24.0, 8.0}, {24.0, 26.0}, {-22.0, 32.0}, {22.0, 4.0}}) {
        canvas.star(x, y, 6, 2.8);
        canvas.fill(pal::kWhite.withAlpha(0.9));
    }
}

void partyHat(Canvas& canvas) {
    canvas.moveTo(0, -44);
    canvas.lineTo(34, 36);
    canvas.curveTo(14, 46, -14, 46, -34, 36);
    canvas.closePath();
    canvas.sticker(pal::kMint, kLine);
    for (const auto& [x, y, tone] : {std::tuple{-4.0, -14.0, pal::kRose},
                                     {10.0, 6.0, pal::kGold},
                                     {-12.0, 20.0, pal::kSky},
                                     {12.0, 28.0, pal::kRose}}) {
        canvas.circle(x, y, 5);
        canvas.sticker(tone, 1.5);
    }
    canvas.moveTo(-36, 36);
    canvas.curveTo(-14, 48, 14, 48, 36, 36);
    canvas.tube(pal::kLavender, 6, 3);
    // Six balls at 60 degree steps, 7 from (0, -48), form the pompom. Painted last, they cover the
    // tip of the hat at (0, -44).
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159265358979323846 / 3;
        canvas.circle(std::cos(a) * 7, -48 + std::sin(a) * 7, 6);
        canvas.sticker(pal::kGold, 1.5);
    }
}

}  // namespace

EasyTheme PartyTheme::theme() {
    return {"birthday party",
            background,
            {{"birthday cake", birthdayCake}, {"present", present}, {"party hat", partyHat}}};
}

}  // namespace assetgen
