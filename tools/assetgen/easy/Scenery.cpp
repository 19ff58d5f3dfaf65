/*
 * Paints the backdrop parts that the themes combine: sky, land, plants, walls, floors, furnishings
 * and light effects. The functions keep nothing between calls, so the caller's order alone settles
 * what lies in front. Most take a position and a size and derive the rest as fractions of it;
 * walls, floors and ground span the whole picture through kWidth and kHeight. Scattered
 * decorations get their places from a seeded generator, so a picture comes out the same on each
 * run.
 */
#include "easy/Scenery.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "Palette.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kOutline = 5;

// A fixed little generator for scattered decorations: the same seed, the same places, on every machine.
class Scatter {
public:
    // Unsigned arithmetic wraps by definition, so a large seed is fine, and the + 1 gives seed 0 a
    // start of 1.
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat soonest, so the lowest 8 are dropped. With a
        // 32-bit unsigned, 24 bits remain, and dividing by 2^24 gives a value from 0 up to but not
        // including 1.
        return (state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    unsigned state_;
};

}  // namespace

void Scenery::gradient(Canvas& canvas, double x, double y, double width, double height, const Rgba& top,
                       const Rgba& bottom) {
    canvas.roundedRect(x, y, width, height, 0);
    // The outline width is 0, so the third colour is there just to complete the Tone.
    canvas.sticker({top, bottom, bottom}, 0);
}

void Scenery::sun(Canvas& canvas, double x, double y, double radius) {
    canvas.glow(x, y, radius * 2.2, palette::kLemon.base.withAlpha(0.55));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * kPi / 6;
        canvas.save();
        canvas.translate(x, y);
        canvas.rotate(angle);
        // Rays are drawn above the centre and turned in steps of 30 degrees. They run from 1.13 to
        // 1.55 radii out, so a sun of radius 50 has a gap of 6.5 between disc and rays.
        canvas.roundedRect(-radius * 0.12, -radius * 1.55, radius * 0.24, radius * 0.42, radius * 0.12);
        canvas.fill(palette::kGold.base.withAlpha(0.8));
        canvas.restore();
    }
    canvas.circle(x, y, radius);
    canvas.sticker(palette::kGold, kOutline);
    canvas.face(x, y + radius * 0.05, radius * 1.3);
}

// All the puffs and the flat base are filled as one path, so the see-through white does not build
// up where they overlap. cairo_new_sub_path keeps a line from being drawn between one circle and
// the next.
void Scenery::cloud(Canvas& canvas, double x, double y, double width) {
    const double s = width / 100;
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    cairo_arc(cr, x - 28 * s, y + 4 * s, 18 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y - 8 * s, 26 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 28 * s, y + 2 * s, 20 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x - 28 * s, y + 2 * s, 56 * s, 20 * s);
    canvas.fill(palette::kWhite.withAlpha(0.92));
    canvas.ellipse(x, y + 20 * s, 46 * s, 4 * s);
    canvas.fill(palette::kSky.base.withAlpha(0.25));
}

void Scenery::hill(Canvas& canvas, double cx, double top, double halfWidth, const Tone& tone) {
    // The centre lies one vertical radius below `top`, so the crest is exactly at `top`. With top
    // 340 and halfWidth 500 the ellipse reaches down to 890, and the ground painted later must
    // cover its lower part.
    canvas.ellipse(cx, top + halfWidth * 0.55, halfWidth, halfWidth * 0.55);
    canvas.sticker(tone, 0);
}

void Scenery::ground(Canvas& canvas, double y, const Tone& tone) {
    canvas.moveTo(-10, y);
    // Six waves of 240 run from -10 to 1430, so a picture wider than 1420 would need more of them.
    // Each ends in the direction the next begins, which keeps the edge smooth.
    for (int i = 0; i < 6; ++i) {
        const double x0 = -10 + i * 240.0;
        canvas.curveTo(x0 + 80, y - 14, x0 + 160, y + 14, x0 + 240, y);
    }
    canvas.lineTo(kWidth + 10, kHeight + 10);
    canvas.lineTo(-10, kHeight + 10);
    canvas.closePath();
    canvas.sticker(tone, 0);
}

void Scenery::tree(Canvas& canvas, double x, double groundY, double height, const Tone& leaves) {
    // The tree is laid out in hundredths of its height: the top circle is centred at 76 with
    // radius 24, so the crown ends at exactly 100.
    const double s = height / 100;
    canvas.roundedRect(x - 7 * s, groundY - 48 * s, 14 * s, 48 * s, 5 * s);
    canvas.sticker(palette::kChocolate, kOutline);
    for (const auto& [dx, dy, r] :
         {std::tuple{-16.0, -62.0, 20.0}, {16.0, -62.0, 20.0}, {0.0, -76.0, 24.0}}) {
        canvas.circle(x + dx * s, groundY + dy * s, r * s);
        canvas.sticker(leaves, kOutline);
    }
    canvas.shine(x - 8 * s, groundY - 86 * s, 8 * s, 5 * s, 0.5);
}

void Scenery::pine(Canvas& canvas, double x, double groundY, double height, const Tone& needles) {
    const double s = height / 100;
    canvas.roundedRect(x - 6 * s, groundY - 16 * s, 12 * s, 16 * s, 3 * s);
    canvas.sticker(palette::kChocolate, kOutline);
    // Tiers start at 14, 38 and 62 hundredths and are 40 tall, so each one hides the tip of the
    // tier below. The half widths shrink from 34 to 26 to 18.
    for (int tier = 0; tier < 3; ++tier) {
        const double base = groundY - (14 + tier * 24) * s;
        const double half = (34 - tier * 8) * s;
        canvas.moveTo(x - half, base);
        canvas.lineTo(x, base - 40 * s);
        canvas.lineTo(x + half, base);
        canvas.closePath();
        canvas.sticker(needles, kOutline);
    }
}

// Blades start close together and spread towards the tips: at size 20 their feet are 3 apart and
// their tips 10 apart.
void Scenery::grassTuft(Canvas& canvas, double x, double y, double size, const Tone& tone) {
    for (const double lean : {-0.5, 0.0, 0.5}) {
        canvas.moveTo(x + lean * size * 0.3 - size * 0.08, y);
        canvas.curveTo(x + lean * size * 0.5, y - size * 0.5, x + lean * size * 0.9, y - size * 0.8,
                       x + lean * size, y - size);
        canvas.curveTo(x + lean * size * 0.5, y - size * 0.5, x + lean * size * 0.4, y - size * 0.2,
                       x + lean * size * 0.3 + size * 0.08, y);
        canvas.closePath();
        canvas.fill(tone.line.withAlpha(0.55));
    }
}

void Scenery::smallFlower(Canvas& canvas, double x, double y, double size, const Tone& petals) {
    canvas.moveTo(x, y);
    canvas.lineTo(x, y + size * 1.2);
    canvas.stroke(palette::kMint.line, size * 0.14);
    // Petals sit 72 degrees apart and overlap. At size 30 their centres are 10.8 out with radius
    // 9, and the yellow middle, painted last, covers where they meet.
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * kPi / 5;
        canvas.circle(x + std::cos(angle) * size * 0.36, y + std::sin(angle) * size * 0.36, size * 0.3);
        canvas.sticker(petals, size * 0.07);
    }
    canvas.circle(x, y, size * 0.22);
    canvas.sticker(palette::kLemon, size * 0.06);
}

void Scenery::wall(Canvas& canvas, double floorY, const Tone& tone, const Rgba& stripe) {
    gradient(canvas, 0, 0, kWidth, floorY, tone.light, tone.base);
    for (double x = 30; x < kWidth; x += 90) {
        canvas.roundedRect(x, 0, 30, floorY, 0);
        canvas.fill(stripe);
    }
    // The skirting board runs past both sides so that its rounded ends fall outside the picture.
    // It reaches 4 below floorY, which a floor painted afterwards covers.
    canvas.roundedRect(-10, floorY - 26, kWidth + 20, 30, 6);
    canvas.sticker(palette::kCream, 4);
}

void Scenery::floorBoards(Canvas& canvas, double floorY, const Tone& wood) {
    gradient(canvas, 0, floorY, kWidth, kHeight - floorY, wood.light, wood.base);
    for (int row = 0; row < 4; ++row) {
        // y is the lower edge of the row, so the joints below start one row height above it. Odd
        // rows shift their joints by 110, to 230 and 490 instead of 120 and 380, so they do not
        // line up.
        const double y = floorY + (kHeight - floorY) * (row + 1) / 4.0;
        canvas.moveTo(0, y);
        canvas.lineTo(kWidth, y);
        canvas.stroke(wood.line.withAlpha(0.35), 3);
        for (double x = 120 + (row % 2) * 110; x < kWidth; x += 260) {
            canvas.moveTo(x, y - (kHeight - floorY) / 4.0);
            canvas.lineTo(x, y);
            canvas.stroke(wood.line.withAlpha(0.3), 3);
        }
    }
}

void Scenery::floorTiles(Canvas& canvas, double floorY, const Tone& tile) {
    gradient(canvas, 0, floorY, kWidth, kHeight - floorY, tile.light, tile.base);
    const double size = 95;
    for (double y = floorY; y < kHeight; y += size / 2) {
        canvas.moveTo(0, y);
        canvas.lineTo(kWidth, y);
        canvas.stroke(tile.line.withAlpha(0.3), 3);
    }
    // Lines start a full width beyond either side, because their upper ends are drawn in to 55
    // percent of their distance from the middle. Without the extra ones the upper corners of the
    // floor would stay empty.
    for (double x = -kWidth; x < kWidth * 2; x += size) {
        // The grout lines fan out from the middle, which gives the floor a little depth.
        canvas.moveTo(kCentreX + (x - kCentreX) * 0.55, floorY);
        canvas.lineTo(x, kHeight);
        canvas.stroke(tile.line.withAlpha(0.3), 3);
    }
}

void Scenery::window(Canvas& canvas, double x, double y, double width, double height, const Rgba& view,
                     const Tone& curtains) {
    canvas.roundedRect(x, y, width, height, 18);
    canvas.sticker({palette::kWhite, palette::kCream.base, palette::kCream.line}, kOutline);
    canvas.roundedRect(x + 14, y + 14, width - 28, height - 28, 10);
    canvas.sticker({view.mix(palette::kWhite, 0.4), view, palette::kCream.line}, 3);
    cloud(canvas, x + width * 0.35, y + height * 0.35, width * 0.4);
    canvas.moveTo(x + width / 2, y + 14);
    canvas.lineTo(x + width / 2, y + height - 14);
    canvas.jumpTo(x + 14, y + height / 2);
    canvas.lineTo(x + width - 14, y + height / 2);
    canvas.stroke(palette::kCream.line, 8);
    for (const double side : {-1.0, 1.0}) {
        // `side` mirrors one curtain shape. For a window at x = 0 and 200 wide, the left curtain
        // hangs from -16 to 48 and the right one from 152 to 216.
        const double edge = side < 0 ? x - 16 : x + width + 16;
        const double inner = edge - side * width * 0.32;
        canvas.moveTo(edge, y - 20);
        canvas.lineTo(inner, y - 20);
        canvas.curveTo(inner + side * 10, y + height * 0.4, edge - side * 6, y + height * 0.5,
                       edge - side * 4, y + height * 0.62);
        canvas.curveTo(edge - side * 16, y + height * 0.8, inner + side * 20, y + height, edge,
                       y + height + 20);
        canvas.closePath();
        canvas.sticker(curtains, 4);
    }
    // The rod comes last, as it has to cover the top edges of the curtains at y - 20.
    canvas.roundedRect(x - 40, y - 34, width + 80, 18, 9);
    canvas.sticker(palette::kChocolate, 4);
}

// The ellipses are painted from the largest inwards, so the border is the part of the first that
// the second leaves uncovered.
void Scenery::rug(Canvas& canvas, double cx, double cy, double rx, double ry, const Tone& tone,
                  const Tone& border) {
    canvas.ellipse(cx, cy, rx, ry);
    canvas.sticker(border, 4);
    canvas.ellipse(cx, cy, rx * 0.86, ry * 0.8);
    canvas.sticker(tone, 0);
    canvas.ellipse(cx, cy, rx * 0.7, ry * 0.6);
    canvas.stroke(border.base.withAlpha(0.6), 6);
}

void Scenery::shelf(Canvas& canvas, double x, double y, double width, const Tone& wood) {
    canvas.roundedRect(x, y, width, 20, 6);
    canvas.sticker(wood, 4);
    // The brackets are 16 wide, so both end up 24 in from their end of the shelf. Below a width of
    // 80 they would overlap.
    for (const double at : {x + 24, x + width - 40}) {
        canvas.moveTo(at, y + 20);
        canvas.lineTo(at, y + 44);
        canvas.lineTo(at + 16, y + 20);
        canvas.closePath();
        canvas.sticker(wood, 3);
    }
}

void Scenery::pictureFrame(Canvas& canvas, double x, double y, double width, double height, const Tone& frame,
                           const Tone& heart) {
    canvas.roundedRect(x, y, width, height, 12);
    canvas.sticker(frame, kOutline);
    canvas.roundedRect(x + 14, y + 14, width - 28, height - 28, 6);
    canvas.sticker(palette::kCream, 2);
    // The shorter side sets the heart's size, so it fits tall and wide frames alike: 120 by 90
    // gives 40.5.
    canvas.heart(x + width / 2, y + height / 2, std::min(width, height) * 0.45);
    canvas.sticker(heart, 3);
}

// `flags` must not be empty, since its size is the divisor that cycles the tones.
void Scenery::bunting(Canvas& canvas, double x0, double x1, double y, double sag,
                      std::initializer_list<Tone> flags) {
    canvas.moveTo(x0, y);
    canvas.curveTo(x0 + (x1 - x0) * 0.3, y + sag, x0 + (x1 - x0) * 0.7, y + sag, x1, y);
    canvas.stroke(palette::kInk.withAlpha(0.5), 3);
    const int count = 9;
    int i = 0;
    for (int n = 0; n < count; ++n) {
        const double t = (n + 0.5) / count;
        // Points on the cubic above, so the flags hang from the string.
        const double u = 1 - t;
        // The 0.3 and 0.7 must match the curve drawn above, or the flags leave the string. Both
        // ends are at y, so just the two sag terms remain for the height; at the middle flag, t =
        // 0.5, they add 0.75 of the sag, or 42 for a sag of 56.
        const double px = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) * 0.3) +
                          3 * u * t * t * (x0 + (x1 - x0) * 0.7) + t * t * t * x1;
        const double py = y + (3 * u * u * t + 3 * u * t * t) * sag;
        const Tone& tone = *(flags.begin() + (i++ % flags.size()));
        canvas.moveTo(px - 24, py);
        canvas.lineTo(px + 24, py);
        canvas.lineTo(px, py + 46);
        canvas.closePath();
        canvas.sticker(tone, 3);
    }
}

void Scenery::twinkles(Canvas& canvas, double x, double y, double width, double height, int count,
                       unsigned seed, const Rgba& colour) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        // Three draws in a fixed order place each twinkle and give it a size from 14 to just under
        // 34. Reordering them changes the pattern for a given seed, while raising `count` keeps
        // the earlier twinkles in place.
        const double px = x + scatter.next() * width;
        const double py = y + scatter.next() * height;
        const double size = 14 + scatter.next() * 20;
        canvas.twinkleSticker(px, py, size, colour);
    }
}

void Scenery::spotlight(Canvas& canvas, const Rgba& colour) {
    canvas.glow(kCentreX, kCentreY, 300, colour);
}

void Scenery::floorShadow(Canvas& canvas, double y, double halfWidth) {
    canvas.save();
    // Moving before scaling keeps the centre at y; otherwise y would shrink too, from 560 to about
    // 101. The scale flattens the round glow, so a halfWidth of 150 gives a shadow 27 high on
    // either side of its centre.
    canvas.translate(kCentreX, y);
    canvas.scale(1.0, 0.18);
    canvas.glow(0, 0, halfWidth, palette::kInk.withAlpha(0.16));
    canvas.restore();
}

}  // namespace assetgen
