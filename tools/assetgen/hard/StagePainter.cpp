/*
 * Paints the stage backgrounds and the curtains, valance and side panels that go over them, each
 * as an image of its own. A background is built from back to front: wall or sky, floor, props,
 * then a flat pool of light in the middle, so later shapes may cover earlier ones and the order of
 * calls matters. Side pieces are drawn once for the left and flipped pixel by pixel for the right,
 * which keeps the two sides exact mirror images.
 */
#include "hard/StagePainter.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "easy/Scenery.h"
#include "normal/SceneKit.h"

namespace assetgen {
namespace {

namespace pal = palette;

constexpr double kW = StagePainter::kWidth;
constexpr double kH = StagePainter::kHeight;
// Where wall meets floor in the two indoor stages; the garden sets its own horizon.
constexpr double kFloorY = 560;

// The three colours of each tone run from light to dark.
constexpr Tone kDressingWall{Rgba::hex(0xfff0f6), Rgba::hex(0xffdcea), Rgba::hex(0xe3a3c0)};
constexpr Tone kTheatreWall{Rgba::hex(0x8e6aa8), Rgba::hex(0x6a4a88), Rgba::hex(0x44305c)};
constexpr Tone kStageBoards{Rgba::hex(0xf6d9b4), Rgba::hex(0xe3b888), Rgba::hex(0xa67a4e)};
constexpr Tone kCurtainPink{Rgba::hex(0xffb3cf), Rgba::hex(0xf0709e), Rgba::hex(0xb83f72)};
constexpr Tone kCurtainRed{Rgba::hex(0xff8f9f), Rgba::hex(0xd8465e), Rgba::hex(0x8e2238)};

// A soft round light on the floor where the doll stands.
void floorLight(Canvas& canvas, double y, double rx, const Rgba& colour) {
    // Moving to the centre before squashing keeps the light at `y`; the other order would shrink
    // `y` as well. A radius of 380 becomes a pool about 84 high above and below its centre. The
    // restore keeps the squash away from later drawing.
    canvas.save();
    canvas.translate(kW / 2, y);
    canvas.scale(1, 0.22);
    canvas.glow(0, 0, rx, colour);
    canvas.restore();
}

// A dressing-table mirror with bulbs round its frame.
void vanityMirror(Canvas& canvas, double cx, double top, double width, double height) {
    // A corner radius of half the width turns the top into a half circle centred at `top + width /
    // 2`, the centre the bulbs use too. The glass is inset by 14 with its radius cut by the same
    // 14, so the gold rim keeps an even width.
    canvas.roundedRect(cx - width / 2, top, width, height, width / 2);
    canvas.sticker(pal::kGold, 5);
    canvas.roundedRect(cx - width / 2 + 14, top + 14, width - 28, height - 28, width / 2 - 14);
    canvas.sticker(pal::kGlass, 3);
    canvas.shine(cx - width * 0.18, top + height * 0.3, width * 0.08, height * 0.2, 0.8);
    // Nine bulbs run from 1.05 to 1.95 times pi. With y growing downwards these angles lie on the
    // upper arc, and the radius, 6 less than the frame's, sets the bulbs on the gold rim.
    for (int i = 0; i < 9; ++i) {
        const double a = std::numbers::pi * (1.05 + i * 0.9 / 8);
        const double x = cx + std::cos(a) * (width / 2 - 6),
                     y = top + width / 2 + std::sin(a) * (width / 2 - 6);
        canvas.glow(x, y, 14, pal::kLemon.light.withAlpha(0.9));
        canvas.circle(x, y, 6);
        canvas.sticker(pal::kLemon, 2);
    }
}

void dressingRoom(Canvas& canvas) {
    // The mirror ends at 540, just above the floor line at 560. The light comes last so that it
    // brightens the rug too.
    Scenery::wall(canvas, kFloorY, kDressingWall, pal::kWhite.withAlpha(0.45));
    Scenery::floorBoards(canvas, kFloorY, pal::kWood);
    vanityMirror(canvas, kW / 2, 70, 380, 470);
    Scenery::bunting(canvas, 170, kW - 170, 60, 40,
                     {pal::kPink, pal::kLemon, pal::kMint, pal::kLavender, pal::kSky});
    Scenery::rug(canvas, kW / 2, 660, 330, 60, pal::kLavender, pal::kPink);
    floorLight(canvas, 660, 380, pal::kWhite.withAlpha(0.5));
}

void gardenStage(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, kW, kH, Rgba::hex(0xa8dcff), Rgba::hex(0xeaf8ff));
    Scenery::cloud(canvas, 260, 120, 220);
    Scenery::cloud(canvas, 1080, 90, 180);
    Scenery::hill(canvas, 300, 430, 520, pal::kLime);
    Scenery::hill(canvas, 1040, 400, 560, pal::kLeaves);
    Scenery::tree(canvas, 200, 520, 260, pal::kLeaves);
    Scenery::tree(canvas, 1140, 520, 280, pal::kMint);
    Scenery::ground(canvas, 500, pal::kLime);
    // A round wooden stage under a flower arch.
    canvas.ellipse(kW / 2, 650, 430, 70);
    canvas.sticker(kStageBoards, 5);
    // The upper disc is smaller and 14 higher, so the lower one shows as the platform's edge: 26
    // pixels at the front, from 694 to 720.
    canvas.ellipse(kW / 2, 636, 410, 58);
    canvas.sticker(pal::kWood, 3);
    // Clearing the path first keeps cairo from joining a leftover point to the start of the arc.
    // From pi to twice pi the arc passes over the top, because y grows downwards.
    cairo_new_path(canvas.cairo());
    cairo_arc(canvas.cairo(), kW / 2, 600, 330, std::numbers::pi, 2 * std::numbers::pi);
    canvas.tube(pal::kLeaves, 26, 3);
    // Fifteen flowers sit on the same centre and radius as the arch, both ends included, about 13
    // degrees apart. Change the arch's 600 or 330 and these must follow.
    for (int i = 0; i <= 14; ++i) {
        const double a = std::numbers::pi * (1 + i / 14.0);
        Clipart::flower(canvas, kW / 2 + std::cos(a) * 330, 600 + std::sin(a) * 330, 44,
                        i % 3 == 0 ? pal::kPink : (i % 3 == 1 ? pal::kLemon : pal::kLavender));
    }
    SceneKit::flowerBed(canvas, 40, kW - 40, 730, 7);
    floorLight(canvas, 640, 360, pal::kWhite.withAlpha(0.45));
}

void theatre(Canvas& canvas) {
    Scenery::wall(canvas, kFloorY, kTheatreWall, pal::kLavender.base.withAlpha(0.25));
    Scenery::twinkles(canvas, 60, 40, kW - 120, 460, 40, 11, pal::kLemon.light.withAlpha(0.8));
    Scenery::floorBoards(canvas, kFloorY, kStageBoards);
    // Nine footlights spread evenly from 120 to 1214, one every 136.75 pixels.
    for (int i = 0; i < 9; ++i) {
        const double x = 120 + i * (kW - 240) / 8;
        canvas.glow(x, 736, 40, pal::kLemon.light.withAlpha(0.8));
        canvas.roundedRect(x - 22, 726, 44, 24, 8);
        canvas.sticker(pal::kGold, 3);
    }
    // The spotlight falling on the middle of the stage.
    canvas.moveTo(kW / 2 - 90, 0);
    canvas.lineTo(kW / 2 + 90, 0);
    canvas.lineTo(kW / 2 + 330, 660);
    canvas.lineTo(kW / 2 - 330, 660);
    canvas.closePath();
    // The beam widens from 180 at the top to 660 at the floor, and its low opacity lets the wall
    // and twinkles show through. The pool of light painted next sits at its foot.
    canvas.fill(pal::kWhite.withAlpha(0.13));
    floorLight(canvas, 650, 360, pal::kLemon.light.withAlpha(0.7));
    Clipart::star(canvas, kW / 2, 60, 70, pal::kGold);
}

engine::RgbaImage mirrored(const engine::RgbaImage& image) {
    // Reads from the source and writes to a copy, so no pixel is overwritten before it is read.
    // Each row is reversed pixel by pixel while the four channels keep their order: at width 150,
    // column 0 takes column 149.
    engine::RgbaImage flipped = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            for (int c = 0; c < 4; ++c)
                flipped.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + c] =
                    image.pixels[(static_cast<std::size_t>(y) * image.width + (image.width - 1 - x)) * 4 + c];
        }
    }
    return flipped;
}

}  // namespace

engine::RgbaImage StagePainter::background(Stage stage) {
    Canvas canvas(kWidth, kHeight);
    switch (stage) {
        case Stage::DressingRoom:
            dressingRoom(canvas);
            break;
        case Stage::GardenStage:
            gardenStage(canvas);
            break;
        case Stage::Theatre:
            theatre(canvas);
            break;
    }
    return canvas.toImage();
}

engine::RgbaImage StagePainter::sideCurtain(bool left, bool theatre) {
    Canvas canvas(kCurtainWidth, kHeight);
    SceneKit::edgeCurtain(canvas, true, -10, kHeight + 10, kCurtainWidth + 4,
                          theatre ? kCurtainRed : kCurtainPink);
    // The drawing above is the left curtain in both cases; only the finished image is flipped.
    const engine::RgbaImage image = canvas.toImage();
    return left ? image : mirrored(image);
}

engine::RgbaImage StagePainter::topCurtain(bool theatre) {
    Canvas canvas(kWidth, kValanceHeight);
    SceneKit::valance(canvas, theatre ? kCurtainRed : kCurtainPink, kValanceHeight - 6);
    return canvas.toImage();
}

engine::RgbaImage StagePainter::sidePanel(bool left, bool theatre) {
    Canvas canvas(kPanelWidth, kPanelHeight);
    const Tone frame = theatre ? pal::kGold : pal::kPink;
    // A soft, see-through tray with a lace edge: the curtain still shows behind it.
    canvas.roundedRect(16, 40, kPanelWidth - 32, kPanelHeight - 56, 40);
    // The theatre's tray is more transparent than the other. The same rectangle is traced again
    // below for its border.
    canvas.fill(pal::kWhite.withAlpha(theatre ? 0.28 : 0.42));
    canvas.roundedRect(16, 40, kPanelWidth - 32, kPanelHeight - 56, 40);
    canvas.stroke(frame.base.withAlpha(0.9), 8);
    canvas.roundedRect(30, 54, kPanelWidth - 60, kPanelHeight - 84, 30);
    canvas.stroke(pal::kWhite.withAlpha(0.8), 3);
    // The rail the clothes hang from, with a bow at each end.
    canvas.moveTo(40, 30);
    // The rail lies at 30, above the tray's top edge at 40, and the bows are painted after it to
    // cover its ends.
    canvas.lineTo(kPanelWidth - 40, 30);
    canvas.tube(pal::kGold, 10, 3);
    Clipart::bow(canvas, 40, 30, 44, frame);
    Clipart::bow(canvas, kPanelWidth - 40, 30, 44, frame);
    const engine::RgbaImage image = canvas.toImage();
    return left ? image : mirrored(image);
}

}  // namespace assetgen
