/*
 * Paints three pictures with water in them: a beach, the sea floor and a woodland stream. As the
 * scenes are returned, nothing is drawn yet; each carries a backdrop function and a props function
 * that take the canvas. The backdrops stack bands of colour from far to near, with overlaps that
 * the next band covers, and the props are placed by hand to stand on those bands, so moving a band
 * means moving what stands on it.
 */
#include "normal/WaterScenes.h"

#include "Clipart.h"
#include "Palette.h"
#include "easy/BathroomTheme.h"
#include "easy/BeachTheme.h"
#include "easy/ForestTheme.h"
#include "easy/MusicRoomTheme.h"
#include "easy/PicnicTheme.h"
#include "easy/Scenery.h"
#include "easy/UnderseaTheme.h"
#include "normal/SceneKit.h"

namespace assetgen {
namespace {

namespace pal = palette;
using Kit = SceneKit;
constexpr double kFeet = SceneKit::kFeetY;
const Tone kSea{Rgba::hex(0x9fe2f0), Rgba::hex(0x5cc3e0), Rgba::hex(0x2f8fb5)};
const Tone kForestHills{Rgba::hex(0xc9f0d8), Rgba::hex(0x8fd6ae), Rgba::hex(0x3f9a6a)};
const Tone kGrass{Rgba::hex(0xc9f2a8), Rgba::hex(0x9fdc7c), Rgba::hex(0x5ea845)};
const Tone kStream{Rgba::hex(0xc8f2ff), Rgba::hex(0x8fd8f2), Rgba::hex(0x3a98c0)};

void seagull(Canvas& canvas, double cx, double cy, double size) {
    canvas.moveTo(cx - size, cy);
    canvas.curveTo(cx - size * 0.6, cy - size * 0.5, cx - size * 0.2, cy - size * 0.4, cx, cy);
    canvas.curveTo(cx + size * 0.2, cy - size * 0.4, cx + size * 0.6, cy - size * 0.5, cx + size, cy);
    canvas.stroke(pal::kInk.withAlpha(0.7), 3);
}

void beachBackdrop(Canvas& canvas) {
    // The bands overlap: the sky ends at 230 but the sea starts at 220, and the sea ends at 320
    // while the sand covers it from 300. No bare strip can show between them.
    Scenery::gradient(canvas, 0, 0, Kit::kWidth, 230, Rgba::hex(0x9fe6ff), Rgba::hex(0xeafaff));
    Scenery::gradient(canvas, 0, 220, Kit::kWidth, 100, kSea.light, kSea.base);
    for (const double y : {244.0, 272.0}) {
        canvas.moveTo(0, y);
        // A wave ends at the height where it began, so the 90-unit pieces join up, and the last
        // one may run off the right edge.
        for (double x = 0; x < Kit::kWidth; x += 90)
            canvas.curveTo(x + 22, y - 8, x + 68, y + 8, x + 90, y);
        canvas.stroke(pal::kWhite.withAlpha(0.45), 4);
    }
    Scenery::ground(canvas, Kit::kFloorY, pal::kSand);
}

void beachProps(Canvas& canvas) {
    Scenery::sun(canvas, 454, 160, 28);
    Scenery::cloud(canvas, 868, 150, 85);
    Scenery::cloud(canvas, 1280, 146, 100);
    seagull(canvas, 640, 112, 18);
    seagull(canvas, 690, 100, 14);
    seagull(canvas, 868, 180, 16);
    {
        const double scale = 0.38;
        // The sunshade's own x of 40 is to land at 454, so the origin goes 40 * 0.38 = 15.2
        // further left, to 438.8.
        const Kit::Scaled at(canvas, 454 - 40 * scale, kFeet, scale);
        BeachTheme::sunshade(canvas, 0, 0);
    }
    {
        const Kit::Scaled at(canvas, 452, kFeet - 16, 0.4);
        PicnicTheme::basket(canvas, 0, 0);
    }
    Kit::object(canvas, "BG3_3", 868, kFeet - 44, 100);
    {
        const Kit::Scaled at(canvas, 1250, kFeet + 4, 0.33);
        BeachTheme::palmTree(canvas, 0, 0);
    }
    Kit::object(canvas, "BG3_4", 33, kFeet + 16, 44);
}

void seaBackdrop(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Kit::kWidth, Kit::kHeight, Rgba::hex(0xa8ecff), Rgba::hex(0x4fb6db));
    // Sunbeams reaching down through the water.
    for (const double x : {120.0, 520.0, 940.0}) {
        // A beam leans to the right and widens from 120 to 200 units: the first goes from 120-240
        // at the top to 180-380 at the bottom. The sand is painted afterwards and covers the lower
        // ends.
        canvas.moveTo(x, 0);
        canvas.lineTo(x + 120, 0);
        canvas.lineTo(x + 260, Kit::kHeight);
        canvas.lineTo(x + 60, Kit::kHeight);
        canvas.closePath();
        canvas.fill(pal::kWhite.withAlpha(0.12));
    }
    Scenery::ground(canvas, Kit::kFloorY + 20, pal::kSand);
}

void seaProps(Canvas& canvas) {
    const Tone notes[] = {pal::kPink, pal::kLemon, pal::kLavender, pal::kMint};
    // Heights repeat after three notes and colours after four, so a pairing of the two would come
    // back only after twelve, more than the ten drawn. The heights 126, 128 and 130 stay below
    // kTopShown.
    for (int i = 0; i < 10; ++i)
        MusicRoomTheme::note(canvas, 80 + i * 128.0, 126 + (i % 3) * 2.0, 28, notes[i % 4]);
    Kit::object(canvas, "BG9_1", 300, 124, 58);
    Kit::object(canvas, "BG9_1", 1060, 122, 50);
    BathroomTheme::bubbles(canvas, 450, 150, 28);
    BathroomTheme::bubbles(canvas, 880, 190, 24);
    UnderseaTheme::seaweed(canvas, 40, kFeet + 20, 180);
    UnderseaTheme::seaweed(canvas, 405, kFeet + 20, 150);
    UnderseaTheme::coral(canvas, 462, kFeet + 20, 110, pal::kCoral);
    UnderseaTheme::seaweed(canvas, 912, kFeet + 20, 170);
    // Painted after the seaweed at 912, which its box of 820 to 924 overlaps, so the piece is in
    // front.
    Kit::object(canvas, "BG2_6", 872, kFeet - 30, 104);
    UnderseaTheme::seaweed(canvas, 1232, kFeet + 20, 200);
    UnderseaTheme::coral(canvas, 1290, kFeet + 20, 90, pal::kLavender);
}

void streamBackdrop(Canvas& canvas) {
    Kit::countryside(canvas, Rgba::hex(0xa6dcff), Rgba::hex(0xeaf8ff), kForestHills, kGrass);
    // A sandy bank and the stream in front of it.
    Scenery::gradient(canvas, 0, 410, Kit::kWidth, 30, pal::kSand.light, pal::kSand.base);
    // The grass from countryside() already lies here; the water goes over it from about 440 to
    // 520. The wavy edge is drawn left to right past the picture's side, then the path returns
    // along the bottom. The nearer grass is painted last, from 520.
    canvas.moveTo(-10, 440);
    for (double x = -10; x < Kit::kWidth; x += 240)
        canvas.curveTo(x + 80, 428, x + 160, 452, x + 240, 440);
    canvas.lineTo(Kit::kWidth + 10, 520);
    canvas.lineTo(-10, 520);
    canvas.closePath();
    canvas.sticker(kStream, 0);
    Scenery::ground(canvas, 520, kGrass);
}

void streamProps(Canvas& canvas) {
    Scenery::cloud(canvas, 447, 150, 120);
    Scenery::cloud(canvas, 1280, 140, 100);
    Clipart::butterfly(canvas, 868, 140, 36, pal::kPink);
    Clipart::butterfly(canvas, 36, 210, 28, pal::kLemon);
    // The trees stand at 390, on the grass behind the bank that starts at 410. The reeds stand at
    // 430, on the sand by the water, and the flowers from 540 down, on the near grass.
    Scenery::pine(canvas, 34, kFeet - 10, 90, pal::kPine);
    Scenery::tree(canvas, 445, kFeet - 10, 170, pal::kLeaves);
    Kit::reeds(canvas, 874, kFeet + 30, 140);
    Scenery::pine(canvas, 1272, kFeet - 10, 170, pal::kPine);
    Kit::flowerBed(canvas, 0, Kit::kWidth, 540, 5);
}

}  // namespace

NormalScene WaterScenes::beachPicnic() {
    return {"a picnic on the beach", beachBackdrop, beachProps};
}

NormalScene WaterScenes::seaConcert() {
    return {"a concert under the sea", seaBackdrop, seaProps};
}

NormalScene WaterScenes::woodlandStream() {
    return {"a woodland stream", streamBackdrop, streamProps};
}

}  // namespace assetgen
