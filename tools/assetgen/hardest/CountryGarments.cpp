/*
 * Paints the clothes, headwear and accessories of a dressed doll, straight onto the canvas in the
 * doll's own coordinates, so a piece lands on the body without being moved afterwards. The entry
 * point looks the garment up in a table of painters, while whole outfits of a known kind go to
 * OutfitPainter instead. The larger clothes trace an outline and hand it to one shared routine
 * that fills it, clips the pattern to it and draws the edge. Within a painter, what is drawn later
 * covers what came before, so the order of steps is part of the picture.
 */
#include "hardest/CountryGarments.h"

#include <cmath>
#include <numbers>

#include "Palette.h"
#include "hard/OutfitPainter.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMid = DollFigure::kMidX;
constexpr double kLine = DollFigure::kLine;
constexpr double kNeckHalf = 17;
// A little wider than the body's own shoulders, so the cloth covers them.
constexpr double kShoulderHalf = DollFigure::kShoulderHalf + 5;
constexpr double kWaistHalf = 31;
constexpr double kHemY = DollFigure::kAnkleY - 6;
// The top edge of the head. Since y grows downwards, headwear subtracts from this to rise above
// the head.
constexpr double kHeadTop = DollFigure::kHeadY - DollFigure::kHeadRadius;

// The dress body from the neck down to `bottom`, `hem` half wide there.
void torso(Canvas& canvas, double bottom, double hem) {
    // Leaves a closed path and paints nothing; the caller must fill it before starting another
    // shape. The outline runs from the neckline down the right side, along the hem and back up the
    // left with mirrored numbers, so a change on one side needs its twin on the other.
    const double y0 = DollFigure::kNeckY;
    canvas.moveTo(kMid - kNeckHalf, y0);
    canvas.curveTo(kMid - 8, y0 + 12, kMid + 8, y0 + 12, kMid + kNeckHalf, y0);
    canvas.lineTo(kMid + kShoulderHalf, DollFigure::kShoulderY + 2);
    canvas.curveTo(kMid + kShoulderHalf + 2, 236, kMid + kWaistHalf, 262, kMid + kWaistHalf,
                   DollFigure::kWaistY);
    canvas.curveTo(kMid + kWaistHalf + 4, 330, kMid + hem, bottom - 60, kMid + hem, bottom);
    canvas.curveTo(kMid + hem * 0.4, bottom + 10, kMid - hem * 0.4, bottom + 10, kMid - hem, bottom);
    canvas.curveTo(kMid - hem, bottom - 60, kMid - kWaistHalf - 4, 330, kMid - kWaistHalf,
                   DollFigure::kWaistY);
    canvas.curveTo(kMid - kWaistHalf, 262, kMid - kShoulderHalf - 2, 236, kMid - kShoulderHalf,
                   DollFigure::kShoulderY + 2);
    canvas.closePath();
}

// A point `t` of the way along the arm from the shoulder to the hand (Pose::Open).
void armPoint(double side, double t, double& x, double& y) {
    // A straight blend between two points: `t` of 0 gives the shoulder, 1 the hand. `side` is -1
    // for the left of the picture and 1 for the right. The arm is read in the open pose whatever
    // pose is being drawn.
    const double sx = kMid + side * (DollFigure::kShoulderHalf - 2), sy = DollFigure::kShoulderY + 6;
    x = sx + (DollFigure::handX(Pose::Open, side) - sx) * t;
    y = sy + (DollFigure::handY(Pose::Open) - sy) * t;
}

void sleeves(Canvas& canvas, Sleeve sleeve, const Tone& tone, const Tone& trim) {
    if (sleeve == Sleeve::None)
        return;
    // Any sleeve other than None and Short, the wide one included, reaches 0.8 of the way to the
    // hand.
    const double reach = sleeve == Sleeve::Short ? 0.38 : 0.8;
    for (const double side : {-1.0, 1.0}) {
        double x0, y0, x1, y1;
        armPoint(side, 0.0, x0, y0);
        armPoint(side, reach, x1, y1);
        if (sleeve == Sleeve::Wide) {
            // A kimono's or a hanbok's sleeve: a broad bag hanging from the arm.
            canvas.moveTo(x0 - side * 8, y0 - 12);
            canvas.lineTo(x1 + side * 6, y1 - 16);
            canvas.curveTo(x1 + side * 14, y1 + 30, x1 + side * 4, y1 + 60, x1 - side * 26, y1 + 62);
            canvas.curveTo(x1 - side * 50, y1 + 40, x0, y0 + 40, x0 - side * 14, y0 + 30);
            canvas.closePath();
            canvas.sticker(tone, kLine);
            // The trim follows the mouth of the bag, starting at the same corner as the outline
            // above.
            canvas.moveTo(x1 + side * 6, y1 - 16);
            canvas.lineTo(x1 + side * 2, y1 + 16);
            canvas.stroke(trim.base, 8);
            continue;
        }
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
        canvas.tube(tone, 34, kLine);
        // The cuff covers the last 6 percent of the sleeve. Its tube is 36 wide against the
        // sleeve's 34, so it stands out by 1 on both edges.
        canvas.moveTo(x1 - (x1 - x0) * 0.06, y1 - (y1 - y0) * 0.06);
        canvas.lineTo(x1, y1);
        canvas.tube(trim, 36, kLine / 2);
    }
}

// Little motifs scattered over the current clip.
void scatter(Canvas& canvas, Pattern pattern, const Tone& accent, double left, double top, double right,
             double bottom) {
    // Motifs may reach past the given box, so the caller must have set a clip. Rows are 30 apart,
    // and odd rows move by half a column: with `left` at 100, even rows start at 110 and odd ones
    // at 126, with a motif every 32.
    int row = 0;
    for (double y = top + 14; y < bottom; y += 30, ++row) {
        for (double x = left + (row % 2) * 16 + 10; x < right; x += 32) {
            switch (pattern) {
                case Pattern::Dots:
                    canvas.circle(x, y, 4.5);
                    canvas.fill(accent.base);
                    break;
                case Pattern::Flowers:
                    for (int petal = 0; petal < 5; ++petal) {
                        const double a = petal * 2 * kPi / 5;
                        canvas.circle(x + std::cos(a) * 5.5, y + std::sin(a) * 5.5, 4.5);
                        canvas.fill(accent.base);
                    }
                    // The gold heart comes after the petals to cover the place where they meet.
                    canvas.circle(x, y, 3.5);
                    canvas.fill(palette::kGold.base);
                    break;
                // Stripes and zigzags span a whole row, so they are drawn once per row below, not
                // once per column. Plain draws nothing in either place.
                case Pattern::Stripes:
                case Pattern::Zigzag:
                case Pattern::Plain:
                    break;
            }
        }
        if (pattern == Pattern::Stripes) {
            canvas.roundedRect(left, y - 4, right - left, 8, 2);
            canvas.fill(accent.base.withAlpha(0.85));
        }
        if (pattern == Pattern::Zigzag) {
            canvas.moveTo(left, y);
            // The corners lie 16 apart and swing 7 below and above the row's middle. From `left`
            // at 100 they fall at 108 (below), 124 (above), 140 (below) and so on.
            for (double x = left; x < right; x += 16)
                canvas.lineTo(x + 8, y + ((static_cast<int>((x - left) / 16) % 2) ? -7 : 7));
            canvas.stroke(accent.base, 4);
        }
    }
}

// Fills the current path with `tone`, its pattern inside and its outline.
void cloth(Canvas& canvas, const PrincessPiece& piece, double left, double top, double right, double bottom) {
    // The outline is needed three times, for fill, clip and edge, but painting uses up cairo's
    // current path, so a copy is kept. The box passed in only tells where to lay motifs; the clip
    // decides what shows. The transform must not change while the copy is in use, because its
    // points are in the coordinates of the moment.
    cairo_t* cairo = canvas.cairo();
    cairo_path_t* path = cairo_copy_path(cairo);
    // Filled with a zero-width outline for now, since the pattern would paint over the inner half
    // of a real one.
    canvas.sticker(piece.tone, 0);
    // A cairo clip can only be made smaller, so the save before it and the restore after the
    // pattern are what remove it again. Without them, later drawing would be cut to this garment.
    canvas.save();
    cairo_new_path(cairo);
    cairo_append_path(cairo, path);
    cairo_clip(cairo);
    scatter(canvas, piece.pattern, piece.accent, left, top, right, bottom);
    canvas.restore();
    // The path is not part of what restore brings back, so it is laid down once more. The edge
    // comes last and hides the cut motifs along it.
    cairo_new_path(cairo);
    cairo_append_path(cairo, path);
    canvas.stroke(piece.tone.line, kLine);
    // The copied path belongs to this function and has to be freed here.
    cairo_path_destroy(path);
}

void robe(Canvas& canvas, const PrincessPiece& piece) {
    // Sleeves go first so that the body covers their ends at the shoulders. They must also come
    // before `torso`, whose open path they would disturb. Here `size` is half the width of the
    // hem.
    sleeves(canvas, piece.sleeve, piece.tone, piece.accent);
    torso(canvas, kHemY, piece.size);
    cloth(canvas, piece, kMid - piece.size, DollFigure::kNeckY, kMid + piece.size, kHemY);
    // The trimmed neckline and the front edge.
    canvas.moveTo(kMid - kNeckHalf, DollFigure::kNeckY);
    canvas.curveTo(kMid - 8, DollFigure::kNeckY + 14, kMid + 8, DollFigure::kNeckY + 14, kMid + kNeckHalf,
                   DollFigure::kNeckY);
    canvas.stroke(piece.accent.base, 7);
    // The hem trim is pulled in by 4 at both ends, so the wide stroke stays on the cloth.
    canvas.moveTo(kMid - piece.size + 4, kHemY - 4);
    canvas.curveTo(kMid - piece.size * 0.4, kHemY + 6, kMid + piece.size * 0.4, kHemY + 6,
                   kMid + piece.size - 4, kHemY - 4);
    canvas.stroke(piece.accent.base, 9);
}

void top(Canvas& canvas, const PrincessPiece& piece) {
    sleeves(canvas, piece.sleeve, piece.tone, piece.accent);
    // For a top, `size` is the height at which it ends, not a width.
    const double bottom = piece.size;
    // A top ending above the waist hangs nearly straight from the shoulders. A longer one widens
    // by 0.35 for each unit below 282: a size of 342 gives 31 + 21 + 2, a half width of 54.
    const double hem =
        bottom < DollFigure::kWaistY ? kShoulderHalf - 2 : kWaistHalf + (bottom - 282) * 0.35 + 2;
    torso(canvas, bottom, hem);
    cloth(canvas, piece, kMid - hem, DollFigure::kNeckY, kMid + hem, bottom);
    canvas.moveTo(kMid - hem + 3, bottom - 2);
    canvas.curveTo(kMid - hem * 0.4, bottom + 7, kMid + hem * 0.4, bottom + 7, kMid + hem - 3, bottom - 2);
    canvas.stroke(piece.accent.base, 7);
    canvas.moveTo(kMid - kNeckHalf, DollFigure::kNeckY);
    canvas.curveTo(kMid - 8, DollFigure::kNeckY + 14, kMid + 8, DollFigure::kNeckY + 14, kMid + kNeckHalf,
                   DollFigure::kNeckY);
    canvas.stroke(piece.accent.base, 6);
}

void skirt(Canvas& canvas, const PrincessPiece& piece) {
    // A high skirt starts up at the chest and is nearly shoulder wide there; the other starts 4
    // above the waist. `size` is half the width of the hem.
    const double topY = piece.high ? 234 : DollFigure::kWaistY - 4;
    const double topHalf = piece.high ? kShoulderHalf - 4 : kWaistHalf + 2;
    const double hem = piece.size;
    canvas.moveTo(kMid - topHalf, topY);
    canvas.lineTo(kMid + topHalf, topY);
    canvas.curveTo(kMid + topHalf + 20, topY + 80, kMid + hem, kHemY - 80, kMid + hem, kHemY);
    canvas.curveTo(kMid + hem * 0.4, kHemY + 12, kMid - hem * 0.4, kHemY + 12, kMid - hem, kHemY);
    canvas.curveTo(kMid - hem, kHemY - 80, kMid - topHalf - 20, topY + 80, kMid - topHalf, topY);
    canvas.closePath();
    // The pattern box goes 12 further down than the hem line to take in the curved foot of the
    // skirt.
    cloth(canvas, piece, kMid - hem, topY, kMid + hem, kHemY + 12);
    // Flounces: a scalloped edge at each tier's foot.
    for (int tier = 1; tier <= piece.tiers; ++tier) {
        // Height grows evenly from tier to tier, but the width grows with the square root, quickly
        // at first, much as the bell outline does. With 4 tiers, the first lies a quarter of the
        // way down yet halfway out from top to hem width. The last lands on the hem itself. With
        // no tiers the loop does not run, so nothing is divided by zero.
        const double y = topY + (kHemY - topY) * tier / piece.tiers;
        const double half = topHalf + (hem - topHalf) * std::sqrt(static_cast<double>(tier) / piece.tiers);
        const int scallops = 5 + tier * 2;
        canvas.moveTo(kMid - half, y - 4);
        // Each scallop ends where the next begins, so the row is one continuous line. Both control
        // points hang 16 below the ends, which makes a round lobe with a sharp point between
        // neighbours.
        for (int i = 0; i < scallops; ++i) {
            const double x0 = kMid - half + 2 * half * i / scallops,
                         x1 = kMid - half + 2 * half * (i + 1) / scallops;
            canvas.curveTo(x0, y + 12, x1, y + 12, x1, y - 4);
        }
        canvas.stroke(piece.accent.base, tier == piece.tiers ? 8 : 5);
    }
    // The waistband is painted last to cover the skirt's upper edge and the start of the pattern.
    canvas.roundedRect(kMid - topHalf - 2, topY - 5, 2 * topHalf + 4, 12, 6);
    canvas.sticker(piece.accent, kLine / 2);
}

void trousers(Canvas& canvas, const PrincessPiece& piece) {
    // Each leg is a path of its own, with the inner edges 4 from the middle, which leaves a gap of
    // 8 at the hem.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid, DollFigure::kHipY);
        canvas.lineTo(kMid + side * (kWaistHalf + 4), DollFigure::kWaistY);
        canvas.lineTo(kMid + side * piece.size, kHemY);
        canvas.lineTo(kMid + side * 4, kHemY);
        canvas.closePath();
        // Both legs get the same pattern box, so stripes and motifs line up across the two.
        cloth(canvas, piece, kMid - piece.size, DollFigure::kWaistY, kMid + piece.size, kHemY);
        // The rectangle needs its left edge, which is the outer side on one leg and the inner side
        // on the other. With a size of 40, the left cuff starts at -40 from the middle and the
        // right one at 4, both 36 wide.
        canvas.roundedRect(std::min(kMid + side * piece.size, kMid + side * 4), kHemY - 8,
                           std::abs(piece.size - 4), 10, 4);
        canvas.sticker(piece.accent, kLine / 2);
    }
}

void sash(Canvas& canvas, const PrincessPiece& piece) {
    // The band is 34 high and starts 16 above the waist, so it covers the joint between an upper
    // and a lower piece. The pattern box of 40 to either side is slightly wider than the band's
    // 37.
    const double y = DollFigure::kWaistY - 16;
    canvas.roundedRect(kMid - kWaistHalf - 6, y, 2 * kWaistHalf + 12, 34, 6);
    cloth(canvas, piece, kMid - 40, y, kMid + 40, y + 34);
    canvas.roundedRect(kMid - kWaistHalf - 6, y + 13, 2 * kWaistHalf + 12, 8, 3);
    canvas.fill(piece.accent.base);
    // The knot and its two tails.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid, y + 17);
        canvas.curveTo(kMid + side * 16, y + 40, kMid + side * 20, y + 70, kMid + side * 14, y + 84);
        canvas.lineTo(kMid + side * 2, y + 78);
        canvas.closePath();
        canvas.sticker(piece.tone, kLine / 2);
    }
    // Painted after the tails to hide where they start.
    canvas.circle(kMid, y + 17, 9);
    canvas.sticker(piece.accent, kLine / 2);
}

void shawl(Canvas& canvas, const PrincessPiece& piece) {
    // The cloth runs from the shoulder on the left of the picture across the chest to the opposite
    // hip and hangs down to 500. The path follows the upper edge down, then the lower edge back
    // up.
    canvas.moveTo(kMid - kShoulderHalf - 4, DollFigure::kShoulderY - 6);
    canvas.curveTo(kMid - 10, 190, kMid + 10, 250, kMid + kWaistHalf + 30, 330);
    canvas.curveTo(kMid + 60, 420, kMid + 50, 470, kMid + 56, 500);
    canvas.lineTo(kMid + 26, 496);
    canvas.curveTo(kMid + 20, 420, kMid + 14, 360, kMid - 8, 320);
    canvas.curveTo(kMid - 26, 290, kMid - 40, 260, kMid - kShoulderHalf - 10, DollFigure::kShoulderY + 30);
    canvas.closePath();
    // Slightly see-through, so the dress shows faintly, and filled without an outline.
    canvas.fill(piece.tone.base.withAlpha(0.92));
    // Repeats the first part of the outline to trim that edge. If the curves above change, these
    // must change with them. The lower edge gets no trim.
    canvas.moveTo(kMid - kShoulderHalf - 4, DollFigure::kShoulderY - 6);
    canvas.curveTo(kMid - 10, 190, kMid + 10, 250, kMid + kWaistHalf + 30, 330);
    canvas.curveTo(kMid + 60, 420, kMid + 50, 470, kMid + 56, 500);
    canvas.stroke(piece.accent.base, 8);
    canvas.moveTo(kMid + 56, 500);
    canvas.lineTo(kMid + 26, 496);
    canvas.stroke(piece.accent.base, 8);
}

void collar(Canvas& canvas, const PrincessPiece& piece) {
    // Bands beyond the fourth start the colours over again.
    const Tone bands[] = {piece.tone, piece.accent, palette::kGold, piece.accent};
    const double cy = DollFigure::kNeckY - 6;
    // The widest band goes first and each smaller one covers its middle, leaving rings 10 wide.
    for (int band = piece.tiers - 1; band >= 0; --band) {
        const double r = 26 + band * 10;
        // The stretch applies while the path is built and is undone before painting, so the band
        // becomes a wide oval but its outline keeps an even thickness. The arc covers the lower
        // half, because y grows downwards.
        canvas.save();
        canvas.translate(kMid, cy);
        canvas.scale(1.25, 1.0);
        canvas.moveTo(r, 0);
        cairo_arc(canvas.cairo(), 0, 0, r, 0.05 * kPi, 0.95 * kPi);
        canvas.closePath();
        canvas.restore();
        canvas.sticker(bands[band % 4], kLine / 2);
    }
    // Eleven beads hang just outside the widest band: with 3 tiers that band has a radius of 46
    // and the beads lie at 53. The 1.25 repeats the stretch by hand, since the transform is no
    // longer in force.
    for (int bead = 0; bead < 11; ++bead) {
        const double a = 0.1 * kPi + bead * 0.8 * kPi / 10;
        const double r = 26 + piece.tiers * 10 - 3;
        canvas.circle(kMid + std::cos(a) * r * 1.25, cy + std::sin(a) * r, 4.5);
        canvas.sticker(palette::kGold, 1.5);
    }
}

void conicalHat(Canvas& canvas, const PrincessPiece& piece) {
    const double brimY = kHeadTop + 26;
    canvas.moveTo(kMid, kHeadTop - 52);
    canvas.lineTo(kMid + 112, brimY);
    canvas.curveTo(kMid + 60, brimY + 14, kMid - 60, brimY + 14, kMid - 112, brimY);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    // Seven ribs fan out from just below the tip. Their feet rise by 2 per step away from the
    // middle, from 6 below the brim line to level with it, to follow the curved brim.
    for (int rib = -3; rib <= 3; ++rib) {
        canvas.moveTo(kMid, kHeadTop - 48);
        canvas.lineTo(kMid + rib * 30, brimY + 6 - std::abs(rib) * 2);
        canvas.stroke(piece.tone.line.withAlpha(0.5), 2);
    }
    // The ribbon tied under the chin.
    for (const double side : {-1.0, 1.0}) {
        // Round the face, not over it.
        canvas.moveTo(kMid + side * 58, brimY + 8);
        canvas.curveTo(kMid + side * 68, 160, kMid + side * 42, 194, kMid + side * 6, 194);
        canvas.stroke(piece.accent.base, 3.5);
    }
}

void kokoshnik(Canvas& canvas, const PrincessPiece& piece) {
    const double base = kHeadTop + 30;
    canvas.moveTo(kMid - 62, base);
    canvas.curveTo(kMid - 76, base - 60, kMid - 30, kHeadTop - 56, kMid, kHeadTop - 58);
    canvas.curveTo(kMid + 30, kHeadTop - 56, kMid + 76, base - 60, kMid + 62, base);
    canvas.curveTo(kMid + 30, base - 16, kMid - 30, base - 16, kMid - 62, base);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    // A smaller copy of the outline without its lower edge, so the trim runs round the crest and
    // stays open at the forehead.
    canvas.moveTo(kMid - 52, base - 10);
    canvas.curveTo(kMid - 60, base - 56, kMid - 24, kHeadTop - 42, kMid, kHeadTop - 44);
    canvas.curveTo(kMid + 24, kHeadTop - 42, kMid + 60, base - 56, kMid + 52, base - 10);
    canvas.stroke(piece.accent.base, 6);
    canvas.circle(kMid, kHeadTop - 12, 14);
    canvas.sticker(piece.accent, 2);
    // Nine pearls, 12 apart, follow the arched lower edge: the sine lifts the middle one by 8 and
    // leaves the two at the ends unlifted.
    for (int pearl = 0; pearl < 9; ++pearl) {
        canvas.circle(kMid - 48 + pearl * 12, base - 6 - std::sin(pearl * kPi / 8) * 8, 4.5);
        canvas.sticker(palette::kCream, 1.5);
    }
}

void templeCrown(Canvas& canvas, const PrincessPiece& piece) {
    // Both values are carried from tier to tier and then used by the spire. Each tier is 16 higher
    // and 0.74 as wide: half widths of 52, 38.5, 28.5, 21.1 and 15.6. The rings are 18 high, so
    // they overlap by 2 and no gap shows.
    double y = kHeadTop + 24, half = 52;
    for (int tier = 0; tier < 5; ++tier) {
        canvas.roundedRect(kMid - half, y - 16, 2 * half, 18, 7);
        canvas.sticker(piece.tone, kLine / 2);
        canvas.circle(kMid, y - 7, 4);
        canvas.fill(piece.accent.base);
        y -= 16, half *= 0.74;
    }
    // The loop leaves `half` at about 11.5 and `y` at 56 above the head's top, so the spire stands
    // on the last ring and ends 100 above the head.
    canvas.moveTo(kMid - half, y + 2);
    canvas.lineTo(kMid, y - 44);
    canvas.lineTo(kMid + half, y + 2);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine / 2);
    // The side flaps over the ears.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid + side * 50, kHeadTop + 18);
        canvas.curveTo(kMid + side * 74, kHeadTop + 40, kMid + side * 70, kHeadTop + 66, kMid + side * 58,
                       kHeadTop + 76);
        canvas.lineTo(kMid + side * 50, kHeadTop + 40);
        canvas.closePath();
        canvas.sticker(piece.tone, kLine / 2);
    }
}

void leaf(Canvas& canvas, double x, double y, double angle, const Tone& tone) {
    // Turned about its own centre; the restore leaves the caller's transform as it was.
    canvas.save();
    canvas.translate(x, y);
    canvas.rotate(angle);
    canvas.ellipse(0, 0, 13, 6);
    canvas.restore();
    canvas.sticker(tone, 2);
}

void wreath(Canvas& canvas, const PrincessPiece& piece) {
    const double cy = kHeadTop + 30;
    // Thirteen leaves lie on the upper half of a flat oval, which makes the wreath curve round the
    // head. A quarter turn added to the angle lays a leaf along the band, and the extra 0.4 tilts
    // it so the leaves overlap like a braid.
    for (int i = 0; i <= 12; ++i) {
        const double a = kPi + i * kPi / 12;
        leaf(canvas, kMid + std::cos(a) * 66, cy + std::sin(a) * 26, a + kPi / 2 + 0.4, piece.tone);
    }
    canvas.circle(kMid, kHeadTop + 6, 8);
    canvas.sticker(piece.accent, 2);
}

void feathers(Canvas& canvas, const PrincessPiece& piece) {
    const Tone plumes[] = {piece.tone, piece.accent, palette::kGold};
    // Nine plumes fan out 18 degrees apart. The quarter turn makes each one's own upward direction
    // point away from the head: the middle plume, at minus half pi, gets no turn and stands
    // upright.
    for (int i = 0; i < 9; ++i) {
        const double a = -kPi * 0.9 + i * kPi * 0.8 / 8;
        canvas.save();
        canvas.translate(kMid + std::cos(a) * 30, kHeadTop + 24 + std::sin(a) * 30);
        canvas.rotate(a + kPi / 2);
        canvas.ellipse(0, -44, 16, 46);
        canvas.restore();
        canvas.sticker(plumes[i % 3], kLine / 2);
    }
    // The headband comes after the plumes to hide their lower ends.
    canvas.roundedRect(kMid - 62, kHeadTop + 12, 124, 20, 10);
    canvas.sticker(palette::kGold, kLine / 2);
    for (int gem = 0; gem < 5; ++gem) {
        canvas.circle(kMid - 40 + gem * 20, kHeadTop + 22, 5);
        canvas.sticker(piece.accent, 1.5);
    }
}

void headVeil(Canvas& canvas, const PrincessPiece& piece) {
    cairo_t* cairo = canvas.cairo();
    const double cy = DollFigure::kHeadY;
    canvas.moveTo(kMid - 70, DollFigure::kShoulderY + 40);
    canvas.curveTo(kMid - 92, cy + 20, kMid - 86, cy - 70, kMid, cy - 74);
    canvas.curveTo(kMid + 86, cy - 70, kMid + 92, cy + 20, kMid + 70, DollFigure::kShoulderY + 40);
    canvas.curveTo(kMid + 30, DollFigure::kShoulderY + 20, kMid - 30, DollFigure::kShoulderY + 20, kMid - 70,
                   DollFigure::kShoulderY + 40);
    canvas.closePath();
    // Starts the circle as a separate shape; otherwise cairo would draw a line to it from the
    // veil's outline.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, kMid, cy + 4, DollFigure::kHeadRadius + 2, 0, 2 * kPi);
    // Under the even-odd rule the circle inside the veil counts as a hole, so the face stays
    // uncovered whichever way the two outlines run.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.fill(piece.tone.base.withAlpha(0.55));
    // The rule stays in the cairo context, so it is set back, or later shapes with overlapping
    // parts would get holes too.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
    canvas.moveTo(kMid - 58, cy - 38);
    canvas.curveTo(kMid - 30, cy - 70, kMid + 30, cy - 70, kMid + 58, cy - 38);
    canvas.stroke(piece.accent.base, 7);
    // Seven coins lie on a flat oval from 1.2 to 1.8 times pi, its upper part, and so follow the
    // forehead.
    for (int coin = 0; coin < 7; ++coin) {
        const double a = kPi * (1.2 + coin * 0.1);
        canvas.circle(kMid + std::cos(a) * 62, cy - 12 + std::sin(a) * 40, 4.5);
        canvas.sticker(palette::kGold, 1.5);
    }
}

void kerchief(Canvas& canvas, const PrincessPiece& piece) {
    const double cy = DollFigure::kHeadY;
    // The lower edge bows upwards, which leaves the forehead free below the cloth.
    canvas.moveTo(kMid - 68, cy - 6);
    canvas.curveTo(kMid - 72, cy - 74, kMid + 72, cy - 74, kMid + 68, cy - 6);
    canvas.curveTo(kMid + 40, cy - 42, kMid - 40, cy - 42, kMid - 68, cy - 6);
    canvas.closePath();
    cloth(canvas, piece, kMid - 72, cy - 74, kMid + 72, cy);
    // Unlike elsewhere, `side` does not mirror here: both ends of the knot hang on the right, and
    // the sign spreads one above the other, ending 8 and 28 below the head's centre.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid + 62, cy - 14);
        canvas.curveTo(kMid + 86, cy - 10 + side * 8, kMid + 96, cy + 6 + side * 12, kMid + 92,
                       cy + 18 + side * 10);
        canvas.lineTo(kMid + 76, cy - 2);
        canvas.closePath();
        canvas.sticker(piece.tone, kLine / 2);
    }
}

void pillboxHat(Canvas& canvas, const PrincessPiece& piece) {
    const double y = kHeadTop - 14;
    canvas.moveTo(kMid - 40, y + 34);
    canvas.lineTo(kMid - 34, y - 10);
    canvas.curveTo(kMid - 12, y - 18, kMid + 12, y - 18, kMid + 34, y - 10);
    canvas.lineTo(kMid + 40, y + 34);
    canvas.curveTo(kMid + 12, y + 42, kMid - 12, y + 42, kMid - 40, y + 34);
    canvas.closePath();
    canvas.sticker(piece.tone, kLine);
    // The band follows the curved foot of the hat 8 higher, its ends pulled in by 1 to suit the
    // sloping sides.
    canvas.moveTo(kMid - 39, y + 26);
    canvas.curveTo(kMid - 12, y + 34, kMid + 12, y + 34, kMid + 39, y + 26);
    canvas.stroke(piece.accent.base, 7);
    // A tassel falling at the side.
    canvas.moveTo(kMid + 20, y - 12);
    canvas.curveTo(kMid + 50, y - 10, kMid + 56, y + 20, kMid + 54, y + 40);
    canvas.stroke(piece.accent.base, 4);
    // The tassel's top lies 3 above the end of the cord, so the two join without a gap.
    canvas.ellipse(kMid + 54, y + 48, 6, 11);
    canvas.sticker(piece.accent, 1.5);
}

void hairFlower(Canvas& canvas, const PrincessPiece& piece) {
    // `side` works as a sign: 1 puts the flower on the right, -1 on the left, and the leaf's
    // offset and tilt flip along with it.
    const double x = kMid + piece.side * 50, y = kHeadTop + 18;
    for (int petal = 0; petal < 6; ++petal) {
        const double a = petal * kPi / 3;
        canvas.circle(x + std::cos(a) * 15, y + std::sin(a) * 15, 13);
        canvas.sticker(piece.tone, 2);
    }
    // The centre covers the inner parts of the six petals, which overlap there.
    canvas.circle(x, y, 10);
    canvas.sticker(piece.accent, 2);
    leaf(canvas, x - piece.side * 24, y + 18, piece.side * 0.7, palette::kLeaves);
}

void hairpin(Canvas& canvas, const PrincessPiece& piece) {
    const double x = kMid + piece.side * 34, y = kHeadTop + 2;
    // The pin slants up and outwards, away from the middle of the head, and its ornament sits on
    // the outer end.
    canvas.moveTo(x - piece.side * 40, y + 26);
    canvas.lineTo(x + piece.side * 30, y - 20);
    canvas.tube(piece.tone, 8, 2);
    canvas.circle(x + piece.side * 30, y - 20, 11);
    canvas.sticker(piece.accent, 2);
    // Three strands start from one point under the ornament. Each reaches 3 further out and 9
    // further down than the one before, so their beads hang apart, 2 below the strand's end.
    for (int i = 1; i <= 3; ++i) {
        canvas.moveTo(x + piece.side * 30, y - 14);
        canvas.lineTo(x + piece.side * (30 + i * 3), y + 4 + i * 9);
        canvas.stroke(piece.tone.line, 2);
        canvas.circle(x + piece.side * (30 + i * 3), y + 6 + i * 9, 3.5);
        canvas.fill(piece.accent.base);
    }
}

void bangles(Canvas& canvas, const PrincessPiece& piece) {
    for (const double side : {-1.0, 1.0}) {
        double x, y;
        // At 0.86 of the arm the rings sit just past the end of a long sleeve, which stops at 0.8.
        armPoint(side, 0.86, x, y);
        // Each further ring moves inwards and up from the hand, and the middle one takes the
        // accent colour.
        for (int ring = 0; ring < 3; ++ring) {
            canvas.save();
            canvas.translate(x - side * ring * 3.5, y - ring * 5);
            canvas.rotate(side * -0.5);
            canvas.ellipse(0, 0, 17, 6);
            canvas.restore();
            canvas.stroke(ring == 1 ? piece.accent.base : piece.tone.base, 4.5);
        }
    }
}

void harp(Canvas& canvas, const PrincessPiece& piece) {
    // Stands beside the doll, 150 to the right of its middle, instead of on the body.
    const double x = kMid + 150, y = 380;
    canvas.moveTo(x - 40, y + 80);
    canvas.curveTo(x - 70, y + 10, x - 60, y - 70, x - 30, y - 90);
    canvas.stroke(piece.tone.line, 16);
    // The same curve is stroked again, narrower, over the dark one: 10 on top of 16 leaves an
    // outline 3 wide on both edges. The two curves must stay identical, here and for the other
    // arm.
    canvas.moveTo(x - 40, y + 80);
    canvas.curveTo(x - 70, y + 10, x - 60, y - 70, x - 30, y - 90);
    canvas.stroke(piece.tone.base, 10);
    canvas.moveTo(x + 40, y + 80);
    canvas.curveTo(x + 70, y + 10, x + 60, y - 70, x + 30, y - 90);
    canvas.stroke(piece.tone.line, 16);
    canvas.moveTo(x + 40, y + 80);
    canvas.curveTo(x + 70, y + 10, x + 60, y - 70, x + 30, y - 90);
    canvas.stroke(piece.tone.base, 10);
    canvas.roundedRect(x - 50, y - 78, 100, 14, 7);
    canvas.sticker(piece.tone, kLine / 2);
    canvas.roundedRect(x - 52, y + 74, 104, 22, 10);
    canvas.sticker(piece.accent, kLine / 2);
    // Seven strings, 10 apart, run exactly from the foot of the crossbar to the top of the base.
    // They are painted last, and the bars are placed to match, so moving one means moving the
    // other.
    for (int string = -3; string <= 3; ++string) {
        canvas.moveTo(x + string * 10, y - 64);
        canvas.lineTo(x + string * 10, y + 74);
        canvas.stroke(palette::kCream.base, 2);
    }
}

void carpet(Canvas& canvas, const PrincessPiece& piece) {
    // Centred a little below the feet, so the doll seems to stand on it.
    const double cy = DollFigure::kFootY + 8;
    canvas.ellipse(kMid, cy, 160, 26);
    canvas.sticker(piece.tone, kLine);
    canvas.ellipse(kMid, cy, 134, 18);
    canvas.stroke(piece.accent.base, 5);
    for (int i = -4; i <= 4; ++i) {
        canvas.save();
        canvas.translate(kMid + i * 28, cy);
        // Flattens the stars so they appear to lie on the carpet. Moving to each star's place
        // first keeps the squash from shifting it.
        canvas.scale(1.0, 0.45);
        canvas.star(0, 0, 12, 5, 4);
        canvas.restore();
        canvas.fill(piece.accent.base);
    }
}

}  // namespace

void CountryGarments::draw(Canvas& canvas, const PrincessPiece& piece, const DollFigureLook& look) {
    using Painter = void (*)(Canvas&, const PrincessPiece&);
    struct Entry {
        Garment garment;
        Painter paint;
    };
    // A new garment needs a row here; one without a row draws nothing and reports nothing. The
    // painters share one signature, which is why `look` does not reach them.
    static constexpr Entry kPainters[] = {
        {Garment::Robe, robe},
        {Garment::Top, top},
        {Garment::Skirt, skirt},
        {Garment::Trousers, trousers},
        {Garment::Sash, sash},
        {Garment::Shawl, shawl},
        {Garment::Collar, collar},
        {Garment::ConicalHat, conicalHat},
        {Garment::Kokoshnik, kokoshnik},
        {Garment::TempleCrown, templeCrown},
        {Garment::Wreath, wreath},
        {Garment::Feathers, feathers},
        {Garment::HeadVeil, headVeil},
        {Garment::Kerchief, kerchief},
        {Garment::PillboxHat, pillboxHat},
        {Garment::HairFlower, hairFlower},
        {Garment::Hairpin, hairpin},
        {Garment::Bangles, bangles},
        {Garment::Harp, harp},
        {Garment::Carpet, carpet},
    };
    // An outfit is passed on as a DollPiece carrying its colours and side, and only this path uses
    // `look`. An outfit without a kind falls through to the table, which has no row for it, so
    // nothing is drawn.
    if (piece.garment == Garment::Outfit && piece.kind) {
        DollPiece borrowed{piece.name, *piece.kind, piece.tone, piece.accent};
        borrowed.side = piece.side;
        OutfitPainter::draw(canvas, borrowed, look);
        return;
    }
    for (const Entry& entry : kPainters)
        if (entry.garment == piece.garment)
            entry.paint(canvas, piece);
}

}  // namespace assetgen
