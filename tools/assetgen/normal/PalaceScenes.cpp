/*
 * Paints four grand interiors: an ice dressing room, an aquarium cloakroom, a chalet hall and a
 * throne hall. Each backdrop lays floor, wall and wall pattern across the whole picture, and the
 * matching props painter adds trims, furniture and clothes on top. Furniture made only for these
 * scenes is built here from simple paths around a centre x and a feet line, while the rest comes
 * from the themes and the scene kit. There is no state besides the canvas, so parts hide one
 * another purely by paint order, and many joints rely on a later part overlapping an earlier one.
 */
#include "normal/PalaceScenes.h"

#include <utility>

#include "Clipart.h"
#include "Palette.h"
#include "easy/BathroomTheme.h"
#include "easy/CastleTheme.h"
#include "easy/DressingRoomTheme.h"
#include "easy/Scenery.h"
#include "easy/UnderseaTheme.h"
#include "easy/WinterTheme.h"
#include "normal/SceneKit.h"

namespace assetgen {
namespace {

namespace pal = palette;
using Kit = SceneKit;
constexpr double kFeet = SceneKit::kFeetY;
const Tone kIce{Rgba::hex(0xf4fbff), Rgba::hex(0xd6ecff), Rgba::hex(0x8fb8e0)};
const Tone kFrostTiles{Rgba::hex(0xf8f4ff), Rgba::hex(0xdcd3f7), Rgba::hex(0x9a8cc4)};
const Tone kLogs{Rgba::hex(0xf7dcbc), Rgba::hex(0xe8bf92), Rgba::hex(0xa8744a)};
const Tone kStone{Rgba::hex(0xf1ebfb), Rgba::hex(0xd8cdee), Rgba::hex(0xa391c4)};
const Tone kWater{Rgba::hex(0xc8f2ff), Rgba::hex(0x7fd0ee), Rgba::hex(0x3a98c0)};

void snowyView(Canvas& canvas, double x, double y, double width, double height) {
    Scenery::gradient(canvas, x, y, width, height, Rgba::hex(0xa9c8f5), Rgba::hex(0xe4efff));
    WinterTheme::snowyPine(canvas, x + width * 0.7, y + height, height * 0.75);
    // The snowbank's centre is 10 units below the view, so only the upper part of the ellipse
    // shows. The rest falls outside the rectangle, and this painter does no clipping of its own.
    canvas.ellipse(x + width / 2, y + height + 10, width * 0.8, 26);
    canvas.fill(pal::kWhite);
    for (const auto& [fx, fy] : {std::pair{0.2, 0.2}, {0.55, 0.12}, {0.3, 0.55}, {0.85, 0.4}})
        WinterTheme::snowflake(canvas, x + width * fx, y + height * fy, 5);
}

// Icicles along the top of the wall, the frost palace's crown moulding.
void icicleTrim(Canvas& canvas) {
    canvas.moveTo(-10, -10);
    canvas.lineTo(Kit::kWidth + 10, -10);
    canvas.lineTo(Kit::kWidth + 10, 64);
    // The outline has run along the top to the right edge, so the icicles are added from right to
    // left to keep it a single path. Each is 24 wide, from x - 12 to x - 36, and a flat stretch of
    // 24 follows before the next.
    for (double x = Kit::kWidth; x > -40; x -= 48) {
        // Lengths cycle through three values as x / 48, cut to a whole number, falls by one per
        // step: 27, 26 and 25 give 22, 54 and 38. When x is just below zero the cast rounds to 0,
        // so the remainder can't turn negative.
        const double length = 22 + (static_cast<int>(x / 48) % 3) * 16;
        canvas.lineTo(x - 12, 64);
        canvas.lineTo(x - 24, 64 + length);
        canvas.lineTo(x - 36, 64);
    }
    canvas.lineTo(-10, 64);
    canvas.closePath();
    canvas.sticker({pal::kWhite, Rgba::hex(0xe2f2ff), kIce.line}, 3);
    for (double x = 40; x < Kit::kWidth; x += 96)
        canvas.twinkleSticker(x, 40, 18, pal::kSky.line.withAlpha(0.5));
}

void hatStand(Canvas& canvas, double cx, double feetY) {
    Kit::footShadow(canvas, cx, feetY, 26);
    canvas.ellipse(cx, feetY - 5, 24, 7);
    canvas.sticker(pal::kWood, 3);
    canvas.moveTo(cx, feetY - 6);
    canvas.lineTo(cx, feetY - 210);
    canvas.tube(pal::kWood, 6, 2.5);
    canvas.moveTo(cx - 22, feetY - 190);
    canvas.lineTo(cx, feetY - 178);
    canvas.lineTo(cx + 22, feetY - 190);
    canvas.stroke(pal::kWood.line, 4);
    // The hat is an ordinary piece picture, drawn last so that it sits over the top of the post.
    Kit::object(canvas, "BG15_5", cx, feetY - 222, 68);
}

void iceBackdrop(Canvas& canvas) {
    Kit::room(canvas, kIce, pal::kWhite.withAlpha(0.4), Kit::Floor::Tiles, kFrostTiles);
    for (int row = 0; row < 4; ++row) {
        // Odd rows start 70 units further right, half the spacing of 140, so the flakes are
        // staggered: row 0 begins at 60 and row 1 at 130.
        for (double x = 60 + (row % 2) * 70; x < Kit::kWidth; x += 140)
            WinterTheme::snowflake(canvas, x, 70 + row * 60, 7);
    }
}

void iceProps(Canvas& canvas) {
    icicleTrim(canvas);
    CastleTheme::archWindow(canvas, 16, 150, 88, 190);
    // These flakes lie within the area given to the arch window, so they have to be drawn after
    // it.
    for (const auto& [x, y] : {std::pair{40.0, 210.0}, {78.0, 260.0}, {46.0, 300.0}})
        WinterTheme::snowflake(canvas, x, y, 7);
    {
        const Kit::Scaled at(canvas, 431, kFeet + 8, 0.68);
        DressingRoomTheme::vanity(canvas, 0, 0);
    }
    {
        const Kit::Scaled at(canvas, 814, kFeet + 4, 0.58);
        DressingRoomTheme::wardrobe(canvas, 0, 0);
    }
    Kit::edgeCurtain(canvas, false, 0, 440, 66, pal::kLavender);
    hatStand(canvas, 1222, kFeet + 6);
    Scenery::twinkles(canvas, 340, 110, 180, 40, 3, 11, pal::kWhite);
}

void aquariumBackdrop(Canvas& canvas) {
    Kit::room(canvas, pal::kPink, pal::kWhite.withAlpha(0.35), Kit::Floor::Boards, pal::kWood);
    // The glass wall of the aquarium: water down to a sandy bed on the skirting.
    Scenery::gradient(canvas, 40, 40, 1212, 234, kWater.light, kWater.base);
    // Four ripple lines result, at y 70, 122, 174 and 226. The control points lie 6 above and then
    // 6 below the line, which gives each 80-unit piece a gentle S shape that joins on to the next.
    for (double y = 70; y < 230; y += 52) {
        canvas.moveTo(40, y);
        for (double x = 40; x < 1252; x += 80)
            canvas.curveTo(x + 20, y - 6, x + 60, y + 6, x + 80, y);
        canvas.stroke(pal::kWhite.withAlpha(0.22), 4);
    }
    // The sand covers the lowest 28 units of the water; both end at 274.
    Scenery::gradient(canvas, 40, 246, 1212, 28, pal::kSand.light, pal::kSand.base);
}

// Covers the raw edges of the water painted by aquariumBackdrop: the rail spans y 26 to 46 over
// the water's top at 40, and the posts span x 16 to 42 and 1238 to 1264 over its sides at 40 and
// 1252. If the tank is resized, these numbers must follow. As it belongs to the props, the frame
// is also there when the backdrop is left out.
void aquariumFrame(Canvas& canvas) {
    canvas.roundedRect(24, 26, 1244, 20, 8);
    canvas.sticker(pal::kWood, 4);
    for (const double x : {28.0, 1250.0}) {
        canvas.roundedRect(x - 12, 26, 26, 252, 8);
        canvas.sticker(pal::kWood, 4);
    }
}

void coatStand(Canvas& canvas, double cx, double feetY) {
    Kit::footShadow(canvas, cx, feetY, 30);
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(cx, feetY - 40);
        canvas.lineTo(cx + side * 28, feetY - 2);
        canvas.stroke(pal::kChocolate.line, 6);
    }
    canvas.moveTo(cx, feetY - 10);
    canvas.lineTo(cx, feetY - 240);
    canvas.tube(pal::kChocolate, 7, 2.5);
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(cx, feetY - 220);
        canvas.curveTo(cx + side * 20, feetY - 222, cx + side * 30, feetY - 232, cx + side * 30, feetY - 244);
        canvas.stroke(pal::kChocolate.line, 5);
    }
    // A scarf over the right hook and a little coat on the left one.
    for (const double dx : {24.0, 38.0}) {
        canvas.roundedRect(cx + dx - 6, feetY - 246, 12, 120 - (dx - 24) * 2, 6);
        canvas.sticker(pal::kMint, 2.5);
    }
    canvas.moveTo(cx - 30, feetY - 240);
    canvas.lineTo(cx - 10, feetY - 226);
    canvas.lineTo(cx - 4, feetY - 150);
    canvas.lineTo(cx - 56, feetY - 150);
    canvas.lineTo(cx - 50, feetY - 226);
    canvas.closePath();
    canvas.sticker(pal::kCoral, 3);
    // The buttons run down cx - 30, which is the x of the left hook and the middle of the coat's
    // hem.
    for (const double y : {feetY - 206, feetY - 184, feetY - 162}) {
        canvas.circle(cx - 30, y, 3.5);
        canvas.fill(pal::kWhite);
    }
}

// Built from the ground up, with each part overlapping the one below by 4 units: the seat covers
// the tops of the legs and the cushion covers the top of the seat. The legs stand 8 units in from
// the ends; at a width of 132 they reach 58 either side of the centre, and the seat reaches 66.
void bench(Canvas& canvas, double cx, double feetY, double width) {
    Kit::footShadow(canvas, cx, feetY, width * 0.55);
    for (const double side : {-1.0, 1.0}) {
        canvas.roundedRect(cx + side * (width / 2 - 14) - 6, feetY - 44, 12, 44, 4);
        canvas.sticker(pal::kWood, 3);
    }
    canvas.roundedRect(cx - width / 2, feetY - 58, width, 18, 7);
    canvas.sticker(pal::kWood, 4);
    canvas.roundedRect(cx - width / 2 + 8, feetY - 76, width - 16, 22, 11);
    canvas.sticker(pal::kLavender, 3);
}

void aquariumProps(Canvas& canvas) {
    aquariumFrame(canvas);
    // The plants are rooted at 258 and 262, inside the sand strip from 246 to 274.
    UnderseaTheme::seaweed(canvas, 420, 258, 150);
    UnderseaTheme::seaweed(canvas, 478, 258, 100);
    UnderseaTheme::coral(canvas, 868, 262, 70, pal::kCoral);
    Kit::object(canvas, "BG9_1", 446, 140, 64);
    Kit::object(canvas, "BG9_1", 640, 118, 52);
    Kit::object(canvas, "BG9_1", 1130, 136, 46);
    Kit::object(canvas, "BG9_8", 506, 250, 34);
    BathroomTheme::bubbles(canvas, 880, 180, 30);
    BathroomTheme::bubbles(canvas, 50, 176, 22);
    bench(canvas, 446, kFeet + 4, 132);
    coatStand(canvas, 868, kFeet + 6);
    Kit::pottedPlant(canvas, 38, kFeet + 20, 100, pal::kSky);
    {
        const Kit::Scaled at(canvas, 1224, kFeet + 8, 0.44);
        DressingRoomTheme::wardrobe(canvas, 0, 0);
    }
}

void chaletBackdrop(Canvas& canvas) {
    Scenery::floorBoards(canvas, Kit::kFloorY, pal::kWood);
    // A wall of round logs, one above the other.
    for (double y = -20; y < Kit::kFloorY; y += 38) {
        canvas.roundedRect(-20, y, Kit::kWidth + 40, 38, 19);
        canvas.sticker(kLogs, 2.5);
    }
    canvas.roundedRect(-10, Kit::kFloorY - 26, Kit::kWidth + 20, 30, 6);
    canvas.sticker(pal::kCream, 4);
}

void pineGarland(Canvas& canvas) {
    canvas.moveTo(-10, 56);
    for (double x = -10; x < Kit::kWidth; x += 222)
        canvas.curveTo(x + 60, 104, x + 162, 104, x + 222, 56);
    canvas.tube(pal::kPine, 18, 3);
    // The bows hang at the lowest point of each swag. The first swag runs from -10 to 212, so its
    // middle is 101, and with ends at 56 and control points at 104 it sags to 92. The step of 222
    // has to match the loop above.
    for (double x = 101; x < Kit::kWidth; x += 222) {
        Clipart::bow(canvas, x, 92, 44, pal::kCoral);
        canvas.circle(x + 40, 98, 9);
        canvas.sticker(pal::kGold, 2.5);
    }
}

void stove(Canvas& canvas, double cx, double feetY) {
    Kit::footShadow(canvas, cx, feetY, 50);
    // The pipe starts above the picture and its height is measured from there: -10 plus feetY -
    // 120 ends at feetY - 130, exactly the top of the stove's body.
    canvas.roundedRect(cx - 9, -10, 18, feetY - 120, 4);
    canvas.sticker(pal::kCharcoal, 3);
    canvas.roundedRect(cx - 42, feetY - 130, 84, 120, 22);
    canvas.sticker(pal::kCharcoal, 4);
    canvas.roundedRect(cx - 26, feetY - 96, 52, 48, 14);
    canvas.sticker(pal::kFlame, 3);
    // Centred on the fire door and painted after it, so the light spills over the dark iron around
    // it.
    canvas.glow(cx, feetY - 72, 40, pal::kLemon.light.withAlpha(0.8));
    for (const double side : {-1.0, 1.0}) {
        canvas.roundedRect(cx + side * 30 - 5, feetY - 12, 10, 12, 3);
        canvas.sticker(pal::kCharcoal, 2);
    }
}

// Both garments begin and end their outline at a peg's centre, y + 22, so they seem to hang from
// it and cover part of the knob. Moving a peg means moving its garment too.
void coatPegs(Canvas& canvas, double cx, double y) {
    canvas.roundedRect(cx - 52, y, 104, 16, 6);
    canvas.sticker(pal::kChocolate, 3);
    for (const double dx : {-30.0, 30.0}) {
        canvas.circle(cx + dx, y + 22, 6);
        canvas.sticker(pal::kGold, 2);
    }
    // A red cape on the left peg, a blue scarf on the right.
    canvas.moveTo(cx - 30, y + 22);
    canvas.curveTo(cx - 60, y + 60, cx - 58, y + 140, cx - 50, y + 170);
    canvas.lineTo(cx - 10, y + 170);
    canvas.curveTo(cx - 4, y + 140, cx - 4, y + 60, cx - 30, y + 22);
    canvas.closePath();
    canvas.sticker(pal::kVelvet, 3);
    canvas.moveTo(cx + 30, y + 22);
    canvas.curveTo(cx + 20, y + 60, cx + 18, y + 110, cx + 22, y + 130);
    canvas.lineTo(cx + 40, y + 130);
    canvas.curveTo(cx + 44, y + 100, cx + 44, y + 60, cx + 30, y + 22);
    canvas.closePath();
    canvas.sticker(pal::kSky, 3);
}

void chaletProps(Canvas& canvas) {
    pineGarland(canvas);
    Kit::edgeCurtain(canvas, true, 0, 440, 62, pal::kCoral);
    Kit::window(canvas, 445, 150, 118, 140, pal::kCoral, snowyView);
    Kit::pottedPlant(canvas, 445, kFeet + 10, 120, pal::kCoral);
    stove(canvas, 872, kFeet + 4);
    coatPegs(canvas, 1272, 150);
    // Each boot is a shaft and a longer foot with the same left edge, so both toes point right, 8
    // units past the shaft. The pair is centred on 1272, below the coat pegs.
    for (const double dx : {-16.0, 16.0}) {
        canvas.roundedRect(1272 + dx - 12, kFeet - 40, 24, 44, 8);
        canvas.sticker(pal::kCoral, 3);
        canvas.roundedRect(1272 + dx - 12, kFeet - 4, 32, 14, 6);
        canvas.sticker(pal::kCoral, 3);
    }
}

void throneBackdrop(Canvas& canvas) {
    Scenery::floorTiles(canvas, Kit::kFloorY,
                        {Rgba::hex(0xfff4e0), Rgba::hex(0xf2ddc0), Rgba::hex(0xc9a883)});
    // The red carpet runs along the hall, in front of the wall.
    Scenery::gradient(canvas, 0, Kit::kFloorY + 60, Kit::kWidth, 120, pal::kVelvet.light, pal::kVelvet.base);
    // The gold edging lies 6 units inside either edge of the carpet, which runs from kFloorY + 60
    // to kFloorY + 180.
    for (const double y : {Kit::kFloorY + 66, Kit::kFloorY + 174}) {
        canvas.moveTo(0, y);
        canvas.lineTo(Kit::kWidth, y);
        canvas.stroke(pal::kGold.base, 5);
    }
    Scenery::gradient(canvas, 0, 0, Kit::kWidth, Kit::kFloorY, kStone.light, kStone.base);
    for (int row = 0; row < 6; ++row) {
        // Odd rows start half a stone to the left, at -60, for a brick pattern. Each block is 114
        // by 48 within a cell of 120 by 54, which leaves joints 6 units wide. The skirting goes on
        // afterwards and covers the foot of the wall.
        for (double x = (row % 2) * -60.0; x < Kit::kWidth; x += 120) {
            canvas.roundedRect(x + 3, row * 54.0 + 3, 114, 48, 10);
            canvas.stroke(kStone.line.withAlpha(0.22), 3);
        }
    }
    canvas.roundedRect(-10, Kit::kFloorY - 26, Kit::kWidth + 20, 30, 6);
    canvas.sticker(pal::kCream, 4);
}

void throneProps(Canvas& canvas) {
    Kit::valance(canvas, pal::kVelvet, 110);
    CastleTheme::archWindow(canvas, 396, 136, 96, 190);
    Kit::column(canvas, 861, 60, kFeet + 4, 52, kStone);
    // One loop hangs both banners, and the x < 600 test only tells left from right: 50 gets
    // lavender, 1273 sky blue.
    for (const double x : {50.0, 1273.0}) {
        const Kit::Scaled at(canvas, x, 96, 0.72);
        CastleTheme::banner(canvas, 0, 0, x < 600 ? pal::kLavender : pal::kSky);
    }
    Kit::pottedPlant(canvas, 443, kFeet + 14, 110, pal::kGold);
    Scenery::twinkles(canvas, 380, 100, 120, 40, 2, 5, pal::kWhite);
}

}  // namespace

// The painters are private to this source file and leave it only as pointers in the returned
// scene.
NormalScene PalaceScenes::iceDressingRoom() {
    return {"an ice palace dressing room", iceBackdrop, iceProps};
}

NormalScene PalaceScenes::aquariumCloakroom() {
    return {"a cloakroom with a big aquarium", aquariumBackdrop, aquariumProps};
}

NormalScene PalaceScenes::chaletHall() {
    return {"a snowy chalet hall", chaletBackdrop, chaletProps};
}

NormalScene PalaceScenes::throneHall() {
    return {"a castle throne hall", throneBackdrop, throneProps};
}

}  // namespace assetgen
