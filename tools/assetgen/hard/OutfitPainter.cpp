/*
 * Paints the clothes and props of the dolls, one function per kind of piece. A table maps the kind
 * to its function, and draw() looks it up, calls it and then adds hands where the piece needs them
 * on top. These drawings use the doll's own coordinates, with her centre line at kMid and y
 * growing downward, and held things start from the position of her hand. drawAway() instead paints
 * the different look some pieces have while they wait, centred on the canvas it is given. What is
 * painted later covers what came before, so the order of calls inside a function matters.
 */
#include "hard/OutfitPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "Clipart.h"
#include "Palette.h"

namespace assetgen {
namespace {

using F = DollFigure;
using Path = std::function<void()>;

constexpr double kPi = std::numbers::pi;
// Shapes are written as offsets from this centre line, which lets a loop over side -1 and 1 draw
// both halves of a pair from one set of numbers.
constexpr double kMid = F::kMidX;
constexpr double kLine = F::kLine;

// The anchor of a held thing: the position of the hand on the canvas and the sign that turns
// "outward" into left or right. Multiplying horizontal offsets by the side lets one drawing serve
// both hands.
struct Hand {
    double x;
    double y;
    double side;
};

// The position depends on the pose, so a prop follows the hand when the doll stands differently.
Hand handOf(const DollPiece& piece, const DollFigureLook& look) {
    return {F::handX(look.pose, piece.side), F::handY(look.pose), piece.side};
}

// One repeat of a print, centred on the given point. The shapes are small enough to stay apart on
// the 28-unit grid that cloth() lays: a flower reaches 8.1 from its centre.
void motif(Canvas& canvas, Print print, double x, double y, const Tone& accent) {
    switch (print) {
        case Print::Plain:
            break;
        case Print::Dots:
            canvas.circle(x, y, 5);
            canvas.fill(accent.light.withAlpha(0.95));
            break;
        case Print::Stars:
            canvas.star(x, y, 8, 3.6);
            canvas.fill(accent.base);
            break;
        case Print::Hearts:
            canvas.heart(x, y, 13);
            canvas.fill(accent.base);
            break;
        case Print::Flowers:
            // Five petals, 72 degrees apart, on a circle of 4.5. The second one lies about 1.4 to
            // the right and 4.3 below the centre. The yellow middle comes after the loop so it
            // covers the petals' inner ends.
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * kPi / 5;
                canvas.circle(x + std::cos(a) * 4.5, y + std::sin(a) * 4.5, 3.6);
                canvas.fill(accent.light);
            }
            canvas.circle(x, y, 2.6);
            canvas.fill(palette::kLemon.base);
            break;
    }
}

// A piece of cloth: the path filled with its soft gradient, the print over it inside the path, a
// shine, then the outline on top so the print never crosses it.
void cloth(Canvas& canvas, const Path& path, const Tone& tone, Print print, const Tone& accent) {
    // The path function runs again for each step that needs the outline, so it must build the same
    // shape every time and do nothing else.
    path();
    double x0, y0, x1, y1;
    // The extents are those of the current path, so they have to be read before painting uses it
    // up. The print grid is measured from this box, which makes the pattern move along with the
    // cloth.
    cairo_fill_extents(canvas.cairo(), &x0, &y0, &x1, &y1);
    // Line width 0 leaves the outline out here; it is stroked at the end, over the print.
    canvas.sticker(tone, 0);
    if (print != Print::Plain) {
        // A clip can only shrink until the saved state comes back. Without the save and restore,
        // whatever is painted after this cloth would be cut to its shape.
        canvas.save();
        path();
        cairo_clip(canvas.cairo());
        int row = 0;
        // Odd rows are shifted by half a step. With the box starting at x 0, row 0 has motifs at
        // 10, 38 and 66 and row 1 at 24 and 52. Motifs at the rim are cut by the clip.
        for (double y = y0 + 14; y < y1; y += 28, ++row) {
            for (double x = x0 + 10 + (row % 2) * 14; x < x1; x += 28)
                motif(canvas, print, x, y, accent);
        }
        canvas.restore();
    }
    // Clipping clears the current path in cairo, so the outline has to be laid down once more
    // before it can be stroked.
    path();
    canvas.stroke(tone.line, kLine);
}

// Draws count - 1 soft lines that fan out from the waist to the hem; a count of 1 draws none. They
// start 10 below the top and end 8 above the bottom, which keeps them clear of both edges.
void folds(Canvas& canvas, double top, double bottom, double topHalf, double bottomHalf, int count,
           const Tone& tone) {
    for (int i = 1; i < count; ++i) {
        // Spreads the lines evenly between the two sides without touching them. For a count of 5,
        // t takes the values -0.6, -0.2, 0.2 and 0.6.
        const double t = -1.0 + 2.0 * i / count;
        canvas.moveTo(kMid + t * topHalf * 0.8, top + 10);
        canvas.curveTo(kMid + t * topHalf, top + (bottom - top) * 0.4, kMid + t * bottomHalf * 0.8,
                       bottom - 40, kMid + t * bottomHalf * 0.9, bottom - 8);
        canvas.stroke(tone.line.withAlpha(0.28), 2.5);
    }
}

// A scalloped hem from (right, y) to (left, y), bulging down by `depth`.
void scallops(Canvas& canvas, double left, double right, double y, int count, double depth) {
    // Continues the current path, so the caller must already stand at (right, y). The bulge is
    // three quarters of `depth`, since only the two control points reach the full value: a depth
    // of 16 hangs 12 below the line.
    for (int i = 0; i < count; ++i) {
        // From right 60 to left 0 with a count of 3, the curves end at 40, 20 and 0. The last one
        // lands on the left end, where the caller goes on.
        const double x0 = right - (right - left) * i / count;
        const double x1 = right - (right - left) * (i + 1) / count;
        canvas.curveTo(x0 - 2, y + depth, x1 + 2, y + depth, x1, y);
    }
}

// A band 16 high, centred on y, with corners of 8 that make its ends round. Skirts start 4 above
// the waist, so painting the band after them hides their cut top edge.
void waistband(Canvas& canvas, double y, double half, const Tone& accent) {
    canvas.roundedRect(kMid - half, y - 8, half * 2, 16, 8);
    canvas.sticker(accent, 3);
}

// --- Skirts and dresses -------------------------------------------------------------------------------

void skirt(Canvas& canvas, const DollPiece& piece, double top, double hem, double topHalf, double hemHalf,
           int scallopCount) {
    // Runs along the top to the right, down, back along the hem and up the left side, because
    // scallops() works from right to left. The factor 0.55 sets how early the skirt flares: for
    // the ball gown, 36 at the waist and 172 at the hem, the upper control point lies 110.8 from
    // the centre.
    const Path path = [&] {
        canvas.moveTo(kMid - topHalf, top);
        canvas.lineTo(kMid + topHalf, top);
        canvas.curveTo(kMid + topHalf + (hemHalf - topHalf) * 0.55, top + 30, kMid + hemHalf, hem - 90,
                       kMid + hemHalf, hem);
        scallops(canvas, kMid - hemHalf, kMid + hemHalf, hem, scallopCount, 16);
        canvas.curveTo(kMid - hemHalf, hem - 90, kMid - topHalf - (hemHalf - topHalf) * 0.55, top + 30,
                       kMid - topHalf, top);
        canvas.closePath();
    };
    cloth(canvas, path, piece.tone, piece.print, piece.accent);
    folds(canvas, top, hem, topHalf, hemHalf, 5, piece.tone);
    // The trim repeats the hem 6 further in and 14 higher. It must use the same number of
    // scallops, or its waves would drift away from those of the hem.
    canvas.moveTo(kMid + hemHalf - 6, hem - 14);
    scallops(canvas, kMid - hemHalf + 6, kMid + hemHalf - 6, hem - 14, scallopCount, 10);
    canvas.stroke(piece.accent.base, 6);
    canvas.shine(kMid - topHalf * 0.6, top + 50, 12, 30, 0.35);
}

// Nine scallops over a hem 344 wide make each about 38 wide, close to the 35 of the shorter flower
// skirt, so the waves look alike on both.
void ballGown(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    skirt(canvas, piece, F::kWaistY - 4, 566, 36, 172, 9);
    for (const double x : {-110.0, 0.0, 110.0}) {
        // The middle bow sits 30 higher than the outer two. Comparing with 0 is exact here because
        // x comes straight from the list.
        const double y = x == 0 ? 470 : 500;
        Clipart::bow(canvas, kMid + x, y, 34, piece.accent);
    }
    waistband(canvas, F::kWaistY, 38, piece.accent);
}

void flowerSkirt(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    skirt(canvas, piece, F::kWaistY - 4, 452, 36, 104, 6);
    waistband(canvas, F::kWaistY, 38, piece.accent);
    // Painted after the waistband because it is pinned on top of it.
    Clipart::flower(canvas, kMid - 26, F::kWaistY + 2, 30, piece.accent);
}

void tutu(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // The widest and longest layer is painted first and the smaller ones over it. The half widths
    // are 128, 108 and 88 and the lower edges 364, 350 and 336, so a rim of each lower layer stays
    // in sight. The middle layer takes the accent colours.
    for (int layer = 0; layer < 3; ++layer) {
        const double half = 128 - layer * 20, bottom = 364 - layer * 14;
        const Tone& tone = layer % 2 ? piece.accent : piece.tone;
        canvas.moveTo(kMid - 36, F::kWaistY);
        canvas.lineTo(kMid + 36, F::kWaistY);
        canvas.curveTo(kMid + half * 0.8, F::kWaistY + 10, kMid + half, bottom - 30, kMid + half,
                       bottom - 10);
        const int points = 9 - layer;
        // Each step goes down to a tip at the half way mark and up again at the full mark. The
        // last x1 is exactly kMid - half, which is where the curve up the left side begins.
        for (int i = 0; i < points; ++i) {
            const double x0 = kMid + half - 2 * half * (i + 0.5) / points;
            const double x1 = kMid + half - 2 * half * (i + 1.0) / points;
            canvas.lineTo(x0, bottom + 8);
            canvas.lineTo(x1, bottom - 10);
        }
        canvas.curveTo(kMid - half, bottom - 30, kMid - half * 0.8, F::kWaistY + 10, kMid - 36, F::kWaistY);
        canvas.closePath();
        // The fill is slightly see-through so the layers show through one another, while the line
        // colour keeps its full strength.
        canvas.sticker({tone.light.withAlpha(0.92), tone.base.withAlpha(0.92), tone.line}, 3);
    }
    waistband(canvas, F::kWaistY, 38, piece.accent);
    // Seven twinkles, 30 apart and balanced round the centre line, alternate between the heights
    // 316 and 334.
    for (int i = 0; i < 7; ++i)
        canvas.twinkleSticker(kMid - 90 + i * 30, 316 + (i % 2) * 18, 10, palette::kWhite.withAlpha(0.9));
}

void mermaidTail(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    const Path tail = [&] {
        canvas.moveTo(kMid - 38, F::kWaistY - 4);
        canvas.lineTo(kMid + 38, F::kWaistY - 4);
        canvas.curveTo(kMid + 56, 360, kMid + 44, 440, kMid + 20, 516);
        canvas.lineTo(kMid - 20, 516);
        canvas.curveTo(kMid - 44, 440, kMid - 56, 360, kMid - 38, F::kWaistY - 4);
        canvas.closePath();
    };
    // The fins are painted before the tail. They begin at height 506 and the tail ends at 516, so
    // the tail covers the place where they join.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid, 506);
        canvas.curveTo(kMid + side * 30, 500, kMid + side * 80, 520, kMid + side * 96, 576);
        canvas.curveTo(kMid + side * 70, 566, kMid + side * 40, 570, kMid + side * 8, 540);
        canvas.closePath();
        canvas.sticker(piece.accent, kLine);
        // Three ribs spread from a shared start: their ends lie 46, 62 and 78 out from the centre,
        // each 5 lower than the last.
        for (int rib = 1; rib < 4; ++rib) {
            canvas.moveTo(kMid + side * 10, 522);
            canvas.lineTo(kMid + side * (30 + rib * 16), 548 + rib * 5);
            canvas.stroke(piece.accent.line.withAlpha(0.4), 2);
        }
    }
    // The print is fixed to plain, whatever the piece asks for, because the scales drawn next take
    // its place.
    cloth(canvas, tail, piece.tone, Print::Plain, piece.accent);
    canvas.save();
    tail();
    cairo_clip(canvas.cairo());
    // Scales are lower half circles of radius 9, set 18 apart so neighbours touch, with odd rows
    // shifted by 9 to sit over the gaps. The grid is wider than the tail, and the clip cuts it to
    // shape.
    for (int row = 0; row < 12; ++row) {
        for (int column = -3; column <= 3; ++column) {
            const double x = kMid + column * 18 + (row % 2) * 9, y = 300 + row * 18;
            // cairo_arc joins on to a current point with a straight line if there is one, so the
            // old path has to be dropped before each scale.
            cairo_new_path(canvas.cairo());
            cairo_arc(canvas.cairo(), x, y, 9, 0, kPi);
            canvas.stroke(piece.tone.line.withAlpha(0.35), 2);
        }
    }
    canvas.restore();
    waistband(canvas, F::kWaistY, 40, piece.accent);
    canvas.shine(kMid - 22, 360, 8, 40, 0.4);
}

// Only the lower edge follows `bottom`: the sides end 8 above it and the middle point 6 below it.
// The neckline and the waist curve are fixed heights.
void bodiceShape(Canvas& canvas, double bottom) {
    canvas.moveTo(kMid - 40, 212);
    canvas.curveTo(kMid - 22, 206, kMid - 10, 214, kMid, 222);
    canvas.curveTo(kMid + 10, 214, kMid + 22, 206, kMid + 40, 212);
    canvas.curveTo(kMid + 40, 240, kMid + 32, 262, kMid + 34, bottom - 8);
    canvas.lineTo(kMid, bottom + 6);
    canvas.lineTo(kMid - 34, bottom - 8);
    canvas.curveTo(kMid - 32, 262, kMid - 40, 240, kMid - 40, 212);
    canvas.closePath();
}

// Shared by the bodice and the pyjamas. Both call it after their cloth, so the puffs lie over the
// shoulder edges, each with a faint crease near its lower rim.
void puffSleeves(Canvas& canvas, const Tone& tone) {
    for (const double side : {-1.0, 1.0}) {
        canvas.ellipse(kMid + side * 46, 220, 22, 19);
        canvas.sticker(tone, kLine);
        canvas.moveTo(kMid + side * 34, 234);
        canvas.curveTo(kMid + side * 44, 240, kMid + side * 54, 238, kMid + side * 62, 230);
        canvas.stroke(tone.line.withAlpha(0.4), 2);
    }
}

void bodice(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    cloth(
        canvas, [&] { bodiceShape(canvas, 296); }, piece.tone, piece.print, piece.accent);
    puffSleeves(canvas, piece.tone);
    // The trim retraces the lower edge of the shape: a bottom of 296 gives sides at 288 and a
    // point at 302. If the 296 above changes, these three heights have to change with it.
    canvas.moveTo(kMid - 34, 288);
    canvas.lineTo(kMid, 302);
    canvas.lineTo(kMid + 34, 288);
    canvas.stroke(piece.accent.base, 5);
    Clipart::gem(canvas, kMid, 246, 22, piece.accent);
}

void sunDress(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // Bodice and skirt are one outline, so the print runs through without a seam. The right side
    // goes down through the waist, the hem runs back to the left, and the left side mirrors the
    // way up.
    const Path path = [&] {
        canvas.moveTo(kMid - 36, 214);
        canvas.curveTo(kMid - 12, 222, kMid + 12, 222, kMid + 36, 214);
        canvas.curveTo(kMid + 38, 250, kMid + 30, 270, kMid + 34, F::kWaistY);
        canvas.curveTo(kMid + 70, 320, kMid + 90, 380, kMid + 96, 428);
        scallops(canvas, kMid - 96, kMid + 96, 428, 6, 14);
        canvas.curveTo(kMid - 90, 380, kMid - 70, 320, kMid - 34, F::kWaistY);
        canvas.curveTo(kMid - 30, 270, kMid - 38, 250, kMid - 36, 214);
        canvas.closePath();
    };
    cloth(canvas, path, piece.tone, piece.print, piece.accent);
    for (const double side : {-1.0, 1.0}) {
        // Each strap is stroked twice: 7 wide in the line colour, then 3.5 wide in the cloth
        // colour. What is left of the first stroke is an outline of 1.75 on either side.
        canvas.moveTo(kMid + side * 26, 216);
        canvas.lineTo(kMid + side * 30, 204);
        canvas.stroke(piece.tone.line, 7);
        canvas.moveTo(kMid + side * 26, 216);
        canvas.lineTo(kMid + side * 30, 204);
        canvas.stroke(piece.tone.base, 3.5);
    }
    // The folds start at the waist, so the top half stays smooth. The band and bow follow,
    // covering the place where the folds begin.
    folds(canvas, F::kWaistY, 428, 34, 96, 4, piece.tone);
    waistband(canvas, F::kWaistY, 36, piece.accent);
    Clipart::bow(canvas, kMid, F::kWaistY, 30, piece.accent);
}

// Above the ankles, so slippers (with their ears) never hide under the trousers or over them.
constexpr double kTrouserHem = 506;

void pyjamas(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // The outline goes down the right leg, up to the fork at height 360 and down the left leg. The
    // legs are 8 apart at the hem.
    const Path path = [&] {
        canvas.moveTo(kMid - 42, 210);
        canvas.curveTo(kMid - 14, 222, kMid + 14, 222, kMid + 42, 210);
        canvas.curveTo(kMid + 48, 270, kMid + 46, 300, kMid + 46, 340);
        canvas.lineTo(kMid + 36, kTrouserHem);
        canvas.lineTo(kMid + 4, kTrouserHem);
        canvas.lineTo(kMid, 360);
        canvas.lineTo(kMid - 4, kTrouserHem);
        canvas.lineTo(kMid - 36, kTrouserHem);
        canvas.lineTo(kMid - 46, 340);
        canvas.curveTo(kMid - 46, 300, kMid - 48, 270, kMid - 42, 210);
        canvas.closePath();
    };
    cloth(canvas, path, piece.tone, piece.print, piece.accent);
    puffSleeves(canvas, piece.tone);
    // This line across the hips makes the single outline read as a top and trousers. It lies 30
    // above the fork, so it does not run into the gap between the legs.
    canvas.moveTo(kMid - 46, 330);
    canvas.lineTo(kMid + 46, 330);
    canvas.stroke(piece.accent.base, 6);
    for (int i = 0; i < 3; ++i) {
        canvas.circle(kMid, 240 + i * 26, 4.5);
        canvas.sticker(piece.accent, 2);
    }
    // The cuffs are placed from kTrouserHem, so they move along when the trouser length changes.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid + side * 4, kTrouserHem - 6);
        canvas.lineTo(kMid + side * 36, kTrouserHem - 6);
        canvas.stroke(piece.accent.base, 6);
    }
}

void swimsuit(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    const Path path = [&] {
        canvas.moveTo(kMid - 34, 216);
        canvas.curveTo(kMid - 12, 224, kMid + 12, 224, kMid + 34, 216);
        canvas.curveTo(kMid + 36, 250, kMid + 30, 270, kMid + 32, F::kWaistY);
        canvas.curveTo(kMid + 42, 300, kMid + 46, 322, kMid + 44, 344);
        // The lower edge rises to 334 in the middle from 344 at the sides, which shapes the leg
        // openings.
        canvas.curveTo(kMid + 24, 348, kMid + 10, 346, kMid, 334);
        canvas.curveTo(kMid - 10, 346, kMid - 24, 348, kMid - 44, 344);
        canvas.curveTo(kMid - 46, 322, kMid - 42, 300, kMid - 32, F::kWaistY);
        canvas.curveTo(kMid - 30, 270, kMid - 36, 250, kMid - 34, 216);
        canvas.closePath();
    };
    cloth(canvas, path, piece.tone, piece.print, piece.accent);
    // The frill starts at its right end because scallops() needs the path to stand there, then a
    // shallow curve returns along the top to close it.
    canvas.moveTo(kMid + 54, 300);
    scallops(canvas, kMid - 54, kMid + 54, 300, 6, 18);
    canvas.curveTo(kMid - 40, 290, kMid + 40, 290, kMid + 54, 300);
    canvas.closePath();
    canvas.sticker(piece.accent, 3);
    Clipart::bow(canvas, kMid, 222, 28, piece.accent);
}

// Coat sleeves along the arms from the shoulders to fur cuffs just above the hands.
void coatSleeves(Canvas& canvas, const DollFigureLook& look, const Tone& tone) {
    // kReach is the share of the way from shoulder to hand that the sleeve covers. For a hand 50
    // further out and 100 lower than the shoulder, the sleeve ends 39 out and 78 down. The cuff's
    // centre is at 0.80 of the way, and its radius of 17.1 is a little more than half the sleeve's
    // width, so it hides the end.
    constexpr double kReach = 0.78, kWidth = 30;
    for (const double side : {-1.0, 1.0}) {
        const double hx = F::handX(look.pose, side), hy = F::handY(look.pose);
        const double sx = kMid + side * 40, sy = 216;
        canvas.moveTo(sx, sy);
        canvas.lineTo(sx + (hx - sx) * kReach, sy + (hy - sy) * kReach);
        canvas.tube(tone, kWidth, kLine / 2);
        canvas.circle(sx + (hx - sx) * (kReach + 0.02), sy + (hy - sy) * (kReach + 0.02), kWidth * 0.57);
        canvas.sticker(palette::kWool, 3);
    }
}

void winterCoat(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    // The sleeves come first so the coat covers their upper ends at the shoulders. They need the
    // look because the arms depend on the pose.
    coatSleeves(canvas, look, piece.tone);
    const Path path = [&] {
        canvas.moveTo(kMid - 40, 210);
        canvas.lineTo(kMid + 40, 210);
        canvas.curveTo(kMid + 44, 260, kMid + 40, 270, kMid + 38, F::kWaistY);
        canvas.curveTo(kMid + 80, 340, kMid + 96, 420, kMid + 100, 470);
        canvas.curveTo(kMid + 40, 480, kMid - 40, 480, kMid - 100, 470);
        canvas.curveTo(kMid - 96, 420, kMid - 80, 340, kMid - 38, F::kWaistY);
        canvas.curveTo(kMid - 40, 270, kMid - 44, 260, kMid - 40, 210);
        canvas.closePath();
    };
    cloth(canvas, path, piece.tone, piece.print, piece.accent);
    canvas.moveTo(kMid + 100, 470);
    canvas.curveTo(kMid + 40, 482, kMid - 40, 482, kMid - 100, 470);
    canvas.tube(palette::kWool, 18, 2);
    // The fur strip down the front starts at 224, inside the area of the collar painted further
    // down, so its top end is hidden. The buttons sit 16 beside the centre line to stay off the
    // strip.
    canvas.moveTo(kMid, 224);
    canvas.lineTo(kMid, 462);
    canvas.tube(palette::kWool, 12, 2);
    for (int i = 0; i < 4; ++i) {
        canvas.circle(kMid + 16, 246 + i * 34, 5);
        canvas.sticker(piece.accent, 2);
    }
    canvas.ellipse(kMid, 214, 46, 14);
    canvas.sticker(palette::kWool, 3);
    waistband(canvas, F::kWaistY, 40, piece.accent);
}

void shellTop(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    for (const double side : {-1.0, 1.0}) {
        canvas.save();
        // Moves the origin to the middle of one shell, so the points below describe a single shell
        // and serve for both sides.
        canvas.translate(kMid + side * 19, 238);
        canvas.moveTo(0, 16);
        // Five points on the upper half of a circle: the first at (-22, 4), the middle one at (0,
        // -18), the last at (22, 4). Joined to the start at (0, 16) they form the fan, and the
        // ribs below reuse the three inner angles with a radius of 18.
        for (int rib = 0; rib <= 4; ++rib) {
            const double a = kPi + rib * kPi / 4;
            canvas.lineTo(std::cos(a) * 22, 4 + std::sin(a) * 22);
        }
        canvas.closePath();
        canvas.sticker(piece.tone, 3);
        for (int rib = 1; rib < 4; ++rib) {
            const double a = kPi + rib * kPi / 4;
            canvas.moveTo(0, 14);
            canvas.lineTo(std::cos(a) * 18, 4 + std::sin(a) * 18);
            canvas.stroke(piece.tone.line.withAlpha(0.5), 2);
        }
        canvas.restore();
    }
    // The band is painted after both shells, so it crosses over them, with the pearl on its
    // middle.
    canvas.moveTo(kMid - 40, 250);
    canvas.curveTo(kMid - 20, 258, kMid + 20, 258, kMid + 40, 250);
    canvas.stroke(piece.accent.base, 4);
    canvas.circle(kMid, 256, 6);
    canvas.sticker(palette::kCream, 2);
}

// --- Wings ---------------------------------------------------------------------------------------------

void lobe(Canvas& canvas, double x, double y, double rx, double ry, double turn, const Tone& tone,
          double alpha) {
    // Moving first and turning second makes the ellipse turn about its own centre. The alpha
    // applies to the two fill colours and not to the line colour, so a see-through wing keeps a
    // firm edge.
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(turn);
    canvas.ellipse(0, 0, rx, ry);
    canvas.sticker({tone.light.withAlpha(alpha), tone.base.withAlpha(alpha), tone.line}, kLine);
    canvas.restore();
}

// The side goes into both the offsets and the angles, which is what makes the two wings mirror
// images. In each wing the lower lobe overlaps the upper one, and the spots take the other lobe's
// colour.
void butterflyWings(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    for (const double side : {-1.0, 1.0}) {
        lobe(canvas, kMid + side * 118, 200, 112, 80, side * -0.35, piece.tone, 1.0);
        lobe(canvas, kMid + side * 92, 318, 74, 58, side * 0.4, piece.accent, 1.0);
        canvas.circle(kMid + side * 150, 186, 26);
        canvas.sticker(piece.accent, 3);
        canvas.circle(kMid + side * 104, 326, 18);
        canvas.sticker(piece.tone, 3);
        canvas.circle(kMid + side * 190, 230, 10);
        canvas.fill(palette::kWhite.withAlpha(0.85));
        canvas.shine(kMid + side * 100, 170, 30, 14, 0.5);
    }
}

// Small butterfly wings that peek out behind the shoulders.
void littleWings(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    canvas.save();
    // Shrinks the big wings about the point (kMid, 236), which itself stays in place. An upper
    // lobe centred 118 out and at height 200 ends up 64.9 out and at 216.2. Scaling without the
    // two moves would pull the wings toward the canvas corner.
    canvas.translate(kMid, 236);
    canvas.scale(0.55, 0.55);
    canvas.translate(-kMid, -236);
    butterflyWings(canvas, piece, look);
    canvas.restore();
}

void fairyWings(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // Three quarters of the span of the butterfly wings: long and slim, like a dragonfly's.
    canvas.save();
    // The same pivot as for the little wings, so the wings stay attached at the same spot on her
    // back.
    canvas.translate(kMid, 236);
    canvas.scale(0.78, 0.78);
    canvas.translate(-kMid, -236);
    for (const double side : {-1.0, 1.0}) {
        lobe(canvas, kMid + side * 132, 176, 136, 50, side * -0.5, piece.tone, 0.78);
        lobe(canvas, kMid + side * 104, 290, 100, 38, side * 0.45, piece.tone, 0.78);
        // Two veins start from one point near the back and end 12 apart in height near the wing
        // tip.
        for (const double t : {0.35, 0.65}) {
            canvas.moveTo(kMid + side * 20, 230);
            canvas.curveTo(kMid + side * 120 * t * 2, 150 + t * 20, kMid + side * 200, 110 + t * 40,
                           kMid + side * 240, 96 + t * 40);
            canvas.stroke(piece.tone.line.withAlpha(0.35), 2);
        }
        // Four twinkles step outward by 40 and jump between a high and a low line: their heights
        // are 150, 212, 174 and 236.
        for (int i = 0; i < 4; ++i)
            canvas.twinkleSticker(kMid + side * (90 + i * 40), 150 + (i % 2) * 50 + i * 12, 16,
                                  piece.accent.base.withAlpha(0.95));
    }
    canvas.restore();
}

void featherWings(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    for (const double side : {-1.0, 1.0}) {
        // Rows of five, four and three feathers with a reach of 200, 150 and 100. The longest row
        // is painted first, so the shorter ones overlap its inner ends like real plumage.
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < 5 - row; ++i) {
                // The angle runs from pointing up and out to pointing down and out: -0.9 to 0.78
                // for the first row. Later rows start 0.2 further round, so their feathers do not
                // lie straight over those below.
                const double a = -0.9 + i * 0.42 + row * 0.2;
                const double reach = 200 - row * 50;
                const double x = kMid + side * (40 + std::cos(a) * reach * 0.8);
                const double y = 250 + std::sin(a) * reach * 0.7 + row * 10;
                canvas.save();
                canvas.translate(x, y);
                // The ellipse is longest along its own y axis. The added quarter turn points that
                // length along the feather's angle, and the side mirrors it for the other wing.
                canvas.rotate(side * (a + kPi / 2));
                canvas.ellipse(0, 0, 26, 50 - row * 8);
                canvas.sticker(row == 0 ? piece.tone : piece.accent, 3);
                canvas.restore();
            }
        }
    }
}

// --- Headwear -------------------------------------------------------------------------------------------

void tiara(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // Heights are given relative to this one value, so the tiara with its gem and pearls moves as
    // a whole when it changes.
    const double y = 76;
    canvas.moveTo(kMid - 46, y + 8);
    canvas.curveTo(kMid - 40, y - 10, kMid - 30, y - 14, kMid - 24, y - 22);
    canvas.lineTo(kMid - 12, y - 12);
    canvas.lineTo(kMid, y - 40);
    canvas.lineTo(kMid + 12, y - 12);
    canvas.lineTo(kMid + 24, y - 22);
    canvas.curveTo(kMid + 30, y - 14, kMid + 40, y - 10, kMid + 46, y + 8);
    canvas.curveTo(kMid + 20, y - 2, kMid - 20, y - 2, kMid - 46, y + 8);
    canvas.closePath();
    canvas.sticker(piece.tone, 3.5);
    Clipart::gem(canvas, kMid, y - 12, 20, piece.accent);
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(kMid + side * 24, y - 24, 5);
        canvas.sticker(palette::kCream, 2.5);
    }
    canvas.circle(kMid, y - 42, 6);
    canvas.sticker(palette::kCream, 2.5);
}

// The piece is not named because its colours are not used: the crown looks the same whatever tone
// and accent the doll's entry gives.
void crown(Canvas& canvas, const DollPiece&, const DollFigureLook&) {
    Clipart::crown(canvas, kMid, 60, 104);
}

void flowerCrown(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    for (int i = 0; i < 7; ++i) {
        // Seven places over the top of the head, 25.2 degrees apart, from 1.08 pi to 1.92 pi. The
        // fourth is at 1.5 pi, straight up, because y grows downward.
        const double a = kPi * 1.08 + i * (kPi * 0.84 / 6);
        const double x = kMid + std::cos(a) * 62, y = F::kHeadY + 6 + std::sin(a) * 62;
        // Odd places get a leaf before the flower, so just its ends show. The turn makes the leaf
        // point away from the middle of the head.
        if (i % 2) {
            canvas.save();
            canvas.translate(x, y - 4);
            canvas.rotate(a + kPi / 2);
            canvas.ellipse(0, 0, 8, 16);
            canvas.sticker(palette::kLeaves, 2.5);
            canvas.restore();
        }
        Clipart::flower(canvas, x, y, 30, i % 2 ? piece.accent : piece.tone);
    }
}

void hairBow(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    Clipart::bow(canvas, kMid + 36, 80, 70, piece.tone);
}

void sunHat(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    canvas.ellipse(kMid, 90, 122, 28);
    canvas.sticker(piece.tone, kLine);
    // The crown of the hat ends at the height of the brim's centre, so it has to be painted over
    // the brim to look as if it rises out of it. Band and flower then go over the crown.
    canvas.moveTo(kMid - 58, 90);
    canvas.curveTo(kMid - 58, 30, kMid + 58, 30, kMid + 58, 90);
    canvas.curveTo(kMid + 30, 98, kMid - 30, 98, kMid - 58, 90);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    canvas.moveTo(kMid - 57, 80);
    canvas.curveTo(kMid - 30, 88, kMid + 30, 88, kMid + 57, 80);
    canvas.stroke(piece.accent.base, 12);
    Clipart::flower(canvas, kMid + 44, 78, 40, piece.accent);
}

void beanie(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    canvas.moveTo(kMid - 62, 100);
    canvas.curveTo(kMid - 62, 30, kMid + 62, 30, kMid + 62, 100);
    canvas.closePath();
    cloth(
        canvas,
        [&] {
            canvas.moveTo(kMid - 62, 100);
            canvas.curveTo(kMid - 62, 30, kMid + 62, 30, kMid + 62, 100);
            canvas.closePath();
        },
        piece.tone, Print::Stars, piece.accent);
    // The brim reaches from 88 to 112 and so hides the lower edge of the cap at 100. The bobble
    // comes last to cover the top.
    canvas.roundedRect(kMid - 66, 88, 132, 24, 12);
    canvas.sticker(piece.accent, 3);
    canvas.circle(kMid, 36, 20);
    canvas.sticker(palette::kWool, 3);
}

void nightCap(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // The print is fixed to stars, as on the beanie and the cone hat, so a print set in the doll's
    // entry has no effect on these three.
    cloth(
        canvas,
        [&] {
            canvas.moveTo(kMid - 62, 98);
            canvas.curveTo(kMid - 50, 40, kMid + 20, 20, kMid + 110, 60);
            canvas.curveTo(kMid + 60, 60, kMid + 56, 80, kMid + 62, 98);
            canvas.closePath();
        },
        piece.tone, Print::Stars, piece.accent);
    canvas.roundedRect(kMid - 66, 88, 132, 20, 10);
    canvas.sticker(palette::kWool, 3);
    // The bobble's centre is just past the tip of the cap at (kMid + 110, 60), so it covers the
    // point.
    canvas.circle(kMid + 114, 64, 16);
    canvas.sticker(palette::kWool, 3);
}

void coneHat(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // The veil is painted before the cone. It starts right at the tip, and the cone and its golden
    // ball hide that end.
    canvas.moveTo(kMid + 40, 12);
    canvas.curveTo(kMid + 100, 60, kMid + 110, 150, kMid + 96, 250);
    canvas.curveTo(kMid + 80, 180, kMid + 70, 120, kMid + 40, 12);
    canvas.closePath();
    canvas.sticker({piece.accent.light.withAlpha(0.8), piece.accent.base.withAlpha(0.7), piece.accent.line},
                   3);
    cloth(
        canvas,
        [&] {
            canvas.moveTo(kMid - 46, 86);
            canvas.lineTo(kMid + 40, 10);
            canvas.lineTo(kMid + 50, 84);
            canvas.curveTo(kMid + 20, 92, kMid - 20, 94, kMid - 46, 86);
            canvas.closePath();
        },
        piece.tone, Print::Stars, piece.accent);
    canvas.circle(kMid + 40, 10, 7);
    canvas.sticker(palette::kGold, 2.5);
}

void starHeadband(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // Drops any earlier path, since cairo_arc would otherwise draw a line from its last point to
    // the start of the band.
    cairo_new_path(canvas.cairo());
    cairo_arc(canvas.cairo(), kMid, F::kHeadY + 4, 64, kPi * 1.08, kPi * 1.92);
    canvas.tube(piece.tone, 10, 2);
    Clipart::star(canvas, kMid + 30, 68, 52, piece.accent);
}

void earmuffs(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    cairo_new_path(canvas.cairo());
    cairo_arc(canvas.cairo(), kMid, F::kHeadY + 4, 66, kPi * 1.0, kPi * 2.0);
    canvas.tube(piece.accent, 10, 2);
    for (const double side : {-1.0, 1.0}) {
        // Six puffs, 60 degrees apart, form the fluffy rim. The plain disc after the loop covers
        // the outlines that cross in the middle.
        for (int puff = 0; puff < 6; ++puff) {
            const double a = puff * kPi / 3;
            canvas.circle(kMid + side * 64 + std::cos(a) * 12, F::kHeadY + 14 + std::sin(a) * 12, 12);
            canvas.sticker(piece.tone, 2.5);
        }
        canvas.circle(kMid + side * 64, F::kHeadY + 14, 14);
        canvas.fill(piece.tone.light);
    }
}

void starClip(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    Clipart::star(canvas, kMid + 44, 92, 44, piece.tone);
}

// --- Jewels --------------------------------------------------------------------------------------------

void pearlNecklace(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // Nine pearls along the lower part of an oval, from 0.18 pi to 0.82 pi. The fifth lies at the
    // lowest point, height 204, and the gem at 208 hangs over it.
    for (int i = 0; i <= 8; ++i) {
        const double a = kPi * 0.18 + i * kPi * 0.64 / 8;
        canvas.circle(kMid + std::cos(a) * 22, 184 + std::sin(a) * 20, 4.6);
        canvas.sticker(piece.tone, 1.5);
    }
    Clipart::gem(canvas, kMid, 208, 16, piece.accent);
}

void heartNecklace(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    cairo_new_path(canvas.cairo());
    // In these coordinates the angles between 0 and pi are the lower half of the circle, so the
    // chain hangs down. Its lowest point is 204, and the heart at 206 covers it.
    cairo_arc(canvas.cairo(), kMid, 182, 22, kPi * 0.15, kPi * 0.85);
    canvas.tube(piece.tone, 2.5, 1);
    canvas.heart(kMid, 206, 20);
    canvas.sticker(piece.accent, 2.5);
    canvas.shine(kMid - 3, 202, 3, 2, 0.8);
}

void earrings(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // Both earrings belong to one piece, so they are moved and placed together. The gem hangs 12
    // below its stud.
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(kMid + side * 56, F::kHeadY + 24, 3.5);
        canvas.sticker(piece.tone, 1.5);
        Clipart::gem(canvas, kMid + side * 57, F::kHeadY + 36, 16, piece.accent);
    }
}

// --- Shoes ----------------------------------------------------------------------------------------------

void flat(Canvas& canvas, double side, const Tone& tone, const Tone& accent) {
    // Places the whole shoe from the foot constants, so it stays on the foot if they change. Both
    // flats() and shoe() use it, which keeps a pair drawn at once and a pair split into two pieces
    // identical.
    const double x = kMid + side * F::kFootOffset;
    canvas.moveTo(x - 19, F::kFootY - 2);
    canvas.curveTo(x - 20, F::kFootY + 14, x + 20, F::kFootY + 14, x + 19, F::kFootY - 2);
    canvas.curveTo(x + 14, F::kFootY - 12, x - 14, F::kFootY - 12, x - 19, F::kFootY - 2);
    canvas.closePath();
    canvas.sticker(tone, 3);
    canvas.moveTo(x - 12, F::kFootY - 8);
    canvas.curveTo(x - 4, F::kFootY - 14, x + 4, F::kFootY - 14, x + 12, F::kFootY - 8);
    canvas.stroke(tone.line, 3);
    Clipart::bow(canvas, x, F::kFootY - 2, 18, accent);
}

void flats(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    for (const double side : {-1.0, 1.0})
        flat(canvas, side, piece.tone, piece.accent);
}

// One foot only, chosen by the piece's side. Doll_20 has a separate piece for each foot, and a
// wrong side there would put two shoes on the same one.
void shoe(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    flat(canvas, piece.side, piece.tone, piece.accent);
}

void boots(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    for (const double side : {-1.0, 1.0}) {
        const double x = kMid + side * 20;
        canvas.roundedRect(x - 17, 470, 34, 80, 10);
        canvas.sticker(piece.tone, 3);
        canvas.ellipse(x + side * 2, F::kFootY, 20, 12);
        canvas.sticker(piece.tone, 3);
        // The fur cuff spans 462 to 480 and is painted after the shaft, which starts at 470, so it
        // hides the shaft's top edge.
        canvas.roundedRect(x - 20, 462, 40, 18, 9);
        canvas.sticker(palette::kWool, 3);
        canvas.circle(x, 500, 4.5);
        canvas.sticker(piece.accent, 2);
    }
}

void bunnySlippers(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    for (const double side : {-1.0, 1.0}) {
        const double x = kMid + side * F::kFootOffset;
        // The ears are painted before the slipper. Their lower ends reach 4 below its top edge and
        // vanish behind it, so they seem to grow out of it.
        for (const double ear : {-6.0, 6.0}) {
            canvas.ellipse(x + ear, F::kFootY - 22, 5, 13);
            canvas.sticker(piece.tone, 2.5);
        }
        canvas.ellipse(x, F::kFootY, 21, 13);
        canvas.sticker(piece.tone, 3);
        canvas.circle(x - 6, F::kFootY - 3, 2);
        canvas.fill(palette::kInk);
        canvas.circle(x + 6, F::kFootY - 3, 2);
        canvas.fill(palette::kInk);
        canvas.circle(x, F::kFootY + 3, 3);
        canvas.fill(piece.accent.base);
    }
}

// --- Things held ----------------------------------------------------------------------------------------

void stick(Canvas& canvas, double x0, double y0, double x1, double y1, const Tone& tone) {
    canvas.moveTo(x0, y0);
    canvas.lineTo(x1, y1);
    canvas.tube(tone, 6, 2);
}

void wand(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    // The stick runs from 10 below the hand to 84 above it, leaning outward. The star comes next
    // and covers the upper end.
    stick(canvas, h.x, h.y + 10, h.x + h.side * 22, h.y - 84, piece.accent);
    Clipart::star(canvas, h.x + h.side * 24, h.y - 100, 54, piece.tone);
    for (int i = 0; i < 3; ++i)
        canvas.twinkleSticker(h.x + h.side * (48 - i * 10), h.y - 130 + i * 40, 14, palette::kWhite);
}

void snowflake(Canvas& canvas, double x, double y, double size, const Tone& tone) {
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * kPi / 3;
        canvas.moveTo(x, y);
        canvas.lineTo(x + std::cos(a) * size / 2, y + std::sin(a) * size / 2);
        // jumpTo moves without drawing, so the arm and its two barbs are separate strokes of one
        // path and the single tube call paints them together. For a size of 62 an arm is 31 long,
        // and its barbs leave it at 18.6 from the centre.
        canvas.jumpTo(x + std::cos(a) * size * 0.3, y + std::sin(a) * size * 0.3);
        canvas.lineTo(x + std::cos(a + 0.5) * size * 0.42, y + std::sin(a + 0.5) * size * 0.42);
        canvas.jumpTo(x + std::cos(a) * size * 0.3, y + std::sin(a) * size * 0.3);
        canvas.lineTo(x + std::cos(a - 0.5) * size * 0.42, y + std::sin(a - 0.5) * size * 0.42);
        canvas.tube(tone, 5, 2);
    }
    canvas.circle(x, y, size * 0.1);
    canvas.sticker(tone, 2);
}

void snowWand(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    // Nearly the same stick as the wand's, again painted first so the snowflake hides its end.
    stick(canvas, h.x, h.y + 10, h.x + h.side * 20, h.y - 80, piece.accent);
    snowflake(canvas, h.x + h.side * 22, h.y - 104, 62, piece.tone);
}

void openFan(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    const double cx = h.x, cy = h.y + 6, r = 78;
    // Opened up and away from the doll, so it covers neither her skirt nor her sleeve.
    const double from = kPi * 1.42, to = kPi * 1.98;
    // The fan is worked out for the right hand and mirrored about the hand's x for the left. A
    // side of 1 leaves it unchanged, so no branch is needed; a side of 0 would flatten the drawing
    // to nothing.
    canvas.save();
    canvas.translate(cx, cy);
    canvas.scale(h.side, 1);
    canvas.translate(-cx, -cy);
    cairo_new_path(canvas.cairo());
    // Starting at the hand makes the arc join on to it with a straight line, and closing the path
    // gives the other straight edge of the wedge.
    cairo_move_to(canvas.cairo(), cx, cy);
    cairo_arc(canvas.cairo(), cx, cy, r, from, to);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    // Nine ribs make eight equal gaps of 12.6 degrees, with the first and last rib on the edges.
    // They stop 4 short of the rim.
    for (int rib = 0; rib <= 8; ++rib) {
        const double a = from + (to - from) * rib / 8;
        canvas.moveTo(cx, cy);
        canvas.lineTo(cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4));
        canvas.stroke(piece.tone.line.withAlpha(0.45), 2);
    }
    cairo_new_path(canvas.cairo());
    cairo_arc(canvas.cairo(), cx, cy, r - 12, from + 0.04, to - 0.04);
    canvas.stroke(piece.accent.base, 6);
    const double middle = (from + to) / 2;
    Clipart::flower(canvas, cx + std::cos(middle) * 44, cy + std::sin(middle) * 44, 28, piece.accent);
    canvas.restore();
}

void foldedFan(Canvas& canvas, const DollPiece& piece) {
    // Waiting pictures are placed from the middle of their own canvas. This one needs room below
    // the middle: the tassel ends 88 from it before the tilt.
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    canvas.save();
    canvas.translate(cx, cy);
    canvas.rotate(0.5);
    canvas.moveTo(-6, 50);
    canvas.lineTo(-16, -50);
    canvas.curveTo(-8, -58, 8, -58, 16, -50);
    canvas.lineTo(6, 50);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    // The factor 0.4 brings the ribs together toward the pivot, 3.2 from the centre there against
    // 8 at the top.
    for (const double x : {-8.0, 0.0, 8.0}) {
        canvas.moveTo(x * 0.4, 46);
        canvas.lineTo(x, -52);
        canvas.stroke(piece.tone.line.withAlpha(0.45), 2);
    }
    canvas.roundedRect(-15, -44, 30, 10, 4);
    canvas.sticker(piece.accent, 2);
    canvas.circle(0, 52, 6);
    canvas.sticker(palette::kGold, 2);
    canvas.moveTo(0, 58);
    canvas.curveTo(6, 70, -6, 76, 2, 88);
    canvas.stroke(piece.accent.base, 4);
    canvas.restore();
}

void compactLid(Canvas& canvas, double x, double y, const Tone& tone, const Tone& accent) {
    // Discs of shrinking size are painted over one another, so what stays visible of each is a
    // ring round the next.
    canvas.circle(x, y, 30);
    canvas.sticker(tone, kLine);
    canvas.circle(x, y, 21);
    canvas.sticker(accent, 3);
    canvas.heart(x, y + 1, 18);
    canvas.sticker(palette::kRose, 2);
}

void mirror(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    // The open compact has its lid 56 above its base, both moved 8 outward from the hand. The
    // joint between them is painted first, so lid and base cover its two ends.
    const double x = h.x + h.side * 8, base = h.y - 20, lid = h.y - 76;
    canvas.moveTo(x, base);
    canvas.lineTo(x, lid);
    canvas.stroke(piece.tone.line, 6);
    canvas.circle(x, lid, 30);
    canvas.sticker(piece.tone, kLine);
    canvas.circle(x, lid, 23);
    canvas.sticker(palette::kGlass, 2.5);
    canvas.shine(x - 8, lid - 8, 8, 12, 0.9);
    canvas.twinkleSticker(x + 10, lid + 6, 12, palette::kWhite);
    canvas.ellipse(x, base, 30, 13);
    canvas.sticker(piece.tone, kLine);
    canvas.ellipse(x, base - 2, 20, 7);
    canvas.fill(piece.accent.light);
}

void closedMirror(Canvas& canvas, const DollPiece& piece) {
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    // The lower half is shifted down by 8, so when the lid is painted over it a rim stays visible
    // underneath and shows that the mirror is shut.
    canvas.ellipse(cx, cy + 8, 32, 30);
    canvas.sticker(piece.tone, kLine);
    compactLid(canvas, cx, cy, piece.tone, piece.accent);
    canvas.roundedRect(cx - 6, cy - 36, 12, 8, 3);
    canvas.sticker(palette::kGold, 2);
}

void phoneBody(Canvas& canvas, double x, double y, const Tone& tone) {
    // Front and back are both built on this body, so the phone keeps its outline when it changes
    // its look. The ears come first, and the case hides their lowest 10 units.
    for (const double ear : {-9.0, 9.0}) {
        canvas.ellipse(x + ear, y - 38, 6, 14);
        canvas.sticker(tone, 3);
    }
    canvas.roundedRect(x - 20, y - 34, 40, 68, 9);
    canvas.sticker(tone, kLine);
}

void phone(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    // With its centre 30 above the hand, the phone's lower edge ends 4 below it, so the hand is at
    // the bottom of the case.
    const double x = h.x, y = h.y - 30;
    phoneBody(canvas, x, y, piece.tone);
    canvas.roundedRect(x - 14, y - 27, 28, 50, 5);
    canvas.sticker({Rgba::hex(0xfff6fb), Rgba::hex(0xcdeaff), piece.accent.line}, 2);
    canvas.heart(x, y - 6, 16);
    canvas.sticker(palette::kRose, 1.5);
    canvas.star(x - 6, y + 12, 5, 2.2);
    canvas.fill(palette::kGold.base);
    canvas.star(x + 6, y + 12, 5, 2.2);
    canvas.fill(palette::kGold.base);
}

void phoneBack(Canvas& canvas, const DollPiece& piece) {
    // The ears stick out 52 above this point while the case ends 34 below it. Moving down by 8
    // brings the whole phone close to the middle of the canvas.
    const double x = canvas.width() / 2.0, y = canvas.height() / 2.0 + 8;
    phoneBody(canvas, x, y, piece.tone);
    canvas.circle(x - 9, y - 22, 5);
    canvas.sticker(palette::kCharcoal, 2);
    canvas.circle(x, y + 6, 10);
    canvas.fill(palette::kWhite.withAlpha(0.8));
    canvas.face(x, y + 6, 20);
}

void bouquet(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    // Three leaves fan out from a point 30 above the hand. They lie at the very back, with stems,
    // flowers and bow painted over them in that order.
    for (const double a : {-0.6, 0.0, 0.6}) {
        canvas.save();
        canvas.translate(h.x, h.y - 30);
        canvas.rotate(a);
        canvas.ellipse(0, -30, 10, 22);
        canvas.sticker(palette::kLeaves, 2.5);
        canvas.restore();
    }
    stick(canvas, h.x - 6, h.y + 30, h.x, h.y - 30, palette::kLeaves);
    stick(canvas, h.x + 6, h.y + 30, h.x, h.y - 30, palette::kLeaves);
    const double spots[][2] = {{-22, -44}, {22, -44}, {0, -60}, {-12, -26}, {12, -26}};
    // Even places take the tone and odd ones the accent, so three flowers have the first colour
    // and two the second. The two lowest come last and lie in front.
    for (std::size_t i = 0; i < std::size(spots); ++i)
        Clipart::flower(canvas, h.x + spots[i][0], h.y + spots[i][1], 30, i % 2 ? piece.accent : piece.tone);
    Clipart::bow(canvas, h.x, h.y + 10, 30, piece.accent);
}

void balloon(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    canvas.moveTo(h.x, h.y);
    // The string ends 150 above the hand and the balloon's lower edge is at 148, so its end is
    // hidden behind the balloon.
    canvas.curveTo(h.x + h.side * 20, h.y - 60, h.x - h.side * 10, h.y - 100, h.x + h.side * 14, h.y - 150);
    canvas.stroke(palette::kInk.withAlpha(0.7), 2.5);
    canvas.ellipse(h.x + h.side * 16, h.y - 196, 40, 48);
    canvas.sticker(piece.tone, kLine);
    canvas.shine(h.x + h.side * 16 - 14, h.y - 214, 9, 14, 0.7);
    canvas.heart(h.x + h.side * 16, h.y - 192, 22);
    canvas.fill(piece.accent.base.withAlpha(0.8));
}

void basket(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    cairo_new_path(canvas.cairo());
    // The half circle from pi to 2 pi is the upper one, so the handle arches to just below the
    // hand's position. Its ends meet the rim of the basket, which is painted later and covers
    // them.
    cairo_arc(canvas.cairo(), h.x, h.y + 32, 30, kPi, 2 * kPi);
    canvas.tube(palette::kWood, 6, 2);
    for (const double x : {-18.0, 0.0, 18.0})
        Clipart::flower(canvas, h.x + x, h.y + 28, 24, x == 0 ? piece.accent : piece.tone);
    canvas.moveTo(h.x - 40, h.y + 32);
    canvas.lineTo(h.x + 40, h.y + 32);
    canvas.lineTo(h.x + 30, h.y + 70);
    canvas.lineTo(h.x - 30, h.y + 70);
    canvas.closePath();
    canvas.sticker(palette::kWood, kLine);
    // The weave lines get shorter by 2 on each side per row to follow the narrowing basket.
    for (int i = 0; i < 3; ++i) {
        canvas.moveTo(h.x - 36 + i * 2, h.y + 44 + i * 10);
        canvas.lineTo(h.x + 36 - i * 2, h.y + 44 + i * 10);
        canvas.stroke(palette::kWood.line.withAlpha(0.5), 2);
    }
}

void parasol(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    // The top of the parasol's stick. The canopy and its trim are placed from this point, so they
    // move together when the stick's length or lean changes.
    const double tx = h.x + h.side * 24, ty = h.y - 150;
    stick(canvas, h.x, h.y + 12, tx, ty, palette::kWood);
    canvas.moveTo(tx - 84, ty + 26);
    // This curve ends at the right rim, exactly where scallops() has to begin for the lower edge.
    canvas.curveTo(tx - 80, ty - 50, tx + 80, ty - 50, tx + 84, ty + 26);
    scallops(canvas, tx - 84, tx + 84, ty + 26, 5, 14);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    for (const double x : {-50.0, 0.0, 50.0}) {
        canvas.moveTo(tx, ty - 30);
        canvas.lineTo(tx + x, ty + 30);
        canvas.stroke(piece.tone.line.withAlpha(0.4), 2);
    }
    // The trim runs 4 further in and 6 higher than the rim, with the same five waves so the two
    // stay in step.
    canvas.moveTo(tx + 80, ty + 20);
    scallops(canvas, tx - 80, tx + 80, ty + 20, 5, 10);
    canvas.stroke(piece.accent.base, 5);
    canvas.circle(tx, ty - 34, 6);
    canvas.sticker(palette::kGold, 2);
}

void teddy(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    const double x = h.x + h.side * 10, y = h.y + 24;
    // This side is the bear's own left and right and has nothing to do with the hand that holds
    // it. Ears and feet come first so head and belly overlap them.
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(x + side * 20, y - 40, 10);
        canvas.sticker(piece.tone, 3);
        canvas.ellipse(x + side * 14, y + 34, 12, 10);
        canvas.sticker(piece.tone, 3);
    }
    canvas.ellipse(x, y + 14, 24, 26);
    canvas.sticker(piece.tone, 3);
    canvas.circle(x, y - 22, 24);
    canvas.sticker(piece.tone, 3);
    canvas.ellipse(x, y - 14, 10, 8);
    canvas.fill(piece.tone.light);
    canvas.circle(x - 9, y - 26, 3);
    canvas.fill(palette::kInk);
    canvas.circle(x + 9, y - 26, 3);
    canvas.fill(palette::kInk);
    canvas.circle(x, y - 17, 3.5);
    canvas.fill(palette::kInk);
    Clipart::bow(canvas, x, y - 2, 22, piece.accent);
}

void cupcake(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    // The plate is the one part that takes a colour from the piece, its accent. The cake itself is
    // drawn without the piece's tone.
    canvas.ellipse(h.x, h.y - 6, 34, 8);
    canvas.sticker(piece.accent, 3);
    Clipart::cupcake(canvas, h.x, h.y - 40, 64);
}

void handbag(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    cairo_new_path(canvas.cairo());
    // The handle's ends lie 2 below the bag's top edge, so the bag painted next hides them and the
    // arch seems fixed to it.
    cairo_arc(canvas.cairo(), h.x, h.y + 22, 20, kPi, 2 * kPi);
    canvas.tube(piece.accent, 5, 2);
    canvas.roundedRect(h.x - 30, h.y + 20, 60, 44, 12);
    canvas.sticker(piece.tone, kLine);
    canvas.moveTo(h.x - 30, h.y + 34);
    canvas.curveTo(h.x - 10, h.y + 46, h.x + 10, h.y + 46, h.x + 30, h.y + 34);
    canvas.stroke(piece.tone.line, 3);
    canvas.heart(h.x, h.y + 44, 14);
    canvas.sticker(piece.accent, 2);
}

void lollipop(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    const Hand h = handOf(piece, look);
    stick(canvas, h.x, h.y + 10, h.x + h.side * 10, h.y - 60, palette::kCream);
    canvas.circle(h.x + h.side * 12, h.y - 88, 32);
    canvas.sticker(piece.tone, kLine);
    cairo_new_path(canvas.cairo());
    // The swirl is a chain of short lines that moves out by 0.48 per step. After 59 steps it has
    // made three turns and reached 28.3, so with its stroke of 5 it still fits inside the sweet's
    // radius of 32.
    for (int i = 0; i < 60; ++i) {
        const double a = i * 0.32, r = i * 0.48;
        const double x = h.x + h.side * 12 + std::cos(a) * r, y = h.y - 88 + std::sin(a) * r;
        if (i == 0)
            cairo_move_to(canvas.cairo(), x, y);
        else
            cairo_line_to(canvas.cairo(), x, y);
    }
    canvas.stroke(piece.accent.base, 5);
    Clipart::bow(canvas, h.x + h.side * 10, h.y - 52, 24, piece.accent);
}

// --- Over the outfit ------------------------------------------------------------------------------------

void sash(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    // The band takes the tone, not the accent as under other garments, since here it is the piece
    // itself. At a half width of 42 it also covers the narrower bands of the skirts and dresses.
    waistband(canvas, F::kWaistY, 42, piece.tone);
    // The two ribbon ends start at the middle of the waist, and the bow painted after them hides
    // that start.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid + side * 6, F::kWaistY + 4);
        canvas.curveTo(kMid + side * 20, F::kWaistY + 40, kMid + side * 16, F::kWaistY + 60, kMid + side * 26,
                       F::kWaistY + 78);
        canvas.lineTo(kMid + side * 12, F::kWaistY + 72);
        canvas.curveTo(kMid + side * 6, F::kWaistY + 50, kMid + side * 4, F::kWaistY + 30, kMid,
                       F::kWaistY + 4);
        canvas.closePath();
        canvas.sticker(piece.tone, 3);
    }
    Clipart::bow(canvas, kMid, F::kWaistY, 56, piece.tone);
    canvas.circle(kMid, F::kWaistY, 6);
    canvas.sticker(piece.accent, 2);
}

void scarf(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    canvas.roundedRect(kMid - 36, 186, 72, 30, 14);
    canvas.sticker(piece.tone, kLine);
    // The hanging end overlaps the part round the neck, so it is painted second. Its stripes are
    // 24 apart.
    canvas.roundedRect(kMid + 6, 196, 26, 96, 10);
    canvas.sticker(piece.tone, kLine);
    for (int i = 0; i < 3; ++i) {
        canvas.moveTo(kMid + 8, 220 + i * 24);
        canvas.lineTo(kMid + 30, 220 + i * 24);
        canvas.stroke(piece.accent.base, 6);
    }
    // The fringe begins 2 above the lower edge at 292, so no gap shows between cloth and threads.
    for (int i = 0; i < 4; ++i) {
        canvas.moveTo(kMid + 10 + i * 6, 290);
        canvas.lineTo(kMid + 10 + i * 6, 302);
        canvas.stroke(piece.tone.line, 3);
    }
}

void sunglasses(Canvas& canvas, const DollPiece& piece, const DollFigureLook&) {
    const double y = F::kHeadY + 12;
    for (const double side : {-1.0, 1.0}) {
        canvas.heart(kMid + side * 22, y, 34);
        canvas.sticker(piece.tone, 3);
        canvas.shine(kMid + side * 22 - 6, y - 6, 5, 3, 0.8);
    }
    // The bridge and the arms use the accent's line colour, while the lenses take the tone. The
    // arms reach out to 56, the same distance as the earrings' studs.
    canvas.moveTo(kMid - 8, y - 4);
    canvas.curveTo(kMid - 3, y - 8, kMid + 3, y - 8, kMid + 8, y - 4);
    canvas.stroke(piece.accent.line, 3.5);
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid + side * 38, y - 6);
        canvas.lineTo(kMid + side * 56, y - 2);
        canvas.stroke(piece.accent.line, 3.5);
    }
}

using Drawing = void (*)(Canvas&, const DollPiece&, const DollFigureLook&);

// The drawings share one signature, even where they ignore the look, so that plain function
// pointers fit in one table. A new PieceKind needs a line here as well, because draw() has no
// fallback. The table is built once, on the first call.
const std::map<PieceKind, Drawing>& drawings() {
    static const std::map<PieceKind, Drawing> table = {
        {PieceKind::BallGown, ballGown},
        {PieceKind::FlowerSkirt, flowerSkirt},
        {PieceKind::Tutu, tutu},
        {PieceKind::MermaidTail, mermaidTail},
        {PieceKind::SunDress, sunDress},
        {PieceKind::Pyjamas, pyjamas},
        {PieceKind::Swimsuit, swimsuit},
        {PieceKind::WinterCoat, winterCoat},
        {PieceKind::Bodice, bodice},
        {PieceKind::ShellTop, shellTop},
        {PieceKind::ButterflyWings, butterflyWings},
        {PieceKind::FairyWings, fairyWings},
        {PieceKind::FeatherWings, featherWings},
        {PieceKind::LittleWings, littleWings},
        {PieceKind::Tiara, tiara},
        {PieceKind::Crown, crown},
        {PieceKind::FlowerCrown, flowerCrown},
        {PieceKind::HairBow, hairBow},
        {PieceKind::SunHat, sunHat},
        {PieceKind::Beanie, beanie},
        {PieceKind::NightCap, nightCap},
        {PieceKind::ConeHat, coneHat},
        {PieceKind::StarHeadband, starHeadband},
        {PieceKind::Earmuffs, earmuffs},
        {PieceKind::StarClip, starClip},
        {PieceKind::PearlNecklace, pearlNecklace},
        {PieceKind::HeartNecklace, heartNecklace},
        {PieceKind::Earrings, earrings},
        {PieceKind::Flats, flats},
        {PieceKind::Boots, boots},
        {PieceKind::BunnySlippers, bunnySlippers},
        {PieceKind::Shoe, shoe},
        {PieceKind::Wand, wand},
        {PieceKind::SnowWand, snowWand},
        {PieceKind::Fan, openFan},
        {PieceKind::Mirror, mirror},
        {PieceKind::Phone, phone},
        {PieceKind::Bouquet, bouquet},
        {PieceKind::Balloon, balloon},
        {PieceKind::Basket, basket},
        {PieceKind::Parasol, parasol},
        {PieceKind::Teddy, teddy},
        {PieceKind::Cupcake, cupcake},
        {PieceKind::Handbag, handbag},
        {PieceKind::Lollipop, lollipop},
        {PieceKind::Sash, sash},
        {PieceKind::Scarf, scarf},
        {PieceKind::Sunglasses, sunglasses},
    };
    return table;
}

// A shoe seen from its side, toe to the right, strap and bow on top: what a child knows as a shoe.
void sidewaysShoe(Canvas& canvas, const DollPiece& piece) {
    // The shoe is written with its toe to the right round the middle of the canvas. The negative
    // scale of a left shoe, side -1, mirrors it together with its heel, bow and shine.
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    canvas.save();
    canvas.translate(cx, cy);
    // Larger than the shoe on the foot: alone on the panel it has to read as a shoe at a glance.
    canvas.scale(piece.side * 1.4, 1.4);
    // The heel is painted first, so the sole and upper cover its top.
    canvas.roundedRect(-40, 8, 12, 26, 4);
    canvas.sticker(piece.accent, 3);
    canvas.moveTo(-44, 10);
    canvas.curveTo(-46, -14, -30, -20, -18, -10);
    canvas.curveTo(-4, 2, 18, -4, 34, 2);
    canvas.curveTo(50, 8, 52, 24, 40, 26);
    canvas.lineTo(-26, 26);
    canvas.curveTo(-34, 18, -40, 16, -44, 10);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    canvas.moveTo(-30, -12);
    canvas.curveTo(-20, -4, -8, -2, 2, -4);
    canvas.stroke(piece.tone.line, 4);
    Clipart::bow(canvas, 6, -2, 26, piece.accent);
    canvas.shine(26, 8, 8, 4, 0.6);
    canvas.restore();
}

}  // namespace

void OutfitPainter::draw(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look) {
    // at() throws std::out_of_range for a kind that has no entry in the table, so a forgotten
    // drawing stops the run instead of leaving an empty picture.
    drawings().at(piece.kind)(canvas, piece, look);
    // The hands are painted after the piece so they rest on the cloth. They become part of the
    // piece's picture, which is why such a skirt looks different while it waits.
    if (piece.swap.away == AwayLook::WithoutHands)
        DollFigure::drawHands(canvas, look);
    // For the fan just the hand that holds it is added, on the piece's side, so the fingers lie
    // over the pivot.
    if (piece.swap.away == AwayLook::FoldedFan)
        DollFigure::drawHand(canvas, look, piece.side);
}

// Takes no look, since a waiting piece is away from the doll and has neither a hand nor a pose to
// follow.
void OutfitPainter::drawAway(Canvas& canvas, const DollPiece& piece) {
    switch (piece.swap.away) {
        // These two looks paint nothing and leave the canvas as it was, so a caller that wants a
        // picture for them has to make it another way.
        case AwayLook::Same:
        case AwayLook::WithoutHands:
            break;
        case AwayLook::FoldedFan:
            foldedFan(canvas, piece);
            break;
        case AwayLook::ClosedMirror:
            closedMirror(canvas, piece);
            break;
        case AwayLook::PhoneBack:
            phoneBack(canvas, piece);
            break;
        case AwayLook::ShoeSideways:
            sidewaysShoe(canvas, piece);
            break;
    }
}

}  // namespace assetgen
