/*
 * Paints four outdoor pictures, using the shared scenery helpers and a few shapes built here from
 * canvas paths. Each scene pairs a backdrop painter, which lays sky, hills and ground, with a
 * props painter, and hands both out as function pointers in a NormalScene. The painters share no
 * state but the canvas, so the order of the calls alone decides what covers what. Standing props
 * gather in four columns, at the left edge and near x 450, 865 and 1280, and the gaps between them
 * are left for the silhouettes. Most of their heights are offsets from kFeet, so they follow that
 * line if it moves.
 */
#include "normal/CountryScenes.h"

#include <cmath>
#include <numbers>

#include "Clipart.h"
#include "Palette.h"
#include "easy/FarmTheme.h"
#include "easy/ForestTheme.h"
#include "easy/GardenTheme.h"
#include "easy/PartyTheme.h"
#include "easy/Scenery.h"
#include "normal/SceneKit.h"

namespace assetgen {
namespace {

namespace pal = palette;
using Kit = SceneKit;
constexpr double kFeet = SceneKit::kFeetY;
constexpr double kPi = std::numbers::pi;
// A Tone lists its light, base and line colours in that order. Stickers take the whole Tone, while
// gradients and plain strokes pick out single members.
const Tone kDuskHills{Rgba::hex(0xd2c8f5), Rgba::hex(0xb1a4e6), Rgba::hex(0x7d6fc0)};
const Tone kDuskGrass{Rgba::hex(0xc8ecb4), Rgba::hex(0x9fd68c), Rgba::hex(0x5ea845)};
const Tone kGrass{Rgba::hex(0xc9f2a8), Rgba::hex(0x9fdc7c), Rgba::hex(0x5ea845)};
const Tone kMeadowHills{Rgba::hex(0xd9fbec), Rgba::hex(0x9fe6c4), Rgba::hex(0x3fa883)};
const Tone kLake{Rgba::hex(0xbfeeff), Rgba::hex(0x7fd0ee), Rgba::hex(0x3a98c0)};
const Tone kCanvasCloth{Rgba::hex(0xfff0c4), Rgba::hex(0xffc875), Rgba::hex(0xc98a12)};

// Traces a crescent as one path from two arcs. The outer arc runs from the top through the right
// side to the bottom; the inner one, centred 0.45 radius further left, runs back the other way, so
// the closed shape is lit on the right. At mid-height the inner arc reaches cx + 0.45 radius,
// which leaves a lit band of 0.55 radius: 14.3 units for a radius of 26. The arcs go straight to
// cairo and extend the path that moveTo began.
void moon(Canvas& canvas, double cx, double cy, double radius) {
    canvas.glow(cx, cy, radius * 1.8, pal::kLemon.light.withAlpha(0.6));
    canvas.moveTo(cx, cy - radius);
    cairo_arc(canvas.cairo(), cx, cy, radius, -kPi / 2, kPi / 2);
    cairo_arc_negative(canvas.cairo(), cx - radius * 0.45, cy, radius * 0.9, kPi * 0.42, -kPi * 0.42);
    canvas.closePath();
    canvas.sticker(pal::kLemon, 3);
}

// Every measure but the pennant and the outlines scales with width. At 130 the peak is 110.5 above
// the feet and the door flap starts 39 below the peak. The pennant comes last and is planted on
// the peak.
void tent(Canvas& canvas, double cx, double feetY, double width) {
    Kit::footShadow(canvas, cx, feetY, width * 0.5);
    const double top = feetY - width * 0.85;
    canvas.moveTo(cx - width / 2, feetY);
    canvas.lineTo(cx, top);
    canvas.lineTo(cx + width / 2, feetY);
    canvas.closePath();
    canvas.sticker(kCanvasCloth, 4);
    canvas.moveTo(cx - width * 0.16, feetY);
    canvas.lineTo(cx, top + width * 0.3);
    canvas.lineTo(cx + width * 0.16, feetY);
    canvas.closePath();
    canvas.sticker(pal::kChocolate, 3);
    Clipart::pennant(canvas, cx, top, 26, 22, pal::kPink);
}

void campfire(Canvas& canvas, double cx, double feetY) {
    canvas.glow(cx, feetY - 30, 42, pal::kLemon.light.withAlpha(0.8));
    // The two logs turn about the same point, 0.35 radians (about 20 degrees) each way, so they
    // cross. Save and restore keep the first turn from adding to the second. The flames are
    // painted afterwards and hide the crossing.
    for (const double lean : {-0.35, 0.35}) {
        canvas.save();
        canvas.translate(cx, feetY - 8);
        canvas.rotate(lean);
        canvas.roundedRect(-34, -8, 68, 16, 8);
        canvas.sticker(pal::kChocolate, 3);
        canvas.restore();
    }
    canvas.moveTo(cx, feetY - 64);
    canvas.curveTo(cx + 30, feetY - 36, cx + 24, feetY - 12, cx, feetY - 12);
    canvas.curveTo(cx - 24, feetY - 12, cx - 30, feetY - 36, cx, feetY - 64);
    canvas.closePath();
    canvas.sticker(pal::kFlame, 3);
    canvas.moveTo(cx, feetY - 40);
    canvas.curveTo(cx + 12, feetY - 26, cx + 10, feetY - 16, cx, feetY - 16);
    canvas.curveTo(cx - 10, feetY - 16, cx - 12, feetY - 26, cx, feetY - 40);
    canvas.closePath();
    canvas.fill(pal::kLemon.base);
}

void fireflies(Canvas& canvas, double x, double y, double width, double height, unsigned seed) {
    Scenery::twinkles(canvas, x, y, width, height, 3, seed, pal::kLemon.light);
}

void campBackdrop(Canvas& canvas) {
    Kit::countryside(canvas, Rgba::hex(0xb9adf2), Rgba::hex(0xffdccb), kDuskHills, kDuskGrass);
}

void campProps(Canvas& canvas) {
    Scenery::twinkles(canvas, 0, 20, Kit::kWidth, 90, 18, 4, pal::kLemon.light);
    moon(canvas, 863, 150, 26);
    tent(canvas, 450, kFeet + 4, 130);
    campfire(canvas, 863, kFeet + 6);
    Scenery::pine(canvas, 34, kFeet + 10, 86, pal::kPine);
    Scenery::pine(canvas, 1280, kFeet + 10, 150, pal::kPine);
    fireflies(canvas, 404, 160, 90, 80, 9);
    fireflies(canvas, 1240, 180, 80, 60, 13);
}

void lakeBackdrop(Canvas& canvas) {
    Kit::countryside(canvas, Rgba::hex(0x9fd8ff), Rgba::hex(0xe6f6ff), kMeadowHills, kGrass);
    // The lake lies between the far hills and the meadow.
    canvas.moveTo(-10, 250);
    // The shore bows upwards: with ends at 250 and both control points at 236, its middle lies at
    // 239.5. The corners sit 10 units outside the picture so that the sides of the shape stay out
    // of view.
    canvas.curveTo(300, 236, 1000, 236, Kit::kWidth + 10, 250);
    canvas.lineTo(Kit::kWidth + 10, Kit::kFloorY + 4);
    canvas.lineTo(-10, Kit::kFloorY + 4);
    canvas.closePath();
    canvas.sticker(kLake, 0);
    for (const auto& [x0, y] : {std::pair{80.0, 262.0}, {560.0, 276.0}, {980.0, 266.0}}) {
        canvas.moveTo(x0, y);
        canvas.lineTo(x0 + 160, y);
        canvas.stroke(pal::kWhite.withAlpha(0.5), 4);
    }
    // Painted again after the water, because the ground from countryside now lies beneath the
    // lake; this puts the meadow in front.
    Scenery::ground(canvas, Kit::kFloorY + 10, kGrass);
}

void lakeProps(Canvas& canvas) {
    Scenery::sun(canvas, 870, 156, 26);
    Scenery::cloud(canvas, 40, 122, 70);
    Scenery::cloud(canvas, 1280, 146, 100);
    Kit::poplar(canvas, 453, kFeet, 250, pal::kLeaves);
    Kit::reeds(canvas, 868, kFeet - 6, 130);
    Kit::object(canvas, "BG7_8", 1272, 244, 64);
    {
        // The bush is drawn at the origin, so its place and size come from the Scaled object
        // alone. The braces end that object's life before the next prop, which is given in plain
        // scene coordinates.
        const Kit::Scaled at(canvas, 1272, kFeet - 20, 0.5);
        ForestTheme::bush(canvas, 0, 0, 104);
    }
    {
        const Kit::Scaled at(canvas, 32, kFeet - 14, 0.5);
        ForestTheme::bush(canvas, 0, 0, 52);
    }
    Kit::flowerBed(canvas, 0, Kit::kWidth, 490, 3);
}

void gardenBackdrop(Canvas& canvas) {
    Kit::countryside(canvas, Rgba::hex(0x9fd8ff), Rgba::hex(0xe6f6ff), kMeadowHills, kGrass);
}

void gardenProps(Canvas& canvas) {
    Kit::topBunting(canvas, {pal::kPink, pal::kLemon, pal::kSky, pal::kMint});
    // This piece of fence runs from 382 to 510, so its middle is 446, the x of the balloons. The
    // later piece starts at -40 to run in from outside the picture.
    GardenTheme::fence(canvas, 382, 510, kFeet);
    {
        const Kit::Scaled at(canvas, 446, 210, 0.5);
        PartyTheme::balloonBunch(canvas, 0, 0);
    }
    Kit::object(canvas, "BG11_3", 404, kFeet - 158, 40);
    Kit::poplar(canvas, 867, kFeet, 240, pal::kLeaves);
    Scenery::tree(canvas, 1282, kFeet + 6, 150, pal::kMint);
    GardenTheme::fence(canvas, -40, 60, kFeet);
    Kit::flowerBed(canvas, 0, Kit::kWidth, 486, 7);
}

void windmill(Canvas& canvas, double cx, double feetY) {
    Kit::footShadow(canvas, cx, feetY, 36);
    const double top = feetY - 190;
    canvas.moveTo(cx - 30, feetY);
    canvas.lineTo(cx - 16, top);
    canvas.lineTo(cx + 16, top);
    canvas.lineTo(cx + 30, feetY);
    canvas.closePath();
    canvas.sticker(pal::kCream, 4);
    canvas.roundedRect(cx - 10, feetY - 40, 20, 40, 8);
    canvas.sticker(pal::kWood, 3);
    canvas.moveTo(cx - 20, top + 4);
    canvas.lineTo(cx, top - 22);
    canvas.lineTo(cx + 20, top + 4);
    canvas.closePath();
    canvas.sticker(pal::kCoral, 3);
    // Each blade is drawn pointing up from the hub and turned by a quarter circle per step, plus
    // 0.4 radians so that the cross stands askew: blade 1 is at about 1.97 radians. The blades
    // begin 6 units from the centre, and the hub of radius 7, painted after them, covers their
    // inner ends.
    for (int blade = 0; blade < 4; ++blade) {
        canvas.save();
        canvas.translate(cx, top);
        canvas.rotate(blade * kPi / 2 + 0.4);
        canvas.roundedRect(-8, -50, 16, 44, 4);
        canvas.sticker(pal::kWood, 3);
        canvas.restore();
    }
    canvas.circle(cx, top, 7);
    canvas.sticker(pal::kGold, 2);
}

void farmBackdrop(Canvas& canvas) {
    Kit::countryside(canvas, Rgba::hex(0x9fd8ff), Rgba::hex(0xeaf8ff), kMeadowHills, kGrass);
    // The railway runs along the front of the fields.
    Scenery::gradient(canvas, 0, 478, Kit::kWidth, 34, pal::kSand.light, pal::kSand.base);
    // Sleepers come every 44 units and stick out 2 units above and below the gravel, which spans
    // 478 to 512. The rails must follow them so that they run across the top.
    for (double x = 10; x < Kit::kWidth; x += 44) {
        canvas.roundedRect(x, 476, 16, 38, 4);
        canvas.fill(pal::kWood.base);
    }
    for (const double y : {484.0, 504.0}) {
        canvas.moveTo(0, y);
        canvas.lineTo(Kit::kWidth, y);
        canvas.stroke(pal::kCharcoal.base, 5);
    }
}

void farmProps(Canvas& canvas) {
    Scenery::sun(canvas, 450, 162, 30);
    Scenery::cloud(canvas, 60, 124, 80);
    Scenery::cloud(canvas, 1280, 146, 100);
    {
        const Kit::Scaled at(canvas, 450, kFeet, 0.44);
        FarmTheme::barn(canvas, 0, 0);
    }
    windmill(canvas, 858, kFeet + 4);
    {
        const Kit::Scaled at(canvas, 1279, kFeet - 30, 0.66);
        FarmTheme::hayBale(canvas, 0, 0);
    }
    FarmTheme::fence(canvas, -60, 70, kFeet + 6);
}

}  // namespace

// Both painters have the same function type, so swapping them here would still compile and would
// put the backdrop over the props.
NormalScene CountryScenes::campAtDusk() {
    return {"a camp in the woods at dusk", campBackdrop, campProps};
}

NormalScene CountryScenes::lakesideMeadow() {
    return {"a summer meadow by the lake", lakeBackdrop, lakeProps};
}

NormalScene CountryScenes::gardenParty() {
    return {"a birthday party in the garden", gardenBackdrop, gardenProps};
}

NormalScene CountryScenes::railwayFarm() {
    return {"a farm by the railway", farmBackdrop, farmProps};
}

}  // namespace assetgen
