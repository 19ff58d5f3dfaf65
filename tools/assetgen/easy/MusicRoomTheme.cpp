/*
 * Paints a curtained stage and five instruments, and returns them from theme() as functions for a
 * caller to run. The background stacks wall, light beams, notes, curtains, valance and floor, so
 * later layers cover the raw edges of earlier ones. Curtain and note are public building blocks:
 * the first is mirrored by a sign, the second scales with one size and also decorates the trumpet
 * and the piano. The instruments are drawn around the origin.
 */
#include "easy/MusicRoomTheme.h"

#include <cmath>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;
const Tone kDarkWood{Rgba::hex(0xc48b6c), Rgba::hex(0x9a5b3e), Rgba::hex(0x6b3a25)};

}  // namespace

void MusicRoomTheme::curtain(Canvas& canvas, double edge, double side) {
    // side must be 1 for a curtain hanging from a left edge and -1 for a right one. Multiplying
    // the x offsets by it mirrors the shape. The curtain is 300 wide at the top, 80 at y = 380 and
    // runs out to nothing at y = 640.
    const double inner = edge + side * 300;
    canvas.moveTo(edge, 0);
    canvas.lineTo(inner, 0);
    canvas.curveTo(inner - side * 40, 200, edge + side * 60, 300, edge + side * 80, 380);
    canvas.curveTo(edge + side * 90, 500, edge + side * 40, 600, edge, 640);
    canvas.closePath();
    canvas.sticker(pal::kVelvet, 5);
    // The three folds start 70 apart and gather to 14 apart at y = 560, following the narrowing
    // cloth.
    for (int i = 1; i < 4; ++i) {
        canvas.moveTo(edge + side * i * 70, 0);
        canvas.curveTo(edge + side * i * 60, 200, edge + side * i * 22, 360, edge + side * i * 14, 560);
        canvas.stroke(pal::kVelvet.line.withAlpha(0.35), 5);
    }
    // The tie is placed by its left edge, so it cannot be mirrored with side alone: it covers edge
    // + 40 to edge + 100, or edge - 100 to edge - 40.
    canvas.roundedRect(side > 0 ? edge + 40 : edge - 100, 370, 60, 20, 10);
    canvas.sticker(pal::kGold, 4);
}

void MusicRoomTheme::note(Canvas& canvas, double x, double y, double size, const Tone& tone) {
    // (x, y) is the centre of the note's head, and the stem rises by size above it. At size 50 the
    // stem is 50 high and 7 thick. The head is painted last to cover the stem's foot.
    canvas.moveTo(x + size * 0.3, y);
    canvas.lineTo(x + size * 0.3, y - size);
    canvas.lineTo(x + size * 0.8, y - size * 0.8);
    canvas.stroke(tone.line, size * 0.14);
    canvas.ellipse(x, y, size * 0.36, size * 0.26);
    canvas.sticker(tone, size * 0.06);
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 520, Rgba::hex(0xfff0f6), Rgba::hex(0xf6dcf0));
    for (const double x : {400.0, 934.0}) {
        // The sign steers both beams towards the middle: the one at 400 lands on 520–680, the one
        // at 934 on 654–814.
        canvas.moveTo(x - 30, 0);
        canvas.lineTo(x + 30, 0);
        canvas.lineTo(x + 200 * (x < 667 ? 1 : -1) + 80, 520);
        canvas.lineTo(x + 200 * (x < 667 ? 1 : -1) - 80, 520);
        canvas.closePath();
        canvas.fill(pal::kLemon.light.withAlpha(0.45));
    }
    for (const auto& [x, y, tone] : {std::tuple{480.0, 220.0, pal::kLavender},
                                     {860.0, 190.0, pal::kSky},
                                     {560.0, 150.0, pal::kMint},
                                     {780.0, 280.0, pal::kRose}})
        MusicRoomTheme::note(canvas, x, y, 50, tone);
    // Curtains follow the beams and notes so that they hang in front, and the valance after them
    // hides their straight top edge.
    MusicRoomTheme::curtain(canvas, 0, 1);
    MusicRoomTheme::curtain(canvas, Scenery::kWidth, -1);
    canvas.roundedRect(-10, -10, Scenery::kWidth + 20, 60, 0);
    canvas.sticker(pal::kVelvet, 5);
    // The swags are 70 wide and share their end points, so they form one chain. They hang from the
    // valance's lower edge at y = 50 and sag to 72.5.
    for (double x = 0; x < Scenery::kWidth; x += 70) {
        canvas.moveTo(x, 50);
        canvas.curveTo(x + 10, 80, x + 60, 80, x + 70, 50);
        canvas.stroke(pal::kGold.base, 6);
    }
    // The floor is painted over the curtains' tails, which reach down to 640. The gold strip from
    // 500 to 526 then hides the line where wall and floor meet.
    Scenery::floorBoards(canvas, 520, pal::kWood);
    canvas.roundedRect(-10, 500, Scenery::kWidth + 20, 26, 6);
    canvas.sticker(pal::kGold, 4);
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.5));
    Scenery::floorShadow(canvas, 580, 170);
}

void guitar(Canvas& canvas) {
    canvas.save();
    // The guitar is drawn upright and the whole of it leans right by 0.5 radians. Parts added to
    // it must stay before the restore.
    canvas.rotate(0.5);
    canvas.roundedRect(-4, -60, 8, 50, 2);
    canvas.sticker(kDarkWood, kLine * 0.8);
    canvas.roundedRect(-7, -70, 14, 14, 4);
    canvas.sticker(kDarkWood, kLine * 0.8);
    // The body starts at y = -16 and covers the lower end of the neck at -10.
    canvas.moveTo(0, -16);
    canvas.curveTo(22, -22, 24, 0, 14, 6);
    canvas.curveTo(30, 14, 30, 44, 0, 44);
    canvas.curveTo(-30, 44, -30, 14, -14, 6);
    canvas.curveTo(-24, 0, -22, -22, 0, -16);
    canvas.closePath();
    canvas.sticker(pal::kCoral, kLine);
    canvas.circle(0, 10, 8);
    canvas.sticker(pal::kCharcoal, kLine * 0.6);
    canvas.roundedRect(-10, 26, 20, 6, 2);
    canvas.sticker(kDarkWood, 2);
    // Strings come last because they cross the neck, the hole and the bridge, where they end at y
    // = 28.
    for (const double x : {-2.5, 0.0, 2.5}) {
        canvas.moveTo(x, -60);
        canvas.lineTo(x, 28);
        canvas.stroke(pal::kWhite.withAlpha(0.8), 0.8);
    }
    canvas.restore();
}

void trumpet(Canvas& canvas) {
    // The loop's open ends lie at y = -4, inside the pipe painted next, which spans -10 to 2.
    canvas.moveTo(-20, -4);
    canvas.curveTo(-20, 18, 18, 18, 18, -4);
    canvas.tube(pal::kGold, 4, 2.5);
    canvas.roundedRect(-44, -10, 72, 12, 5);
    canvas.sticker(pal::kGold, kLine);
    canvas.moveTo(24, -4);
    canvas.lineTo(42, -24);
    canvas.curveTo(48, -8, 48, 0, 42, 16);
    canvas.closePath();
    canvas.sticker(pal::kGold, kLine);
    for (const double x : {-12.0, -2.0, 8.0}) {
        canvas.roundedRect(x - 3, -24, 6, 14, 2);
        canvas.sticker(pal::kGold, 2.5);
        canvas.circle(x, -26, 4);
        canvas.sticker(pal::kCream, 2);
    }
    canvas.roundedRect(-50, -8, 8, 8, 2);
    canvas.sticker(pal::kGold, 2.5);
    MusicRoomTheme::note(canvas, 40, -34, 18, pal::kSky);
}

void drum(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        // The sticks begin at y = -30, and the drumhead painted later reaches up to -32 and hides
        // those ends.
        canvas.moveTo(side * 10, -30);
        canvas.lineTo(side * 36, -52);
        canvas.stroke(pal::kWood.line, 5);
        canvas.circle(side * 37, -53, 5);
        canvas.sticker(pal::kCream, 2);
    }
    canvas.roundedRect(-40, -22, 80, 56, 6);
    canvas.sticker(pal::kSky, kLine);
    canvas.moveTo(-40, -20);
    // Four V shapes of 20 fill the width of 80 and bring the cord to x = 40. The hoops painted
    // below cover its turning points at y = -20 and 30.
    for (int i = 0; i < 4; ++i) {
        canvas.lineTo(-40 + (i + 0.5) * 20, 30);
        canvas.lineTo(-40 + (i + 1) * 20, -20);
    }
    canvas.stroke(pal::kGold.base, 3);
    canvas.ellipse(0, -22, 40, 10);
    canvas.sticker(pal::kCream, kLine);
    for (const double y : {-16.0, 32.0}) {
        canvas.roundedRect(-42, y - 3, 84, 8, 4);
        canvas.sticker(pal::kCoral, 2.5);
    }
}

void maracas(Canvas& canvas) {
    const Tone colours[] = {pal::kLemon, pal::kMint};
    for (int i = 0; i < 2; ++i) {
        canvas.save();
        // Shift and tilt change sign together, so the heads lean apart while the handles nearly
        // meet at the bottom. The shift comes first, so that a maraca turns about its own origin.
        canvas.translate(i == 0 ? -14 : 14, 0);
        canvas.rotate(i == 0 ? -0.35 : 0.35);
        canvas.roundedRect(-4, 4, 8, 40, 4);
        canvas.sticker(pal::kWood, kLine * 0.8);
        canvas.ellipse(0, -18, 18, 24);
        canvas.sticker(colours[i], kLine);
        canvas.moveTo(-16, -18);
        canvas.curveTo(-6, -12, 6, -12, 16, -18);
        canvas.stroke(pal::kCoral.base, 4);
        for (const double x : {-8.0, 0.0, 8.0}) {
            canvas.circle(x, -28, 2.5);
            canvas.fill(pal::kRose.base);
        }
        canvas.restore();
    }
}

void piano(Canvas& canvas) {
    for (const double x : {-38.0, 30.0}) {
        // The legs start at y = 22, and the keyboard painted later reaches to 26 and covers their
        // tops.
        canvas.roundedRect(x, 22, 8, 22, 3);
        canvas.sticker(pal::kLavender, kLine * 0.8);
    }
    canvas.roundedRect(-46, -40, 92, 40, 8);
    canvas.sticker(pal::kLavender, kLine);
    canvas.roundedRect(-40, -32, 80, 16, 4);
    canvas.sticker(pal::kCream, 2);
    MusicRoomTheme::note(canvas, -18, -20, 12, pal::kRose);
    MusicRoomTheme::note(canvas, 14, -22, 12, pal::kSky);
    canvas.roundedRect(-46, 0, 92, 26, 4);
    canvas.sticker({pal::kWhite, pal::kWhite, pal::kLavender.line}, kLine);
    for (int i = 1; i < 8; ++i) {
        // Seven dividers split the width of 92 into eight white keys of 11.5.
        const double x = -46 + i * 11.5;
        canvas.moveTo(x, 2);
        canvas.lineTo(x, 24);
        canvas.stroke(pal::kLavender.line.withAlpha(0.6), 1.5);
        // Skipping 3 and 7 leaves black keys in a group of two and a group of three, as on a real
        // keyboard running from C to C. They are centred on the dividers and cover their upper
        // part.
        if (i != 3 && i != 7) {
            canvas.roundedRect(x - 3, 0, 6, 14, 1.5);
            canvas.fill(pal::kInk);
        }
    }
}

}  // namespace

// The labels are paired here with functions that are private to this source, so this list is how
// callers reach them.
EasyTheme MusicRoomTheme::theme() {
    return {
        "music stage",
        background,
        {{"guitar", guitar}, {"trumpet", trumpet}, {"drum", drum}, {"maracas", maracas}, {"piano", piano}}};
}

}  // namespace assetgen
