/*
 * Paints the backdrops of the princesses, along with the strip, veil and light images that go with
 * them. SettingPainter::background() picks one scene function by the setting's number and runs it
 * on a canvas shifted so that scenes work in layout coordinates, with y growing downwards. A scene
 * starts with sky() and then layers small props such as block(), dome() and palm() from back to
 * front; the order of calls is the only depth there is, so ground() or water() hides the feet of
 * what came before. sideStrip() works on the pixels of a finished background, while veil() and
 * light() stand alone.
 */
#include "hardest/SettingPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "Canvas.h"
#include "Palette.h"

namespace assetgen {
namespace {

namespace pal = palette;

constexpr double kPi = std::numbers::pi;
// Holding the sizes as doubles keeps expressions such as kW / 2 from being cut to whole numbers.
constexpr double kW = SettingPainter::kWidth;
constexpr double kH = SettingPainter::kHeight;
// Where the ground meets the sky; the princess's feet stand a little lower.
constexpr double kHorizon = 520;
// The line width given to sticker for large shapes; small details pass 2 or 3 instead, and ground
// and water pass 0.
constexpr double kLine = 4;
// The setting reaches this far above and below the layout, for screens taller than it.
constexpr double kTallMargin = (SettingPainter::kPictureHeight - SettingPainter::kHeight) / 2.0;

// Shades go from lightest to darkest. Scenes also pick out the middle one as base and the darkest
// as line, for plain fills and strokes.
constexpr Tone kWhiteWall{Rgba::hex(0xffffff), Rgba::hex(0xf5f0ea), Rgba::hex(0xb9aea0)};
constexpr Tone kBlueDome{Rgba::hex(0x9cc8ff), Rgba::hex(0x3c7fd8), Rgba::hex(0x24508f)};
constexpr Tone kTerracotta{Rgba::hex(0xffc8a8), Rgba::hex(0xe08a5c), Rgba::hex(0xa0542e)};
constexpr Tone kRedRoof{Rgba::hex(0xff9a8a), Rgba::hex(0xd8443a), Rgba::hex(0x8f2620)};
constexpr Tone kStone{Rgba::hex(0xf1e6d2), Rgba::hex(0xd8c6a6), Rgba::hex(0x9c8866)};
constexpr Tone kWater{Rgba::hex(0xbfe8ff), Rgba::hex(0x6cc0ec), Rgba::hex(0x3a86b8)};
constexpr Tone kSnow{Rgba::hex(0xffffff), Rgba::hex(0xeef6ff), Rgba::hex(0xa8bcd8)};
constexpr Tone kMountain{Rgba::hex(0xc6b8e8), Rgba::hex(0x9a8ccc), Rgba::hex(0x6a5e9c)};
constexpr Tone kBlossom{Rgba::hex(0xffe4f0), Rgba::hex(0xffb6d5), Rgba::hex(0xd97aa6)};
constexpr Tone kSlate{Rgba::hex(0xa9b8e8), Rgba::hex(0x5a6a9f), Rgba::hex(0x33406a)};
constexpr Tone kJadeRoof{Rgba::hex(0xb8ecd0), Rgba::hex(0x3fa87a), Rgba::hex(0x22694a)};
constexpr Tone kBrick{Rgba::hex(0xffb0a0), Rgba::hex(0xd8604a), Rgba::hex(0x8f3426)};
constexpr Tone kIron{Rgba::hex(0xb8a6a0), Rgba::hex(0x8a766e), Rgba::hex(0x5a4a44)};

// Covers the whole picture, margins included, so it has to come first in a scene. The blend runs
// from y 0 to the horizon; cairo extends the end colours of a gradient beyond its ends, so the
// upper margin is plain top colour and everything below the horizon plain bottom colour.
void sky(Canvas& canvas, Rgba top, Rgba bottom) {
    cairo_t* cairo = canvas.cairo();
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kHorizon);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cairo, 0, -kTallMargin, kW, kH + 2 * kTallMargin);
    cairo_set_source(cairo, gradient);
    cairo_fill(cairo);
    // The context took its own reference in cairo_set_source, so this releases just ours; without
    // it each background would leak a pattern.
    cairo_pattern_destroy(gradient);
}

// Fills everything from top down to the lower margin. Props painted earlier lose whatever reaches
// below top, which is how scenes hide the bases of buildings, while props painted later stand on
// it.
void ground(Canvas& canvas, const Tone& tone, double top = kHorizon) {
    canvas.moveTo(0, top);
    // The control points lie 14 above and 14 below, but the curve itself strays only about 4 units
    // from top, so a building based at top leaves hardly any gap.
    canvas.curveTo(kW * 0.3, top - 14, kW * 0.7, top + 14, kW, top - 4);
    canvas.lineTo(kW, kH + kTallMargin);
    canvas.lineTo(0, kH + kTallMargin);
    canvas.closePath();
    canvas.sticker(tone, 0);
}

void sun(Canvas& canvas, double x, double y, double r, const Rgba& colour) {
    // The glow goes under the disc and reaches 2.2 times its radius: a sun of 50 glows out to 110.
    canvas.glow(x, y, r * 2.2, colour.withAlpha(0.45));
    canvas.circle(x, y, r);
    canvas.fill(colour);
}

// The point x, y is the centre of the left puff, not of the cloud. The scale s applies to offsets
// and radii alike: at 1.2 the middle puff sits 40.8 to the right and 14.4 up, with radius 43.2.
void cloud(Canvas& canvas, double x, double y, double s) {
    // Spelling out the first tuple settles the element type for the whole list; the bare braces
    // after it convert to that type.
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 30.0}, {34.0, -12.0, 36.0}, {70.0, 0.0, 28.0}}) {
        canvas.circle(x + dx * s, y + dy * s, r * s);
        canvas.fill(pal::kWhite.withAlpha(0.9));
    }
}

// Takes the middle of the base and builds upwards, the convention shared by most props here, and
// converts it to the top left corner that roundedRect needs.
void block(Canvas& canvas, double x, double bottom, double w, double h, const Tone& tone) {
    canvas.roundedRect(x - w / 2, bottom - h, w, h, 6);
    canvas.sticker(tone, kLine);
}

// Meant to be given the same x, bottom and height as the block behind it, with a slightly smaller
// width to keep clear of the corners. Sills lie at a quarter of the height and the arched tops
// reach about 71 percent.
void windows(Canvas& canvas, double x, double bottom, double w, double h, int count, const Rgba& colour) {
    for (int i = 0; i < count; ++i) {
        // Centres each window in its own equal slice of the width. For six windows over 600 around
        // 667, slices are 100 wide and the first centre is 667 - 300 + 50 = 417.
        const double wx = x - w / 2 + w * (i + 0.5) / count;
        canvas.moveTo(wx - 9, bottom - h * 0.25);
        canvas.lineTo(wx - 9, bottom - h * 0.6);
        canvas.curveTo(wx - 9, bottom - h * 0.75, wx + 9, bottom - h * 0.75, wx + 9, bottom - h * 0.6);
        canvas.lineTo(wx + 9, bottom - h * 0.25);
        canvas.closePath();
        canvas.fill(colour);
    }
}

// A dome on a drum: `onion` points its top.
void dome(Canvas& canvas, double x, double bottom, double r, const Tone& tone, bool onion) {
    canvas.moveTo(x - r, bottom);
    if (onion) {
        // The control points at 1.3 r make the sides swell past the base before they draw in to a
        // tip 1.9 r up.
        canvas.curveTo(x - r * 1.3, bottom - r * 0.9, x - r * 0.2, bottom - r * 1.3, x, bottom - r * 1.9);
        canvas.curveTo(x + r * 0.2, bottom - r * 1.3, x + r * 1.3, bottom - r * 0.9, x + r, bottom);
    } else {
        // A cubic curve rises to three quarters of its control height, so 1.35 r gives a top at
        // about 1.01 r, close to a half circle.
        canvas.curveTo(x - r, bottom - r * 1.35, x + r, bottom - r * 1.35, x + r, bottom);
    }
    canvas.closePath();
    canvas.sticker(tone, kLine);
    // The spike starts at the tip of the onion, or just under the round top so that no gap shows.
    // For an onion of r 120 it runs from 228 to 276 above the base, with the ball at its end.
    canvas.moveTo(x, bottom - (onion ? r * 1.9 : r));
    canvas.lineTo(x, bottom - (onion ? r * 2.3 : r * 1.35));
    canvas.stroke(pal::kGold.line, 4);
    canvas.circle(x, bottom - (onion ? r * 2.3 : r * 1.35), 6);
    canvas.sticker(pal::kGold, 2);
}

// The cap adds 46 above h, so a tower of 320 ends 366 above its base. Its lower edge sits 2 units
// inside the shaft to close the seam.
void tower(Canvas& canvas, double x, double bottom, double h, const Tone& tone, const Tone& cap) {
    block(canvas, x, bottom, 26, h, tone);
    canvas.roundedRect(x - 18, bottom - h * 0.7, 36, 10, 4);
    canvas.sticker(tone, 2);
    canvas.moveTo(x - 15, bottom - h + 2);
    canvas.lineTo(x, bottom - h - 46);
    canvas.lineTo(x + 15, bottom - h + 2);
    canvas.closePath();
    canvas.sticker(cap, 3);
}

// A tiered roof on pillars, `tiers` high.
void pagoda(Canvas& canvas, double x, double bottom, double w, int tiers, const Tone& wall,
            const Tone& roof) {
    // From here on y is the floor of the current storey and half is half the width its roof is
    // measured from.
    double y = bottom, half = w / 2;
    for (int tier = 0; tier < tiers; ++tier) {
        // Storeys get lower as they rise: 56, 52, 48, 44, 40 for five tiers. The height would
        // reach zero at the fifteenth, which limits how many tiers make sense.
        const double h = 56 - tier * 4;
        block(canvas, x, y, half * 1.2, h, wall);
        canvas.moveTo(x - half - 18, y - h + 8);
        canvas.curveTo(x - half * 0.5, y - h - 4, x - half * 0.3, y - h - 26, x, y - h - 30);
        canvas.curveTo(x + half * 0.3, y - h - 26, x + half * 0.5, y - h - 4, x + half + 18, y - h + 8);
        // Returns along a shallow curve above the eave tips, which is what makes the corners look
        // turned up.
        canvas.curveTo(x + half * 0.4, y - h - 2, x - half * 0.4, y - h - 2, x - half - 18, y - h + 8);
        canvas.closePath();
        canvas.sticker(roof, kLine);
        // The next floor is h + 22 up while the roof peak is h + 30 up, so each storey covers the
        // last 8 units of the roof below. A width of 200 gives halves of 100, 80, 64 and 51.2.
        y -= h + 22, half *= 0.8;
    }
    // After the loop the topmost peak lies 8 above y, so the spike shows 6 units beyond it.
    canvas.moveTo(x, y + 24);
    canvas.lineTo(x, y - 14);
    canvas.stroke(pal::kGold.line, 5);
}

void pyramid(Canvas& canvas, double x, double bottom, double w, double h) {
    canvas.moveTo(x - w / 2, bottom);
    canvas.lineTo(x, bottom - h);
    canvas.lineTo(x + w / 2, bottom);
    canvas.closePath();
    canvas.sticker(pal::kSand, kLine);
    // A faint line from the peak to a point right of the middle splits the triangle into two
    // faces.
    canvas.moveTo(x, bottom - h);
    canvas.lineTo(x + w * 0.12, bottom);
    canvas.stroke(pal::kSand.line.withAlpha(0.6), 3);
}

void palm(Canvas& canvas, double x, double bottom, double h) {
    canvas.moveTo(x, bottom);
    canvas.curveTo(x + 10, bottom - h * 0.5, x - 4, bottom - h * 0.8, x + 12, bottom - h);
    canvas.tube(pal::kWood, 16, 3);
    for (int i = 0; i < 6; ++i) {
        // Six angles from -180 to 0 degrees in steps of 36. Adding a quarter turn below makes them
        // -90 to 90 from upright, so the fronds fan over the upper half of the crown.
        const double a = -kPi + i * kPi / 5;
        canvas.save();
        canvas.translate(x + 12, bottom - h);
        canvas.rotate(a + kPi / 2);
        canvas.ellipse(0, -36, 12, 38);
        // The frond's outline is already turned at this point. Restoring before sticker means the
        // paint is applied in the canvas's own axes instead of the frond's.
        canvas.restore();
        canvas.sticker(pal::kLeaves, 3);
    }
}

// The whole tree is 2.5 r tall: the crown's centre is 1.5 r up, and the trunk reaches 1.2 r so
// that its top disappears behind the crown.
void tree(Canvas& canvas, double x, double bottom, double r, const Tone& crown, bool fruit) {
    canvas.roundedRect(x - 9, bottom - r * 1.2, 18, r * 1.2, 6);
    canvas.sticker(pal::kWood, 3);
    canvas.circle(x, bottom - r * 1.5, r);
    canvas.sticker(crown, kLine);
    if (!fruit)
        return;
    for (int i = 0; i < 6; ++i) {
        // Places the fruit 1.1 radians apart on a ring of 0.6 r, well inside the crown; a crown of
        // 70 gives a ring of 42.
        canvas.circle(x + std::cos(i * 1.1) * r * 0.6, bottom - r * 1.5 + std::sin(i * 1.1) * r * 0.6, 7);
        canvas.sticker(pal::kPeach, 2);
    }
}

void mountain(Canvas& canvas, double x, double bottom, double w, double h, const Tone& tone, bool snowCap) {
    canvas.moveTo(x - w / 2, bottom);
    canvas.curveTo(x - w / 4, bottom - h * 0.7, x - w * 0.08, bottom - h, x, bottom - h);
    canvas.curveTo(x + w * 0.08, bottom - h, x + w / 4, bottom - h * 0.7, x + w / 2, bottom);
    canvas.closePath();
    canvas.sticker(tone, kLine);
    if (!snowCap)
        return;
    // The cap's corners, 0.14 w out and 0.72 h up, lie inside the slopes, so no snow hangs over
    // the edge. Its lower side uses unequal control heights to look uneven.
    canvas.moveTo(x - w * 0.14, bottom - h * 0.72);
    canvas.curveTo(x - w * 0.06, bottom - h, x + w * 0.06, bottom - h, x + w * 0.14, bottom - h * 0.72);
    canvas.curveTo(x + w * 0.05, bottom - h * 0.8, x - w * 0.05, bottom - h * 0.66, x - w * 0.14,
                   bottom - h * 0.72);
    canvas.closePath();
    canvas.sticker(kSnow, 2);
}

void water(Canvas& canvas, double top, double bottom) {
    // Reaches 10 units past both sides so that the ends fall outside the picture.
    canvas.roundedRect(-10, top, kW + 20, bottom - top, 0);
    canvas.sticker(kWater, 0);
    // Ripple rows are 22 apart, and the start of each depends on y. With top at 590 the first row,
    // y 606, starts at x 48 and the next at 54, so the marks do not line up in columns.
    for (double y = top + 16; y < bottom; y += 22)
        for (double x = 30 + std::fmod(y * 3, 60); x < kW; x += 140) {
            canvas.moveTo(x, y);
            canvas.curveTo(x + 10, y - 6, x + 20, y - 6, x + 30, y);
            canvas.stroke(pal::kWhite.withAlpha(0.7), 3);
        }
}

// The pointer carries no length: count must be the size of the colour array and more than zero, as
// it is the divisor when colours repeat.
void bunting(Canvas& canvas, double y, const Tone* colours, int count) {
    canvas.moveTo(0, y);
    canvas.curveTo(kW * 0.3, y + 50, kW * 0.7, y + 50, kW, y);
    canvas.stroke(pal::kWood.line, 3);
    for (int i = 0; i < 24; ++i) {
        const double t = (i + 0.5) / 24;
        // This is the height of the cord's own curve, whose two control points both hang 50 down,
        // so the flags sit on it. The sag is 37.5 in the middle, at t 0.5.
        const double x = kW * t, yy = y + 50 * 3 * t * (1 - t) * 1.0;
        canvas.moveTo(x - 16, yy);
        canvas.lineTo(x + 16, yy);
        canvas.lineTo(x, yy + 34);
        canvas.closePath();
        canvas.sticker(colours[i % count], 2);
    }
}

// Here x is the centre of the first column, not of the row. Four columns from 900 at spacing 110
// stand at 900, 1010, 1120 and 1230, under a beam from 870 to 1260.
void columns(Canvas& canvas, double x, double bottom, int count, double spacing, double h) {
    for (int i = 0; i < count; ++i)
        block(canvas, x + i * spacing, bottom, 26, h, kStone);
    canvas.roundedRect(x - 30, bottom - h - 24, (count - 1) * spacing + 60, 26, 4);
    canvas.sticker(kStone, kLine);
}

void house(Canvas& canvas, double x, double bottom, double w, double h, const Tone& wall, const Tone& roof) {
    block(canvas, x, bottom, w, h, wall);
    // The roof overhangs the wall by 10 on each side and starts 4 below its top, which hides the
    // joint. Its height follows the width: 45.5 for a house 130 wide.
    canvas.moveTo(x - w / 2 - 10, bottom - h + 4);
    canvas.lineTo(x, bottom - h - w * 0.35);
    canvas.lineTo(x + w / 2 + 10, bottom - h + 4);
    canvas.closePath();
    canvas.sticker(roof, 3);
    windows(canvas, x, bottom, w, h, 2, wall.line.withAlpha(0.55));
}

void eiffel(Canvas& canvas, double x, double bottom, double h) {
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(x + side * h * 0.26, bottom);
        canvas.curveTo(x + side * h * 0.12, bottom - h * 0.35, x + side * h * 0.04, bottom - h * 0.7, x,
                       bottom - h);
        canvas.stroke(kIron.base, 10);
    }
    for (const double t : {0.22, 0.5, 0.75}) {
        // Follows the inward sweep of the legs, so the platforms narrow with height. For a tower
        // of 440, half the width at mid-height is 114.4 * 0.5 * 0.75 = 42.9, plus 8 of overhang on
        // each side.
        const double half = h * 0.26 * (1 - t) * (1 - t * 0.5);
        canvas.roundedRect(x - half - 8, bottom - h * t - 5, 2 * half + 16, 10, 3);
        canvas.sticker(kIron, 2);
    }
    canvas.moveTo(x - h * 0.16, bottom);
    canvas.curveTo(x - h * 0.1, bottom - h * 0.16, x + h * 0.1, bottom - h * 0.16, x + h * 0.16, bottom);
    canvas.stroke(kIron.base, 8);
}

void lotus(Canvas& canvas, double x, double y) {
    canvas.ellipse(x, y + 8, 40, 10);
    canvas.sticker(pal::kLeaves, 2);
    for (int i = -2; i <= 2; ++i) {
        canvas.save();
        canvas.translate(x, y);
        // Five petals lean from -0.8 to 0.8 radians about the flower's base; later ones overlap
        // those to their left.
        canvas.rotate(i * 0.4);
        canvas.ellipse(0, -16, 8, 18);
        canvas.restore();
        canvas.sticker(pal::kPink, 2);
    }
}

void cactus(Canvas& canvas, double x, double bottom, double h) {
    canvas.roundedRect(x - 16, bottom - h, 32, h, 16);
    canvas.sticker(pal::kPine, 3);
    for (const double side : {-1.0, 1.0}) {
        // The arm starts 2 units inside the trunk's edge, so the two join without a gap.
        canvas.moveTo(x + side * 14, bottom - h * 0.45);
        canvas.lineTo(x + side * 34, bottom - h * 0.45);
        canvas.lineTo(x + side * 34, bottom - h * 0.75);
        canvas.tube(pal::kPine, 18, 3);
    }
}

void acacia(Canvas& canvas, double x, double bottom, double h) {
    canvas.moveTo(x, bottom);
    canvas.lineTo(x + 6, bottom - h);
    canvas.tube(pal::kWood, 14, 3);
    canvas.ellipse(x + 6, bottom - h - 10, 110, 26);
    canvas.sticker(pal::kLime, kLine);
}

void arches(Canvas& canvas, double bottom, double h, const Tone& wall) {
    // Wider than the picture by 20 on each side, so the wall seems to run on and its side edges
    // stay out of view.
    block(canvas, kW / 2, bottom, kW + 40, h, wall);
    for (int i = 0; i < 9; ++i) {
        // Nine openings 149 apart run from 70 to 1262; both numbers are tied to the picture's
        // width and need changing together with it.
        const double x = 70 + i * 149;
        canvas.moveTo(x - 44, bottom);
        canvas.lineTo(x - 44, bottom - h * 0.55);
        canvas.curveTo(x - 44, bottom - h * 0.9, x + 44, bottom - h * 0.9, x + 44, bottom - h * 0.55);
        canvas.lineTo(x + 44, bottom);
        canvas.closePath();
        canvas.fill(wall.line.withAlpha(0.35));
    }
}

void blossoms(Canvas& canvas, double x, double bottom) {
    tree(canvas, x, bottom, 80, kBlossom, false);
    for (int i = 0; i < 10; ++i) {
        // Sprinkles petals over the crown in three repeating rows 22 apart, from x - 60 to x + 66.
        canvas.circle(x - 60 + i * 14, bottom - 150 + (i % 3) * 22, 6);
        canvas.fill(pal::kWhite.withAlpha(0.8));
    }
}

void lanterns(Canvas& canvas, double y) {
    for (int i = 0; i < 7; ++i) {
        const double x = 90 + i * 192;
        canvas.moveTo(x, 0);
        // The cord ends just inside the lantern, which is painted next and covers the end.
        canvas.lineTo(x, y - 24);
        canvas.stroke(pal::kWood.line, 2);
        canvas.ellipse(x, y, 22, 26);
        canvas.sticker(pal::kCoral, 3);
        canvas.glow(x, y, 40, pal::kLemon.base.withAlpha(0.3));
    }
}

// The ground comes before the palace here, so the building stands in full on the horizon. The
// domes start 160 up, the height of the wall, and have to move with it.
void desertPalace(Canvas& c) {
    sky(c, Rgba::hex(0xffb98f), Rgba::hex(0xffe6b0));
    sun(c, 1130, 130, 46, pal::kLemon.base);
    ground(c, pal::kSand);
    block(c, 667, kHorizon, 640, 160, kWhiteWall);
    windows(c, 667, kHorizon, 600, 160, 6, kTerracotta.line.withAlpha(0.5));
    dome(c, 667, kHorizon - 160, 120, pal::kGold, true);
    for (const double side : {-1.0, 1.0}) {
        dome(c, 667 + side * 240, kHorizon - 160, 60, pal::kGold, true);
        tower(c, 667 + side * 360, kHorizon, 320, kWhiteWall, pal::kGold);
    }
    palm(c, 120, kHorizon + 40, 230);
    palm(c, 1220, kHorizon + 30, 210);
}

void carnival(Canvas& c) {
    sky(c, Rgba::hex(0x7fd3ff), Rgba::hex(0xd9f4ff));
    mountain(c, 1040, kHorizon - 80, 380, 300, pal::kLeaves, false);
    const Tone walls[] = {pal::kLemon, pal::kSky, pal::kCoral, pal::kMint, pal::kPink};
    // Houses are 130 wide at steps of 150, with heights cycling through 170, 200 and 230. The
    // ground that follows begins at their base line and covers its outline.
    for (int i = 0; i < 9; ++i)
        house(c, 70 + i * 150, kHorizon + 10, 130, 170 + (i % 3) * 30, walls[i % 5], kRedRoof);
    ground(c, kStone, kHorizon + 10);
    const Tone flags[] = {pal::kLemon, kBlueDome, pal::kMint, pal::kRose};
    bunting(c, 70, flags, 4);
    for (int i = 0; i < 30; ++i) {
        // The scatter is plain arithmetic, not random, so repeated runs give the same picture.
        // Heights stay between 200 and 319.
        c.circle(40 + i * 44, 200 + (i * 37) % 120, 5);
        c.fill(walls[i % 5].base);
    }
}

void pagodaGarden(Canvas& c) {
    sky(c, Rgba::hex(0xffd6a8), Rgba::hex(0xfff2dc));
    mountain(c, 300, kHorizon, 600, 260, kMountain, false);
    pagoda(c, 1080, kHorizon, 200, 4, pal::kCoral, kRedRoof);
    ground(c, pal::kLeaves);
    // A round bridge over the pond.
    water(c, kHorizon + 70, kH + kTallMargin);
    c.moveTo(220, kHorizon + 90);
    // The curve peaks at three quarters of its control height: the deck rises from 610 to 535 and
    // so arches clear of the water, which starts at 590.
    c.curveTo(300, kHorizon - 10, 460, kHorizon - 10, 540, kHorizon + 90);
    c.stroke(kRedRoof.base, 16);
    lanterns(c, 70);
}

void nile(Canvas& c) {
    sky(c, Rgba::hex(0xffcf8a), Rgba::hex(0xfff0c8));
    sun(c, 200, 120, 50, Rgba::hex(0xfff5b0));
    pyramid(c, 980, kHorizon - 40, 420, 260);
    pyramid(c, 1220, kHorizon - 40, 260, 160);
    ground(c, pal::kSand, kHorizon - 40);
    // Lies on top of the sand as a band, leaving the far bank above it and the near one below. The
    // last palm, based at kHorizon + 200, stands on the near side.
    water(c, kHorizon + 40, kHorizon + 130);
    palm(c, 140, kHorizon + 30, 260);
    palm(c, 300, kHorizon + 10, 200);
    palm(c, 1280, kHorizon + 200, 240);
}

void paris(Canvas& c) {
    sky(c, Rgba::hex(0xb9d8ff), Rgba::hex(0xf3e8ff));
    cloud(c, 200, 120, 1.2);
    cloud(c, 900, 90, 1.0);
    eiffel(c, 1060, kHorizon + 20, 440);
    for (int i = 0; i < 4; ++i)
        house(c, 110 + i * 150, kHorizon + 20, 140, 220, kStone, kSlate);
    // Painted after the tower and the houses but before the street lamps, whose posts are meant to
    // stand in front.
    ground(c, pal::kLeaves, kHorizon + 20);
    for (const double x : {60.0, 1274.0}) {
        c.roundedRect(x - 5, kHorizon - 140, 10, 160, 4);
        c.sticker(kIron, 2);
        c.circle(x, kHorizon - 146, 16);
        c.sticker(pal::kLemon, 3);
    }
}

void greekCoast(Canvas& c) {
    sky(c, Rgba::hex(0x6cc6ff), Rgba::hex(0xd8f2ff));
    sun(c, 1120, 110, 44, pal::kLemon.base);
    water(c, kHorizon - 120, kHorizon + 40);
    // Even houses are 150 tall and carry a dome at exactly that height, hiding most of their low
    // gable; odd ones are 190 tall and keep the gable. Change the height and the dome's base
    // together.
    for (int i = 0; i < 4; ++i) {
        house(c, 90 + i * 120, kHorizon, 110, 150 + (i % 2) * 40, kWhiteWall, kWhiteWall);
        if (i % 2 == 0)
            dome(c, 90 + i * 120, kHorizon - 150, 40, kBlueDome, false);
    }
    columns(c, 900, kHorizon + 40, 4, 110, 260);
    ground(c, kStone, kHorizon + 40);
}

void marbleTomb(Canvas& c) {
    sky(c, Rgba::hex(0xffc6d9), Rgba::hex(0xfff0e6));
    // The wall's top is at kHorizon - 20 - 200, which is the kHorizon - 220 the domes are set on.
    block(c, 667, kHorizon - 20, 560, 200, kWhiteWall);
    windows(c, 667, kHorizon - 20, 520, 200, 5, kStone.line.withAlpha(0.5));
    dome(c, 667, kHorizon - 220, 130, kWhiteWall, true);
    for (const double side : {-1.0, 1.0}) {
        dome(c, 667 + side * 200, kHorizon - 220, 46, kWhiteWall, true);
        tower(c, 667 + side * 420, kHorizon, 380, kWhiteWall, kWhiteWall);
    }
    water(c, kHorizon, kHorizon + 90);
    ground(c, pal::kLeaves, kHorizon + 90);
}

void volcanoIsland(Canvas& c) {
    sky(c, Rgba::hex(0x8fe0ff), Rgba::hex(0xe6fbff));
    mountain(c, 900, kHorizon, 700, 330, pal::kPine, false);
    // The white glow sits 10 above the peak of the 330 high mountain, as smoke over the crater.
    c.glow(900, kHorizon - 340, 60, pal::kWhite.withAlpha(0.8));
    water(c, kHorizon - 20, kHorizon + 50);
    ground(c, pal::kSand, kHorizon + 50);
    palm(c, 120, kHorizon + 80, 260);
    palm(c, 260, kHorizon + 60, 220);
    palm(c, 1250, kHorizon + 80, 250);
    pagoda(c, 520, kHorizon + 40, 120, 3, pal::kWood, kTerracotta);
}

void cherryTemple(Canvas& c) {
    sky(c, Rgba::hex(0xbfe3ff), Rgba::hex(0xffeef6));
    mountain(c, 380, kHorizon, 640, 300, kMountain, true);
    pagoda(c, 1050, kHorizon, 180, 5, pal::kCream, kRedRoof);
    ground(c, pal::kLime);
    blossoms(c, 130, kHorizon + 60);
    blossoms(c, 1250, kHorizon + 80);
}

void palaceCourt(Canvas& c) {
    sky(c, Rgba::hex(0xa8dcff), Rgba::hex(0xeaf7ff));
    mountain(c, 1000, kHorizon - 60, 800, 260, pal::kPine, false);
    // A palace hall: red pillars under a wide roof with upturned eaves, and a smaller roof on top.
    const double base = kHorizon - 40;
    block(c, 667, base, 520, 140, kBrick);
    windows(c, 667, base, 480, 140, 6, pal::kLemon.base.withAlpha(0.8));
    // The wide lower roof is painted before the smaller upper one. In each triple, top is the eave
    // line, half is half the span and h is the rise to the ridge.
    for (const auto& [top, half, h] : {std::tuple{base - 140.0, 330.0, 70.0}, {base - 230.0, 200.0, 56.0}}) {
        c.moveTo(667 - half, top + 10);
        c.curveTo(667 - half * 0.7, top - 8, 667 - half * 0.5, top - h, 667, top - h);
        c.curveTo(667 + half * 0.5, top - h, 667 + half * 0.7, top - 8, 667 + half, top + 10);
        c.curveTo(667 + half * 0.5, top, 667 - half * 0.5, top, 667 - half, top + 10);
        c.closePath();
        c.sticker(kJadeRoof, kLine);
    }
    block(c, 667, base - 150, 300, 30, kBrick);
    ground(c, pal::kSand, kHorizon - 40);
    tree(c, 120, kHorizon + 40, 70, pal::kPine, false);
    tree(c, 1220, kHorizon + 50, 70, pal::kPine, false);
}

void plaza(Canvas& c) {
    sky(c, Rgba::hex(0x7fd0ff), Rgba::hex(0xfff1c8));
    const Tone walls[] = {pal::kPink, pal::kLemon, pal::kMint, pal::kCoral};
    for (int i = 0; i < 7; ++i)
        block(c, 95 + i * 190, kHorizon, 180, 200 + (i % 2) * 40, walls[i % 4]);
    ground(c, pal::kSand);
    const Tone flags[] = {pal::kRose, pal::kLemon, pal::kMint, kBlueDome, pal::kLavender};
    // The 5 is the length of flags and has to follow any change to that array.
    bunting(c, 40, flags, 5);
    cactus(c, 110, kHorizon + 120, 160);
    cactus(c, 1230, kHorizon + 110, 190);
}

void tiledHarbour(Canvas& c) {
    sky(c, Rgba::hex(0x9ad6ff), Rgba::hex(0xeaf8ff));
    cloud(c, 1000, 100, 1.1);
    water(c, kHorizon - 100, kHorizon + 30);
    const Tone walls[] = {pal::kSky, pal::kLemon, kWhiteWall, pal::kPink};
    for (int i = 0; i < 5; ++i) {
        house(c, 80 + i * 120, kHorizon + 30, 110, 200 + (i % 2) * 30, walls[i % 4], kTerracotta);
    }
    tower(c, 1100, kHorizon + 30, 300, kStone, kStone);
    ground(c, kStone, kHorizon + 30);
    for (double x = 20; x < kW; x += 60) {
        c.roundedRect(x, kHorizon + 100, 44, 44, 6);
        c.stroke(kBlueDome.base.withAlpha(0.35), 4);
    }
}

void snowyDomes(Canvas& c) {
    sky(c, Rgba::hex(0xc8dcff), Rgba::hex(0xf4f8ff));
    block(c, 667, kHorizon, 520, 180, kBrick);
    windows(c, 667, kHorizon, 480, 180, 5, kWhiteWall.base);
    dome(c, 667, kHorizon - 180, 90, pal::kGold, true);
    // The side domes stand 167 to either side of the middle one at 667, on the same wall top.
    dome(c, 500, kHorizon - 180, 56, kBlueDome, true);
    dome(c, 834, kHorizon - 180, 56, pal::kMint, true);
    ground(c, kSnow);
    for (const double x : {90.0, 200.0, 1150.0, 1260.0})
        tree(c, x, kHorizon + 40, 50, kSnow, false);
    for (int i = 0; i < 40; ++i) {
        // Wraps two unrelated steps round the width and the horizon to scatter the flakes
        // repeatably: flake 3 lands at x 519, y 291. None falls below the horizon.
        c.circle(std::fmod(i * 173.0, kW), std::fmod(i * 97.0, kHorizon), 4);
        c.fill(pal::kWhite.withAlpha(0.9));
    }
}

void savanna(Canvas& c) {
    sky(c, Rgba::hex(0xffa26b), Rgba::hex(0xffe2a0));
    sun(c, 980, 330, 90, Rgba::hex(0xfff0a0));
    c.moveTo(250, kHorizon);
    c.lineTo(330, kHorizon - 220);
    c.lineTo(720, kHorizon - 220);
    c.lineTo(800, kHorizon);
    c.closePath();
    c.sticker(kMountain, kLine);
    ground(c, pal::kLemon);
    acacia(c, 1140, kHorizon + 20, 160);
    acacia(c, 140, kHorizon + 40, 120);
}

void orangeCourtyard(Canvas& c) {
    sky(c, Rgba::hex(0x8fd4ff), Rgba::hex(0xfff4d6));
    arches(c, kHorizon, 300, kWhiteWall);
    ground(c, kTerracotta);
    tree(c, 130, kHorizon + 60, 70, pal::kLeaves, true);
    tree(c, 1210, kHorizon + 60, 70, pal::kLeaves, true);
}

void goldenTemple(Canvas& c) {
    sky(c, Rgba::hex(0xffc0a0), Rgba::hex(0xfff0d0));
    pagoda(c, 1010, kHorizon, 260, 3, kWhiteWall, pal::kGold);
    tower(c, 1200, kHorizon, 300, pal::kGold, pal::kGold);
    tower(c, 820, kHorizon, 260, pal::kGold, pal::kGold);
    ground(c, pal::kLeaves);
    // Covers the ground from 600 to the bottom of the picture, leaving a strip of bank 80 deep;
    // the lotuses have to come after it.
    water(c, kHorizon + 80, kH + kTallMargin);
    lotus(c, 200, kHorizon + 150);
    lotus(c, 1150, kHorizon + 170);
    palm(c, 160, kHorizon + 40, 220);
}

void bosphorus(Canvas& c) {
    sky(c, Rgba::hex(0xffb3a0), Rgba::hex(0xfff0dc));
    water(c, kHorizon - 60, kHorizon + 20);
    block(c, 980, kHorizon - 60, 380, 120, kStone);
    dome(c, 980, kHorizon - 180, 110, kStone, false);
    // The side domes are based 30 below the top of the wall and painted after it, so they show in
    // front of it.
    dome(c, 860, kHorizon - 150, 50, kStone, false);
    dome(c, 1100, kHorizon - 150, 50, kStone, false);
    for (const double x : {760.0, 1200.0})
        tower(c, x, kHorizon - 60, 300, kStone, kBlueDome);
    ground(c, kStone, kHorizon + 20);
    tree(c, 130, kHorizon + 60, 70, pal::kPine, false);
}

void lotusPond(Canvas& c) {
    sky(c, Rgba::hex(0xb0e4ff), Rgba::hex(0xf0fbe8));
    mountain(c, 1000, kHorizon - 20, 500, 240, pal::kPine, false);
    mountain(c, 1250, kHorizon - 20, 300, 180, pal::kLeaves, false);
    pagoda(c, 300, kHorizon - 20, 160, 2, pal::kLemon, kTerracotta);
    // Water stands in for the ground in this scene and runs to the lower margin, hiding the feet
    // of the hills and the pagoda.
    water(c, kHorizon - 20, kH + kTallMargin);
    for (const double x : {120.0, 420.0, 920.0, 1200.0})
        lotus(c, x, kHorizon + 60 + std::fmod(x, 90.0));
    // The bamboo stands clear of the left 60 columns, which wide screens stretch into the side strips.
    constexpr double kBambooLeft = 80;
    for (int i = 0; i < 5; ++i) {
        // Steps of 16 at the foot and 18 at the top make the five stems spread slightly. They lean
        // to the right, away from the edge.
        c.moveTo(kBambooLeft + i * 16, kH + kTallMargin);
        c.lineTo(kBambooLeft + 10 + i * 18, 180);
        c.tube(pal::kLime, 10, 2);
    }
}

}  // namespace

// Returns a picture of kWidth by kPictureHeight, taller than the layout by one margin above and
// one below.
engine::RgbaImage SettingPainter::background(Setting setting) {
    using Painter = void (*)(Canvas&);
    // Indexed by the number of the Setting, so the order must match the enum exactly. A new
    // setting needs its painter at the same position, or the scenes after it are mixed up.
    static constexpr Painter kPainters[] = {
        desertPalace, carnival,      pagodaGarden,    nile,         paris,     greekCoast,
        marbleTomb,   volcanoIsland, cherryTemple,    palaceCourt,  plaza,     tiledHarbour,
        snowyDomes,   savanna,       orangeCourtyard, goldenTemple, bosphorus, lotusPond};
    Canvas canvas(kWidth, kPictureHeight);
    // Puts layout y 0 one margin below the picture's top edge. Scenes can then use layout
    // coordinates and reach into the margins with negative y or y beyond kH.
    canvas.translate(0, kTallMargin);
    kPainters[static_cast<int>(setting)](canvas);
    return canvas.toImage();
}

// Turns the colours of the picture's left edge into a strip lying on its side: column t of the
// strip is the average colour of one background row, repeated over kStripHeight rows. The
// background must be at least 60 pixels wide.
engine::RgbaImage SettingPainter::sideStrip(const engine::RgbaImage& background) {
    // lotusPond() keeps its bamboo to the right of these columns; sampling more of them would
    // smear the stems into the strip.
    constexpr int kSampledColumns = 60;
    const int length = background.height;
    engine::RgbaImage strip{length, kStripHeight,
                            std::vector<uint8_t>(static_cast<std::size_t>(length) * kStripHeight * 4)};
    for (int t = 0; t < length; ++t) {
        // The strip is as long as the picture is high but starts at kStripFirstRow, so the rows
        // can run past the end; clamping repeats the edge row there.
        const int row = std::clamp(kStripFirstRow + t, 0, background.height - 1);
        // Red, green, blue and alpha are summed apart, at most 60 * 255 = 15300 each. The division
        // drops the fraction: 59 pixels of 200 and one of 190 give 11990 / 60 = 199.
        int sum[4] = {0, 0, 0, 0};
        for (int x = 0; x < kSampledColumns; ++x)
            for (int c = 0; c < 4; ++c)
                sum[c] += background.pixels[(static_cast<std::size_t>(row) * background.width + x) * 4 + c];
        for (int y = 0; y < kStripHeight; ++y)
            for (int c = 0; c < 4; ++c)
                strip.pixels[(static_cast<std::size_t>(y) * length + t) * 4 + c] =
                    static_cast<uint8_t>(sum[c] / kSampledColumns);
    }
    return strip;
}

// A single dark colour at 85 percent opacity fills the square, so what lies behind still shows
// through faintly.
engine::RgbaImage SettingPainter::veil() {
    Canvas canvas(kVeilSize, kVeilSize);
    canvas.clear(Rgba::hex(0x140a28, 0.85));
    return canvas.toImage();
}

engine::RgbaImage SettingPainter::light() {
    Canvas canvas(kLightSize, kLightSize);
    const double c = kLightSize / 2.0;
    // Twelve rays at 30 degree steps go all the way round. Each is a triangle 28 wide at the
    // centre with its tip at the edge of the image.
    for (int ray = 0; ray < 12; ++ray) {
        canvas.save();
        canvas.translate(c, c);
        canvas.rotate(ray * kPi / 6);
        canvas.moveTo(-14, 0);
        canvas.lineTo(0, -c);
        canvas.lineTo(14, 0);
        canvas.closePath();
        // The ray's path is already turned, so the rotation is undone before filling and does not
        // add up from ray to ray.
        canvas.restore();
        canvas.fill(Rgba::hex(0xfff6c0, 0.35));
    }
    // Comes last to cover the middle, where the see-through rays overlap and build up into a hard
    // star.
    canvas.glow(c, c, c * 0.75, Rgba::hex(0xfffbe0, 0.9));
    return canvas.toImage();
}

}  // namespace assetgen
