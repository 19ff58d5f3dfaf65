/*
 * Paints three indoor pictures: a playroom at bedtime, a kitchen party and a toy room. The public
 * methods draw nothing; they hand back a description with two painting functions, one for the room
 * and one for the things in it. The room functions share SceneKit::room and differ in tones and
 * floor, while the props mix SceneKit pieces, the easy themes' furniture and easy-mode objects
 * found by name. Later calls paint over earlier ones, so their order decides what stands in front.
 */
#include "normal/PlayroomScenes.h"

#include "Clipart.h"
#include "Palette.h"
#include "easy/BedroomTheme.h"
#include "easy/KitchenTheme.h"
#include "easy/Scenery.h"
#include "easy/SpaceTheme.h"
#include "easy/ToyRoomTheme.h"
#include "normal/SceneKit.h"

namespace assetgen {
namespace {

namespace pal = palette;
using Kit = SceneKit;
constexpr double kFeet = SceneKit::kFeetY;
const Tone kDusk{Rgba::hex(0xeee8ff), Rgba::hex(0xcfc4f7), Rgba::hex(0x8f80d0)};
const Tone kLemonWall{Rgba::hex(0xfffce8), Rgba::hex(0xfff0b8), Rgba::hex(0xd1b62a)};
const Tone kMintWall{Rgba::hex(0xf2fff8), Rgba::hex(0xd4f5e4), Rgba::hex(0x3fa883)};
const Tone kCheckerTiles{Rgba::hex(0xf4fffa), Rgba::hex(0xcdeedd), Rgba::hex(0x3fa883)};
const Tone kFridge{Rgba::hex(0xffffff), Rgba::hex(0xe9f6ff), Rgba::hex(0x8cb0d0)};

// Has the signature of SceneKit::View, so window() passes it the glass, not the frame, and clips
// what spills over. The 116 by 130 window below gives glass of 96 by 110 from (397, 160), which
// puts the planet at about (428, 193).
void nightView(Canvas& canvas, double x, double y, double width, double height) {
    Scenery::gradient(canvas, x, y, width, height, Rgba::hex(0x6f74d8), Rgba::hex(0xa89ef0));
    SpaceTheme::planet(canvas, x + width * 0.32, y + height * 0.3, 12, pal::kPeach, true);
    Scenery::twinkles(canvas, x, y, width, height * 0.8, 5, 21, pal::kLemon.light);
}

void bedtimeBackdrop(Canvas& canvas) {
    Kit::room(canvas, kDusk, pal::kWhite.withAlpha(0.2), Kit::Floor::Boards, pal::kWood);
}

void bedtimeProps(Canvas& canvas) {
    Kit::stringLights(canvas, -20, Kit::kWidth + 20, Kit::kTopShown, 8,
                      {pal::kLemon, pal::kPink, pal::kSky, pal::kMint});
    for (const auto& [x, y] : {std::pair{447.0, 150.0}, {667.0, 136.0}, {868.0, 150.0}})
        Kit::hangingStar(canvas, x, y, 36, pal::kGold);
    Kit::edgeCurtain(canvas, true, 0, 440, 70, pal::kLavender);
    Kit::window(canvas, 445, 150, 116, 130, pal::kLavender, nightView);
    {
        // The box's own y of 150 is to land at 410: the origin goes to 410 - 150 * 0.45 = 342.5,
        // so the factor has to change in both places. The braces end the scaling before the lamp
        // is drawn.
        const Kit::Scaled at(canvas, 387, kFeet + 10 - 150 * 0.45, 0.45);
        ToyRoomTheme::toyBox(canvas, 0, 0);
    }
    Kit::floorLamp(canvas, 873, kFeet + 4, 220, pal::kLemon);
    Scenery::twinkles(canvas, 834, 150, 76, 40, 2, 8, pal::kLemon.light);
    {
        const Kit::Scaled at(canvas, 1212, kFeet + 24, 0.6);
        BedroomTheme::bed(canvas, 0, 0);
    }
}

// The loop adds whole 40-unit curls, so the length is rounded up: 260 gives seven curls, ending at
// y 280. Starting at -4 keeps the upper end out of the picture.
void streamers(Canvas& canvas, double x, double length, const Tone& tone) {
    canvas.moveTo(x, -4);
    for (double y = 0; y < length; y += 40)
        canvas.curveTo(x + 14, y + 10, x + 14, y + 30, x, y + 40);
    canvas.tube(tone, 6, 2);
}

void fridge(Canvas& canvas, double cx, double feetY, double width, double height) {
    Kit::footShadow(canvas, cx, feetY, width * 0.6);
    const double x = cx - width / 2, top = feetY - height;
    canvas.roundedRect(x, top, width, height, 16);
    canvas.sticker(kFridge, 4);
    canvas.moveTo(x + 4, top + height * 0.36);
    canvas.lineTo(x + width - 4, top + height * 0.36);
    canvas.stroke(kFridge.line, 3);
    // One handle per door. They are a fixed 38 units long, so the upper one clears the door line
    // only while 0.24 * height is more than 38; at 250 it runs from 30 to 68 below the top, with
    // the line at 90.
    for (const double y : {top + height * 0.12, top + height * 0.5}) {
        canvas.roundedRect(x + width - 18, y, 8, 38, 4);
        canvas.sticker(pal::kSky, 2);
    }
    canvas.heart(cx - 16, top + height * 0.55, 22);
    canvas.sticker(pal::kRose, 2);
    canvas.star(cx + 8, top + height * 0.68, 12, 5);
    canvas.sticker(pal::kGold, 2);
    canvas.circle(cx - 10, top + height * 0.18, 8);
    canvas.sticker(pal::kMint, 2);
}

void kitchenPartyBackdrop(Canvas& canvas) {
    Kit::room(canvas, kLemonWall, pal::kWhite.withAlpha(0.45), Kit::Floor::Tiles, kCheckerTiles);
}

void kitchenPartyProps(Canvas& canvas) {
    Kit::topBunting(canvas, {pal::kPink, pal::kSky, pal::kLemon, pal::kMint});
    for (const auto& [x, tone] : {std::pair{24.0, pal::kPink}, {54.0, pal::kSky}})
        streamers(canvas, x, 260, tone);
    {
        const Kit::Scaled at(canvas, 378, 176, 0.6);
        KitchenTheme::plateRack(canvas, 0, 0);
    }
    KitchenTheme::cupboard(canvas, 382, 316, 124, 88);
    Clipart::cupcake(canvas, 412, 290, 46);
    Kit::object(canvas, "BG11_2", 474, 286, 52);
    fridge(canvas, 878, kFeet + 4, 104, 250);
    Kit::window(canvas, 1264, 140, 110, 130, pal::kCoral, Kit::dayView);
    // Its leaves reach up to 410 - 120 = 290, just below the window's curtains, which end at 140 +
    // 130 + 12 = 282.
    Kit::pottedPlant(canvas, 1264, kFeet + 10, 120, pal::kCoral);
}

void toyRoomBackdrop(Canvas& canvas) {
    Kit::room(canvas, kMintWall, pal::kWhite.withAlpha(0.4), Kit::Floor::Boards, pal::kWood);
}

void toyRoomProps(Canvas& canvas) {
    Kit::topBunting(canvas, {pal::kCoral, pal::kLemon, pal::kSky, pal::kLavender});
    Kit::hangingStar(canvas, 40, 220, 40, pal::kGold);
    Scenery::shelf(canvas, 378, 214, 128, pal::kWood);
    Kit::object(canvas, "BG7_6", 414, 184, 58);
    Kit::object(canvas, "BG7_14", 474, 190, 44);
    // object() takes a centre, not feet, so a standing piece is raised by a little less than half
    // its size: here its box runs from 308 to 412.
    Kit::object(canvas, "BG4_7", 441, kFeet - 40, 104);
    Kit::object(canvas, "BG7_4", 868, 190, 84);
    Kit::object(canvas, "BG7_7", 868, kFeet - 24, 88);
    Kit::window(canvas, 1277, 140, 100, 120, pal::kLemon, Kit::dayView);
    {
        const Kit::Scaled at(canvas, 1230, kFeet + 10 - 150 * 0.4, 0.4);
        ToyRoomTheme::toyBox(canvas, 0, 0);
    }
}

}  // namespace

NormalScene PlayroomScenes::bedtimePlayroom() {
    return {"a playroom at bedtime", bedtimeBackdrop, bedtimeProps};
}

NormalScene PlayroomScenes::kitchenParty() {
    return {"a birthday party in the kitchen", kitchenPartyBackdrop, kitchenPartyProps};
}

NormalScene PlayroomScenes::toyRoom() {
    return {"a sunny toy room", toyRoomBackdrop, toyRoomProps};
}

}  // namespace assetgen
