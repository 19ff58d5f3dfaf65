/*
 * Paints the rooms, landscapes, furniture and trimmings that the scenes are put together from. The
 * functions keep no state between calls apart from a table of easy-mode pieces, built at the first
 * lookup; colours and positions come in as arguments, in scene units with y down. Shapes are
 * layered from back to front, so shadows, glows and stems come before the parts that cover them.
 * Where the canvas is moved, scaled or clipped, its state is saved first and restored afterwards,
 * so the caller goes on drawing in its own units.
 */
#include "normal/SceneKit.h"

#include <cmath>
#include <map>
#include <string>

#include "Palette.h"
#include "easy/EasyThemes.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kOutline = 4;

// The fractional part of i times the golden ratio: points that spread evenly without clumping.
double spread(double i) {
    // Taking off the whole part leaves a value from 0 up to but not including 1: 1, 2 and 3 give
    // about 0.618, 0.236 and 0.854.
    const double value = i * 0.6180339887498949;
    return value - std::floor(value);
}

// Finds a piece by the text of its name, which must not be null since it becomes a std::string
// key. The map is filled once and kept for the rest of the run, so the art it points to must live
// as long. If two pieces share a name, the later one wins.
const PieceArt* pieceArt(const char* name) {
    static const std::map<std::string, const PieceArt*> byName = [] {
        std::map<std::string, const PieceArt*> map;
        for (const EasyThemes::Piece& piece : EasyThemes::pieces())
            map[piece.name] = piece.art;
        return map;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

}  // namespace

// The wall is painted after the floor, so whatever it draws along kFloorY lies on top of the
// floor's upper edge.
void SceneKit::room(Canvas& canvas, const Tone& wall, const Rgba& stripe, Floor floor,
                    const Tone& floorTone) {
    switch (floor) {
        case Floor::Boards:
            Scenery::floorBoards(canvas, kFloorY, floorTone);
            break;
        case Floor::Tiles:
            Scenery::floorTiles(canvas, kFloorY, floorTone);
            break;
    }
    Scenery::wall(canvas, kFloorY, wall, stripe);
}

void SceneKit::countryside(Canvas& canvas, const Rgba& top, const Rgba& bottom, const Tone& hills,
                           const Tone& land) {
    // The sky runs 40 units past kFloorY so that no gap can open behind the edge of the land. The
    // hills come next and the land last, covering their feet.
    Scenery::gradient(canvas, 0, 0, kWidth, kFloorY + 40, top, bottom);
    Scenery::hill(canvas, 250, kFloorY - 80, 420, hills);
    Scenery::hill(canvas, 1120, kFloorY - 60, 460,
                  {hills.light.mix(pal::kWhite, 0.3), hills.light, hills.line});
    Scenery::ground(canvas, kFloorY, land);
}

void SceneKit::object(Canvas& canvas, const char* pieceName, double cx, double cy, double size) {
    const PieceArt* art = pieceArt(pieceName);
    if (!art)
        return;
    // Piece art is drawn in a box 100 units wide around its own origin, so a size of 58 means a
    // factor of 0.58. The guard needs a name: an unnamed one would be destroyed at once and the
    // art painted unscaled.
    const Scaled box(canvas, cx, cy, size / 100);
    art->paint(canvas);
}

// Moving before scaling keeps x and y in the caller's units; the other way round, they would be
// multiplied by the factor too. Guards have to end in the reverse order of their making, which
// block scope ensures.
SceneKit::Scaled::Scaled(Canvas& canvas, double x, double y, double factor) : canvas_(canvas) {
    canvas.save();
    canvas.translate(x, y);
    canvas.scale(factor, factor);
}

// Call it before drawing the thing that stands there, which then covers the middle of the shadow.
void SceneKit::footShadow(Canvas& canvas, double cx, double y, double halfWidth) {
    canvas.ellipse(cx, y, halfWidth, halfWidth * 0.16);
    canvas.fill(pal::kInk.withAlpha(0.12));
}

void SceneKit::window(Canvas& canvas, double cx, double top, double width, double height,
                      const Tone& curtains, View view) {
    const double x = cx - width / 2;
    canvas.roundedRect(x, top, width, height, 14);
    canvas.sticker({pal::kWhite, pal::kCream.base, pal::kCream.line}, kOutline);
    const double glassX = x + 10, glassY = top + 10, glassWidth = width - 20, glassHeight = height - 20;
    canvas.save();
    // The clip holds the view inside the glass until the restore. cairo_clip also uses up the
    // path, which is why the same rectangle is built again below for the outline.
    canvas.roundedRect(glassX, glassY, glassWidth, glassHeight, 8);
    cairo_clip(canvas.cairo());
    view(canvas, glassX, glassY, glassWidth, glassHeight);
    canvas.restore();
    canvas.roundedRect(glassX, glassY, glassWidth, glassHeight, 8);
    canvas.stroke(pal::kCream.line, 2.5);
    canvas.moveTo(cx, glassY);
    canvas.lineTo(cx, glassY + glassHeight);
    canvas.jumpTo(glassX, top + height * 0.45);
    canvas.lineTo(glassX + glassWidth, top + height * 0.45);
    canvas.stroke(pal::kCream.line, 6);
    // The curtains hang inside the frame, so the window keeps to its own width.
    for (const double side : {-1.0, 1.0}) {
        // With side -1 for the left and 1 for the right, one set of formulas draws both curtains.
        // In a window 116 wide each covers about 25.5 units at the top, leaving 65 open between
        // them.
        const double edge = cx + side * width / 2;
        const double inner = edge - side * width * 0.22;
        canvas.moveTo(edge, top - 8);
        canvas.lineTo(inner, top - 8);
        canvas.curveTo(inner - side * 4, top + height * 0.35, edge - side * 2, top + height * 0.5,
                       edge - side * 3, top + height * 0.6);
        canvas.curveTo(edge - side * 10, top + height * 0.8, edge - side * 2, top + height, edge,
                       top + height + 12);
        canvas.closePath();
        canvas.sticker(curtains, 3);
    }
    // The rod comes last, from 16 to 4 above the window's top, and hides the curtains' upper edge
    // at 8 above.
    canvas.roundedRect(x - 8, top - 16, width + 16, 12, 6);
    canvas.sticker(pal::kChocolate, 3);
}

// Sizes and places are fractions of the given rectangle, so the view fits any window. It does no
// clipping itself and relies on window() for that.
void SceneKit::dayView(Canvas& canvas, double x, double y, double width, double height) {
    Scenery::gradient(canvas, x, y, width, height, Rgba::hex(0x9fd8ff), Rgba::hex(0xe6f6ff));
    Scenery::cloud(canvas, x + width * 0.4, y + height * 0.3, width * 0.55);
    Scenery::hill(canvas, x + width * 0.5, y + height * 0.72, width * 0.8, pal::kMint);
}

void SceneKit::tiles(Canvas& canvas, double x, double y, double width, double height, const Tone& tone) {
    Scenery::gradient(canvas, x, y, width, height, tone.light, tone.base);
    constexpr double kTile = 54;
    // The grid is gathered into one path and stroked once, so the see-through white does not
    // double up where lines cross. Upright lines start half a tile in: a width of 120 gets them at
    // 27 and 81.
    canvas.moveTo(x, y);
    for (double at = y + kTile; at < y + height; at += kTile) {
        canvas.jumpTo(x, at);
        canvas.lineTo(x + width, at);
    }
    for (double at = x + kTile / 2; at < x + width; at += kTile) {
        canvas.jumpTo(at, y);
        canvas.lineTo(at, y + height);
    }
    canvas.stroke(pal::kWhite.withAlpha(0.7), 3);
}

void SceneKit::valance(Canvas& canvas, const Tone& cloth, double depth) {
    constexpr double kSwag = 167;
    canvas.roundedRect(-10, -10, kWidth + 20, depth * 0.4 + 10, 0);
    canvas.sticker(cloth, 0);
    // The last swag may run past the right edge, which leaves no bare strip when the width is not
    // a multiple of kSwag. A swag's lowest point is 0.25 * 0.4 + 0.75 * 1.1 = 0.925 of the depth.
    for (double x = 0; x < kWidth; x += kSwag) {
        canvas.moveTo(x, 0);
        canvas.lineTo(x + kSwag, 0);
        canvas.lineTo(x + kSwag, depth * 0.4);
        canvas.curveTo(x + kSwag * 0.7, depth * 1.1, x + kSwag * 0.3, depth * 1.1, x, depth * 0.4);
        canvas.closePath();
        canvas.sticker(cloth, kOutline);
        canvas.moveTo(x + 12, depth * 0.5);
        canvas.curveTo(x + kSwag * 0.35, depth * 0.85, x + kSwag * 0.65, depth * 0.85, x + kSwag - 12,
                       depth * 0.5);
        canvas.stroke(cloth.line.withAlpha(0.35), 3);
    }
    // A second loop, so that the tassels lie over the joins of swags already painted on both
    // sides.
    for (double x = 0; x <= kWidth; x += kSwag) {
        canvas.moveTo(x, depth * 0.4);
        canvas.lineTo(x, depth * 0.75);
        canvas.stroke(pal::kGold.line, 3);
        canvas.moveTo(x, depth * 0.72);
        canvas.lineTo(x + 8, depth * 0.98);
        canvas.lineTo(x - 8, depth * 0.98);
        canvas.closePath();
        canvas.sticker(pal::kGold, 2.5);
    }
}

void SceneKit::edgeCurtain(Canvas& canvas, bool left, double top, double bottom, double width,
                           const Tone& cloth) {
    // The outer edge lies 6 units outside the picture, which keeps its outline out of sight.
    // `side` points towards the middle and mirrors the shape. For a left curtain 70 wide, the
    // cloth reaches x 64 at the top, 15 at the waist and 46.5 at the hem.
    const double edge = left ? -6 : kWidth + 6;
    const double side = left ? 1 : -1;
    const double waist = top + (bottom - top) * 0.55;
    canvas.moveTo(edge, top);
    canvas.lineTo(edge + side * width, top);
    canvas.curveTo(edge + side * width * 0.9, top + (waist - top) * 0.6, edge + side * width * 0.35,
                   waist - 20, edge + side * width * 0.3, waist);
    canvas.curveTo(edge + side * width * 0.5, waist + 40, edge + side * width * 0.8, bottom - 30,
                   edge + side * width * 0.75, bottom);
    canvas.lineTo(edge, bottom);
    canvas.closePath();
    canvas.sticker(cloth, kOutline);
    for (const double fold : {0.3, 0.55}) {
        canvas.moveTo(edge + side * width * fold, top + 6);
        canvas.curveTo(edge + side * width * fold * 0.7, top + (waist - top) * 0.5, edge + side * width * 0.2,
                       waist - 30, edge + side * width * 0.2, waist - 10);
        canvas.stroke(cloth.line.withAlpha(0.35), 3);
    }
    canvas.roundedRect(edge + side * width * 0.3 - 14, waist - 8, 28, 16, 8);
    canvas.sticker(pal::kGold, 3);
}

// Base and shade have fixed sizes, so `height` changes just the pole and must be above 48 for it
// to rise at all. The pole ends 40 below the top, behind the shade, which reaches down to 44.
void SceneKit::floorLamp(Canvas& canvas, double cx, double feetY, double height, const Tone& shade) {
    footShadow(canvas, cx, feetY, 34);
    canvas.ellipse(cx, feetY - 6, 28, 8);
    canvas.sticker(pal::kChocolate, 3);
    canvas.moveTo(cx, feetY - 8);
    canvas.lineTo(cx, feetY - height + 40);
    canvas.tube(pal::kChocolate, 6, 2.5);
    const double top = feetY - height;
    canvas.glow(cx, top + 40, 50, pal::kLemon.light.withAlpha(0.6));
    canvas.moveTo(cx - 22, top);
    canvas.lineTo(cx + 22, top);
    canvas.lineTo(cx + 40, top + 44);
    canvas.lineTo(cx - 40, top + 44);
    canvas.closePath();
    canvas.sticker(shade, kOutline);
    canvas.roundedRect(cx - 40, top + 36, 80, 8, 4);
    canvas.fill(shade.line.withAlpha(0.4));
}

// The pot takes 30% of the height and the longest leaf 70 * s the rest: at 120, that is 36 + 84.
// Angles are in radians with y down, so -1.57 points straight up. The pot is painted after the
// leaves to hide where they meet.
void SceneKit::pottedPlant(Canvas& canvas, double cx, double feetY, double height, const Tone& pot) {
    footShadow(canvas, cx, feetY, 36);
    const double potTop = feetY - height * 0.3;
    const double s = height / 100;
    canvas.save();
    canvas.translate(cx, potTop);
    for (const auto& [angle, length] :
         {std::pair{-2.4, 52.0}, {-1.9, 64.0}, {-1.57, 70.0}, {-1.2, 62.0}, {-0.75, 50.0}}) {
        PieceKit::leaf(canvas, 0, 0, length * s, angle, pal::kLeaves);
    }
    canvas.restore();
    canvas.moveTo(cx - 26 * s, potTop);
    canvas.lineTo(cx + 26 * s, potTop);
    canvas.lineTo(cx + 19 * s, feetY);
    canvas.lineTo(cx - 19 * s, feetY);
    canvas.closePath();
    canvas.sticker(pot, kOutline);
    canvas.roundedRect(cx - 30 * s, potTop - 4, 60 * s, 12 * s, 5);
    canvas.sticker(pot, 3);
}

void SceneKit::column(Canvas& canvas, double cx, double top, double bottom, double width, const Tone& stone) {
    // The shaft stops 20 short of both ends while the capital and base are 22 tall, so they
    // overlap it by 2 and cover its ends. `bottom` must be more than 40 below `top`.
    canvas.roundedRect(cx - width / 2, top + 20, width, bottom - top - 40, 4);
    canvas.sticker(stone, kOutline);
    for (const double at : {-0.25, 0.0, 0.25}) {
        canvas.moveTo(cx + width * at, top + 26);
        canvas.lineTo(cx + width * at, bottom - 26);
        canvas.stroke(stone.line.withAlpha(0.3), 3);
    }
    for (const double y : {top, bottom - 22}) {
        canvas.roundedRect(cx - width / 2 - 10, y, width + 20, 22, 6);
        canvas.sticker(stone, kOutline);
    }
}

void SceneKit::topBunting(Canvas& canvas, std::initializer_list<Tone> flags) {
    constexpr double kFlagScale = 0.7, kSag = 6;
    const Scaled at(canvas, 0, kTopShown, kFlagScale);
    // The ends are divided by the scale because the guard multiplies them again: -20 / 0.7 * 0.7
    // is -20. Undivided, the string would stop at about 70% of the width.
    Scenery::bunting(canvas, -20 / kFlagScale, (kWidth + 20) / kFlagScale, 0, kSag, flags);
}

void SceneKit::stringLights(Canvas& canvas, double x0, double x1, double y, double sag,
                            std::initializer_list<Tone> bulbs) {
    canvas.moveTo(x0, y);
    canvas.curveTo(x0 + (x1 - x0) * 0.3, y + sag, x0 + (x1 - x0) * 0.7, y + sag, x1, y);
    canvas.stroke(pal::kInk.withAlpha(0.45), 2.5);
    // About one bulb per 70 units, and at least two: a span of 700 gets ten. `bulbs` must not be
    // empty, as its size is the divisor that picks the colour.
    const int count = std::max(2, static_cast<int>((x1 - x0) / 70));
    for (int n = 0; n < count; ++n) {
        const double t = (n + 0.5) / count, u = 1 - t;
        // The point at t on the same cubic curve as the wire, so the two must change together. The
        // weights add up to 1, which leaves y plus the sag's share: three quarters of `sag` in the
        // middle, or 6 for a sag of 8.
        const double px = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) * 0.3) +
                          3 * u * t * t * (x0 + (x1 - x0) * 0.7) + t * t * t * x1;
        const double py = y + (3 * u * u * t + 3 * u * t * t) * sag;
        const Tone& tone = *(bulbs.begin() + n % bulbs.size());
        canvas.glow(px, py + 12, 22, tone.light.withAlpha(0.7));
        canvas.ellipse(px, py + 12, 7, 10);
        canvas.sticker(tone, 2.5);
    }
}

void SceneKit::hangingStar(Canvas& canvas, double cx, double y, double size, const Tone& tone) {
    canvas.moveTo(cx, -4);
    // The thread stops inside the star's outer radius of size / 2, so the star painted over it
    // hides the end.
    canvas.lineTo(cx, y - size * 0.45);
    canvas.stroke(pal::kInk.withAlpha(0.4), 2);
    canvas.star(cx, y, size / 2, size * 0.22);
    canvas.sticker(tone, 3);
    canvas.shine(cx - size * 0.1, y - size * 0.12, size * 0.08, size * 0.05, 0.7);
}

void SceneKit::poplar(Canvas& canvas, double cx, double feetY, double height, const Tone& leaves) {
    footShadow(canvas, cx, feetY, height * 0.18);
    canvas.roundedRect(cx - 7, feetY - height * 0.3, 14, height * 0.3, 5);
    canvas.sticker(pal::kChocolate, kOutline);
    // The crown spans 0.24 to 1.0 of the height above the feet and the trunk reaches 0.3, so the
    // crown covers the trunk's top.
    canvas.ellipse(cx, feetY - height * 0.62, height * 0.17, height * 0.38);
    canvas.sticker(leaves, kOutline);
    canvas.moveTo(cx, feetY - height * 0.3);
    canvas.lineTo(cx, feetY - height * 0.85);
    canvas.stroke(leaves.line.withAlpha(0.3), 3);
    canvas.shine(cx - height * 0.06, feetY - height * 0.85, height * 0.04, height * 0.08, 0.5);
}

void SceneKit::reeds(Canvas& canvas, double cx, double feetY, double height) {
    // The upright stalk comes last and stands in front. The outer two lean away from it: the left
    // one goes from 16 to 20.8 units off centre.
    for (const auto& [dx, scale] : {std::pair{-16.0, 0.8}, {14.0, 0.95}, {0.0, 1.0}}) {
        const double top = feetY - height * scale;
        canvas.moveTo(cx + dx, feetY);
        canvas.curveTo(cx + dx, feetY - height * 0.4, cx + dx * 1.4, top + 30, cx + dx * 1.3, top);
        canvas.tube(pal::kLeaves, 4, 2);
        canvas.roundedRect(cx + dx * 1.3 - 7, top + 6, 14, 34, 7);
        canvas.sticker(pal::kChocolate, 2.5);
    }
    PieceKit::leaf(canvas, cx - 4, feetY, height * 0.5, -2.1, pal::kLeaves);
    PieceKit::leaf(canvas, cx + 4, feetY, height * 0.45, -1.0, pal::kLeaves);
}

void SceneKit::flowerBed(Canvas& canvas, double x0, double x1, double y, unsigned seed) {
    const Tone petals[] = {pal::kPink, pal::kLavender, pal::kLemon, pal::kSky, pal::kCoral};
    // Rounding down makes the slots at least 40 wide once there is room for one: 100 units give
    // two slots, centred at 25 and 75. Flowers and tufts take turns; i / 2 moves on one petal
    // colour per flower. The seed shifts both colours and heights, and the same seed gives the
    // same bed.
    const int count = std::max(1, static_cast<int>((x1 - x0) / 40));
    for (int i = 0; i < count; ++i) {
        const double px = x0 + (i + 0.5) * (x1 - x0) / count;
        const double py = y + spread(i + seed) * 24;
        if (i % 2)
            Scenery::grassTuft(canvas, px, py + 18, 26, pal::kMint);
        else
            Scenery::smallFlower(canvas, px, py, 26, petals[(i / 2 + seed) % 5]);
    }
}

}  // namespace assetgen
