/*
 * Paints four indoor pictures: two bathrooms, a music room and a bedroom. A backdrop painter
 * covers the whole picture with wall and floor, then a props painter hangs curtains, windows and
 * shelves and stands the furniture in front. The views behind the glass are separate painters that
 * fill whatever rectangle they are given; some are passed to Kit::window as callbacks, and the
 * porthole calls its own. Nothing is kept between calls except what is already on the canvas, so
 * the later of two overlapping things wins. As a rule the props keep to columns near the left edge
 * and x 440, 870 and 1270.
 */
#include "normal/HomeScenes.h"

#include <cmath>
#include <tuple>

#include "Palette.h"
#include "easy/BathroomTheme.h"
#include "easy/BedroomTheme.h"
#include "easy/DressingRoomTheme.h"
#include "easy/FarmTheme.h"
#include "easy/MusicRoomTheme.h"
#include "easy/PicnicTheme.h"
#include "easy/Scenery.h"
#include "normal/SceneKit.h"

namespace assetgen {
namespace {

namespace pal = palette;
using Kit = SceneKit;
constexpr double kFeet = SceneKit::kFeetY;
const Tone kMintTiles{Rgba::hex(0xeefff6), Rgba::hex(0xc6efdc), Rgba::hex(0x3fa883)};
const Tone kSeaTiles{Rgba::hex(0xeef9ff), Rgba::hex(0xc2e6fb), Rgba::hex(0x3e8fcf)};
const Tone kCreamTiles{Rgba::hex(0xfffdf8), Rgba::hex(0xf3e8da), Rgba::hex(0xc9a883)};
const Tone kPorcelain{Rgba::hex(0xffffff), Rgba::hex(0xeef2fa), Rgba::hex(0x8c9ab8)};
const Tone kPeachWall{Rgba::hex(0xfff6ee), Rgba::hex(0xffdfcb), Rgba::hex(0xd9804f)};
const Tone kPinkWall{Rgba::hex(0xfff5fa), Rgba::hex(0xffe0ee), Rgba::hex(0xd9538f)};
const Tone kBrass{Rgba::hex(0xfff1a8), Rgba::hex(0xe8b64a), Rgba::hex(0xa8781a)};

// Has the parameters that Kit::window expects of a view painter. The barn's position is a share of
// the rectangle, 68% across and 72% down, but its scale is fixed at 0.14, so a window of another
// size needs that number looked at again.
void farmView(Canvas& canvas, double x, double y, double width, double height) {
    Kit::dayView(canvas, x, y, width, height);
    const Kit::Scaled at(canvas, x + width * 0.68, y + height * 0.72, 0.14);
    FarmTheme::barn(canvas, 0, 0);
}

// Shared by both bathrooms, which differ only in the wall tiles passed in. The skirting comes last
// because it covers the seam between wall and floor, from 26 above kFloorY to 4 below it. It runs
// 10 units past both sides, which keeps its rounded ends out of the picture.
void tiledBathroom(Canvas& canvas, const Tone& wallTiles) {
    Scenery::floorTiles(canvas, Kit::kFloorY, kCreamTiles);
    Kit::tiles(canvas, 0, 0, Kit::kWidth, Kit::kFloorY, wallTiles);
    canvas.roundedRect(-10, Kit::kFloorY - 26, Kit::kWidth + 20, 30, 6);
    canvas.sticker(pal::kCream, 4);
}

void sink(Canvas& canvas, double cx, double feetY) {
    Kit::footShadow(canvas, cx, feetY, 34);
    canvas.moveTo(cx - 16, feetY);
    canvas.lineTo(cx - 10, feetY - 86);
    canvas.lineTo(cx + 10, feetY - 86);
    canvas.lineTo(cx + 16, feetY);
    canvas.closePath();
    canvas.sticker(kPorcelain, 4);
    // The bowl hangs from a rim at feetY - 110. With control points at feetY - 76, its lowest
    // point is feetY - 84.5, just below the top of the pedestal at feetY - 86, so the two parts
    // overlap. Changing either height alone may open a gap.
    canvas.moveTo(cx - 44, feetY - 110);
    canvas.lineTo(cx + 44, feetY - 110);
    canvas.curveTo(cx + 44, feetY - 76, cx - 44, feetY - 76, cx - 44, feetY - 110);
    canvas.closePath();
    canvas.sticker(kPorcelain, 4);
    canvas.moveTo(cx, feetY - 110);
    canvas.lineTo(cx, feetY - 128);
    canvas.lineTo(cx + 14, feetY - 128);
    canvas.tube(kBrass, 5, 2);
}

void farmhouseBathroomBackdrop(Canvas& canvas) {
    tiledBathroom(canvas, kMintTiles);
}

void farmhouseBathroomProps(Canvas& canvas) {
    for (const auto& [x, y, size] :
         {std::tuple{640.0, 130.0, 36.0}, {880.0, 126.0, 30.0}, {1262.0, 140.0, 40.0}})
        BathroomTheme::bubbles(canvas, x, y, size);
    Kit::edgeCurtain(canvas, true, 0, 440, 72, pal::kSky);
    Kit::window(canvas, 438, 146, 112, 130, pal::kLemon, farmView);
    Kit::pottedPlant(canvas, 438, kFeet + 10, 120, pal::kLemon);
    {
        const Kit::Scaled at(canvas, 873, 200, 0.42);
        BathroomTheme::wallMirror(canvas, 0, 0);
    }
    sink(canvas, 873, kFeet + 4);
    // The shelf and the small plant use the same y, 196, so that the pot stands on the board; move
    // them together.
    Scenery::shelf(canvas, 1226, 196, 100, pal::kWood);
    Kit::pottedPlant(canvas, 1270, 196, 70, pal::kPink);
    Kit::object(canvas, "BG4_5", 1275, kFeet - 10, 84);
}

// Sky and sea meet at 55% of the height. The hull's deck lies on that line and the sail ends
// slightly above it. Since each coordinate is a share of the rectangle, the boat stretches with
// the view.
void seaView(Canvas& canvas, double x, double y, double width, double height) {
    Scenery::gradient(canvas, x, y, width, height * 0.55, Rgba::hex(0xa9e4ff), Rgba::hex(0xe6f8ff));
    Scenery::gradient(canvas, x, y + height * 0.55, width, height * 0.45, Rgba::hex(0x7fd0ee),
                      Rgba::hex(0x3fa8d8));
    canvas.moveTo(x + width * 0.5, y + height * 0.52);
    canvas.lineTo(x + width * 0.5, y + height * 0.22);
    canvas.lineTo(x + width * 0.72, y + height * 0.5);
    canvas.closePath();
    canvas.sticker(pal::kCream, 2);
    canvas.moveTo(x + width * 0.34, y + height * 0.55);
    canvas.lineTo(x + width * 0.8, y + height * 0.55);
    canvas.lineTo(x + width * 0.72, y + height * 0.64);
    canvas.lineTo(x + width * 0.4, y + height * 0.64);
    canvas.closePath();
    canvas.sticker(pal::kCoral, 2);
}

void porthole(Canvas& canvas, double cx, double cy, double radius) {
    canvas.circle(cx, cy, radius);
    canvas.sticker(kBrass, 4);
    // The view fills the square around the porthole, so a clip to the glass, 0.78 of the radius,
    // cuts off its corners. The restore must come before the rivets, which lie outside the glass
    // and would otherwise be clipped away. cairo_clip also uses up the path, which is why the same
    // circle is traced again for the rim line.
    canvas.save();
    canvas.circle(cx, cy, radius * 0.78);
    cairo_clip(canvas.cairo());
    seaView(canvas, cx - radius, cy - radius, radius * 2, radius * 2);
    canvas.restore();
    canvas.circle(cx, cy, radius * 0.78);
    canvas.stroke(kBrass.line, 3);
    // Eight rivets, 45 degrees apart, sit at 0.89 of the radius, midway across the brass ring
    // between 0.78 and 1. For a radius of 58 that is about 51.6 units from the centre.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979323846 / 4;
        canvas.circle(cx + std::cos(a) * radius * 0.89, cy + std::sin(a) * radius * 0.89, 3.5);
        canvas.fill(kBrass.line);
    }
    canvas.shine(cx - radius * 0.35, cy - radius * 0.35, radius * 0.2, radius * 0.12, 0.8);
}

void seasideBathroomBackdrop(Canvas& canvas) {
    tiledBathroom(canvas, kSeaTiles);
    // A border of little waves along the tiles.
    canvas.moveTo(0, 236);
    // Each curve ends where the next begins, so the border is one unbroken line and needs a single
    // stroke. The control points at 224 lift the middle of each wave to 227, 9 units above its
    // ends. The last wave may run past the right edge.
    for (double x = 0; x < Kit::kWidth; x += 60)
        canvas.curveTo(x + 15, 224, x + 45, 224, x + 60, 236);
    canvas.stroke(pal::kSky.base.withAlpha(0.6), 6);
}

void seasideBathroomProps(Canvas& canvas) {
    for (const auto& [x, y, size] :
         {std::tuple{760.0, 138.0, 44.0}, {868.0, 150.0, 40.0}, {1262.0, 140.0, 40.0}})
        BathroomTheme::bubbles(canvas, x, y, size);
    Kit::edgeCurtain(canvas, true, 0, 440, 62, pal::kMint);
    porthole(canvas, 446, 196, 58);
    // The shelf spans 386 to 506, centred on the porthole at 446, and lies below the ring, whose
    // lowest point is 254.
    Scenery::shelf(canvas, 386, 292, 120, pal::kWood);
    Kit::object(canvas, "BG3_4", 414, 270, 40);
    Kit::object(canvas, "BG9_8", 476, 270, 40);
    Kit::object(canvas, "BG12_4", 870, 212, 78);
    {
        const Kit::Scaled at(canvas, 870, kFeet - 18, 0.44);
        PicnicTheme::basket(canvas, 0, 0);
    }
    {
        const Kit::Scaled at(canvas, 1276, 170, 0.48);
        BathroomTheme::wallMirror(canvas, 0, 0);
    }
    Kit::pottedPlant(canvas, 1276, kFeet + 10, 150, pal::kSky);
}

void musicStand(Canvas& canvas, double cx, double feetY) {
    Kit::footShadow(canvas, cx, feetY, 30);
    for (const double side : {-1.0, 0.0, 1.0}) {
        canvas.moveTo(cx, feetY - 40);
        canvas.lineTo(cx + side * 28, feetY);
        canvas.stroke(pal::kCharcoal.line, 4);
    }
    // The pole starts below the point where the three legs meet and ends 4 units above the lower
    // edge of the desk. The desk is painted over it and hides the end.
    canvas.moveTo(cx, feetY - 20);
    canvas.lineTo(cx, feetY - 180);
    canvas.stroke(pal::kCharcoal.line, 5);
    canvas.moveTo(cx - 44, feetY - 236);
    canvas.lineTo(cx + 44, feetY - 236);
    canvas.lineTo(cx + 40, feetY - 176);
    canvas.lineTo(cx - 40, feetY - 176);
    canvas.closePath();
    canvas.sticker(pal::kCream, 3);
    for (int line = 0; line < 4; ++line) {
        canvas.moveTo(cx - 34, feetY - 226 + line * 12);
        canvas.lineTo(cx + 34, feetY - 226 + line * 12);
        canvas.stroke(pal::kInk.withAlpha(0.3), 1.5);
    }
    MusicRoomTheme::note(canvas, cx - 14, feetY - 196, 22, pal::kLavender);
    MusicRoomTheme::note(canvas, cx + 14, feetY - 204, 22, pal::kPink);
}

void harp(Canvas& canvas, double cx, double feetY) {
    Kit::footShadow(canvas, cx, feetY, 40);
    const double top = feetY - 250;
    canvas.moveTo(cx - 36, feetY - 10);
    canvas.lineTo(cx + 30, feetY - 10);
    canvas.curveTo(cx + 50, feetY - 120, cx + 30, top + 30, cx + 12, top);
    canvas.curveTo(cx - 10, top + 10, cx - 30, top + 30, cx - 36, top + 50);
    canvas.closePath();
    canvas.tube(kBrass, 8, 3);
    // Five strings stand 11 units apart, and each reaches 6 units higher than the one before, to
    // follow the rising neck: the first ends at top + 44, the fifth at top + 20. The foot plate is
    // painted last and meets their lower ends at feetY - 14.
    for (int s = 1; s < 6; ++s) {
        const double x = cx - 36 + s * 11;
        canvas.moveTo(x, feetY - 14);
        canvas.lineTo(x, top + 50 - s * 6);
        canvas.stroke(pal::kWhite.withAlpha(0.85), 1.5);
    }
    canvas.roundedRect(cx - 44, feetY - 14, 84, 14, 5);
    canvas.sticker(kBrass, 3);
}

void musicRoomBackdrop(Canvas& canvas) {
    Kit::room(canvas, kPeachWall, pal::kWhite.withAlpha(0.32), Kit::Floor::Boards, pal::kWood);
}

void musicRoomProps(Canvas& canvas) {
    const Tone notes[] = {pal::kLavender, pal::kPink, pal::kSky, pal::kMint, pal::kGold};
    // Heights repeat every 3 notes and colours every 5, so a pairing of the two would only come
    // back after 15, and these 12 all differ. Note 4, for example, is at x 500 and y 141, in gold.
    // The notes are drawn first, so the curtain and window cover those behind them.
    for (int i = 0; i < 12; ++i)
        MusicRoomTheme::note(canvas, 60 + i * 110.0, 134 + (i % 3) * 7.0, 34, notes[i % 5]);
    Kit::edgeCurtain(canvas, true, 0, 440, 70, pal::kVelvet);
    Kit::window(canvas, 446, 146, 120, 140, pal::kVelvet, Kit::dayView);
    Kit::object(canvas, "BG14_3", 446, kFeet - 30, 78);
    musicStand(canvas, 859, kFeet + 6);
    harp(canvas, 1280, kFeet + 10);
}

void bedroomBackdrop(Canvas& canvas) {
    Kit::room(canvas, kPinkWall, pal::kWhite.withAlpha(0.5), Kit::Floor::Boards, pal::kWood);
}

void bedroomProps(Canvas& canvas) {
    for (const auto& [x, y] : {std::pair{447.0, 140.0}, {667.0, 118.0}, {868.0, 144.0}})
        Kit::hangingStar(canvas, x, y, 34, pal::kLemon);
    Kit::edgeCurtain(canvas, true, 0, 440, 64, pal::kPink);
    Kit::window(canvas, 443, 146, 116, 130, pal::kLavender, Kit::dayView);
    Kit::object(canvas, "BG4_1", 443, kFeet - 44, 100);
    {
        const Kit::Scaled at(canvas, 822, kFeet + 6, 0.47);
        DressingRoomTheme::wardrobe(canvas, 0, 0);
    }
    {
        // The bed's anchor is 18 units lower than the wardrobe's, which sets it nearer to the
        // viewer.
        const Kit::Scaled at(canvas, 1208, kFeet + 24, 0.62);
        BedroomTheme::bed(canvas, 0, 0);
    }
}

}  // namespace

// The place text is a string literal and the painters are plain functions, so the returned scene
// owns nothing and can be copied freely.
NormalScene HomeScenes::farmhouseBathroom() {
    return {"bath time in the farmhouse", farmhouseBathroomBackdrop, farmhouseBathroomProps};
}

NormalScene HomeScenes::seasideBathroom() {
    return {"a seaside bathroom", seasideBathroomBackdrop, seasideBathroomProps};
}

NormalScene HomeScenes::musicRoom() {
    return {"a music room", musicRoomBackdrop, musicRoomProps};
}

NormalScene HomeScenes::bedroom() {
    return {"a cosy bedroom", bedroomBackdrop, bedroomProps};
}

}  // namespace assetgen
