/*
 * Paints a sunny garden scene and six small pieces, and returns them from theme() as functions for
 * a caller to run. The background layers sky, hills, fences, tree, lawn and flowers from back to
 * front, then adds light and shadow. The pieces are drawn around the origin, and parts that must
 * look attached are painted before the shape that hides their joint. The fence is public and takes
 * picture coordinates, and the background uses it twice.
 */
#include "easy/GardenTheme.h"

#include <cmath>
#include <numbers>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
// Main outlines use this shared width, and smaller parts scale it down, so the pieces keep one
// look when PieceKit changes it.
constexpr double kLine = PieceKit::kLine;
constexpr double kPi = std::numbers::pi;

}  // namespace

void GardenTheme::fence(Canvas& canvas, double x0, double x1, double groundY) {
    // The rail is laid first so that the pickets cross in front of it.
    canvas.roundedRect(x0, groundY - 90, x1 - x0, 16, 6);
    canvas.sticker(pal::kCream, 4);
    // Pickets are 32 wide and start every 46, leaving gaps of 14. From 180 to 500 they start at
    // 186, 232 and so on up to 462, seven in all, and the last ends at 494. The limit of x1 - 20
    // lets a last picket reach up to 12 past x1, and a span of 26 or less gets none.
    for (double x = x0 + 6; x < x1 - 20; x += 46) {
        canvas.moveTo(x, groundY + 10);
        canvas.lineTo(x, groundY - 120);
        canvas.lineTo(x + 16, groundY - 140);
        canvas.lineTo(x + 32, groundY - 120);
        canvas.lineTo(x + 32, groundY + 10);
        canvas.closePath();
        canvas.sticker(pal::kCream, 4);
    }
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 520, Rgba::hex(0x9fd8ff), Rgba::hex(0xe6f6ff));
    Scenery::sun(canvas, 960, 168, 58);
    Scenery::cloud(canvas, 330, 150, 200);
    Scenery::cloud(canvas, 790, 132, 150);
    Scenery::hill(canvas, 260, 330, 520, {pal::kMint.light, pal::kMint.base, pal::kMint.line});
    Scenery::hill(canvas, 1150, 360, 480, {Rgba::hex(0xc8f5df), Rgba::hex(0x9fe6c4), pal::kMint.line});
    GardenTheme::fence(canvas, 180, 500, 470);
    GardenTheme::fence(canvas, 860, 1334, 470);
    Scenery::tree(canvas, 1200, 470, 300, pal::kMint);
    // The lawn follows the fences and the tree. It starts at 460, above the pickets' lower ends at
    // 480, so the fence appears to stand behind its edge.
    Scenery::ground(canvas, 460, {Rgba::hex(0xc9f2a8), Rgba::hex(0x9fdc7c), Rgba::hex(0x5ea845)});
    // A stepping-stone path leads into the middle, where the piece stands.
    for (const auto& [x, y, r] :
         {std::tuple{667.0, 720.0, 62.0}, {640.0, 640.0, 50.0}, {680.0, 580.0, 40.0}}) {
        // Flattening the height to 0.42 of the radius makes the stones lie on the ground: 62 gives
        // about 26. They also shrink higher up the picture, which reads as distance.
        canvas.ellipse(x, y, r, r * 0.42);
        canvas.sticker(pal::kCream, 4);
    }
    const Tone beds[] = {pal::kPink, pal::kLavender, pal::kCoral, pal::kLemon, pal::kSky};
    for (int i = 0; i < 10; ++i) {
        // The first five flowers stand 62 apart from x = 240, the other five 80 apart from x =
        // 900, which leaves the middle free for the path.
        const double x = i < 5 ? 240 + i * 62 : 900 + (i - 5) * 80;
        // The two remainders scatter the heights between 520 and 630 without random numbers, so
        // the picture comes out the same on each run. For i = 5 this is 520 + 60 + 50 = 630.
        const double y = 520 + (i % 2) * 60 + (i % 3) * 25;
        // The remainder keeps the index inside the five tones and gives both groups the same
        // colour order.
        Scenery::smallFlower(canvas, x, y, 36, beds[i % 5]);
    }
    for (const auto& [x, y] : {std::pair{280.0, 700.0},
                               {420.0, 640.0},
                               {980.0, 690.0},
                               {1180.0, 640.0},
                               {1260.0, 720.0},
                               {860.0, 560.0}}) {
        // The outline colour repeats the lawn's, so the tufts blend into it.
        Scenery::grassTuft(canvas, x, y, 34, {pal::kMint.light, pal::kMint.base, Rgba::hex(0x5ea845)});
    }
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.45));
    Scenery::floorShadow(canvas, 560, 170);
}

void wateringCan(Canvas& canvas) {
    // Spout first, so the body overlaps its root.
    PieceKit::polygon(canvas, {{18, 8}, {44, -26}, {50, -20}, {28, 20}}, pal::kSky);
    // The sprinkler head is centred on its own origin, so it turns in place at the tip of the
    // spout. restore is needed before the handle and body, which use untilted coordinates.
    canvas.save();
    canvas.translate(48, -25);
    canvas.rotate(-0.7);
    canvas.roundedRect(-8, -12, 16, 24, 6);
    canvas.sticker(pal::kSky, kLine);
    canvas.restore();
    // The handle precedes the body, which then covers its left end at (-34, -12).
    canvas.moveTo(-34, -12);
    canvas.curveTo(-50, -42, -10, -52, 0, -24);
    canvas.tube(pal::kSky, 4, 2.5);
    canvas.roundedRect(-40, -22, 62, 64, 14);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(-40, 24, 62, 8, 3);
    canvas.fill(pal::kSky.line.withAlpha(0.35));
    canvas.shine(-26, -8, 6, 14, 0.7);
    canvas.heart(-9, 6, 20);
    canvas.sticker(pal::kRose, 2);
    for (const auto& [x, y] : {std::pair{44.0, -2.0}, {38.0, 10.0}, {48.0, 14.0}}) {
        // A drop is two mirrored curves, pointed at y - 5 and round at y + 5.
        canvas.moveTo(x, y - 5);
        canvas.curveTo(x + 4, y + 1, x + 3, y + 5, x, y + 5);
        canvas.curveTo(x - 3, y + 5, x - 4, y + 1, x, y - 5);
        canvas.closePath();
        canvas.sticker(pal::kSky, 1.5);
    }
}

void sunflower(Canvas& canvas) {
    canvas.moveTo(0, 6);
    canvas.curveTo(-4, 24, 4, 36, 0, 50);
    canvas.tube(pal::kMint, 5, 2.5);
    // The angles -0.5 and π + 0.5 mirror each other about the vertical, so the leaves form a pair.
    PieceKit::leaf(canvas, 0, 34, 26, -0.5, pal::kMint);
    PieceKit::leaf(canvas, 0, 28, 26, kPi + 0.5, pal::kMint);
    // Twelve petals stand π/6 apart. Moving to the flower's centre before turning makes them
    // circle that point, and save with restore stops the turns from adding up. A petal reaches
    // from 9 to 39 from the centre, so the disc of radius 18 painted afterwards hides the inner
    // ends.
    for (int i = 0; i < 12; ++i) {
        const double angle = i * kPi / 6;
        canvas.save();
        canvas.translate(0, -14);
        canvas.rotate(angle);
        canvas.ellipse(0, -24, 8, 15);
        canvas.sticker(pal::kGold, kLine * 0.8);
        canvas.restore();
    }
    canvas.circle(0, -14, 18);
    canvas.sticker(pal::kChocolate, kLine);
    canvas.face(0, -14, 28);
}

void snail(Canvas& canvas) {
    canvas.moveTo(-44, 34);
    canvas.curveTo(-44, 20, 20, 24, 28, 10);
    canvas.curveTo(30, -4, 26, -24, 36, -24);
    canvas.curveTo(48, -24, 48, -6, 46, 8);
    canvas.curveTo(44, 26, 40, 36, 20, 36);
    canvas.closePath();
    canvas.sticker(pal::kLemon, kLine);
    // The stalks spread upwards: their feet are at x = 34.2 and 40.2, their tips at 31 and 41. The
    // knobs use the same tip formula and must move with them.
    for (const double dx : {-3.0, 7.0}) {
        canvas.moveTo(36 + dx * 0.6, -20);
        canvas.lineTo(34 + dx, -38);
        canvas.stroke(pal::kLemon.line, 2.5);
        canvas.circle(34 + dx, -40, 4);
        canvas.sticker(pal::kLemon, 2);
    }
    PieceKit::eyes(canvas, 39, -12, 9, 6);
    PieceKit::smile(canvas, 40, -3, 8);
    // The shell comes after the body so that it sits on the back, and its spiral follows on top.
    canvas.circle(-10, 0, 30);
    canvas.sticker(pal::kLavender, kLine);
    canvas.moveTo(-10, 0);
    for (int i = 0; i <= 40; ++i) {
        // Dividing by 40.0 keeps the fraction; whole-number division would give 0 up to the last
        // step. The 40 steps make two full turns, and the radius grows from 2 to about 24.6,
        // inside the shell's 30.
        const double t = i / 40.0 * 4 * kPi;
        const double r = 2 + t * 1.8;
        canvas.lineTo(-10 + r * std::cos(t), r * std::sin(t));
    }
    canvas.stroke(pal::kLavender.line, 3);
    canvas.shine(-22, -14, 7, 5, 0.7);
}

void ladybug(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        for (const double y : {-6.0, 10.0, 26.0}) {
            // Legs start at x = 30, just inside the wing case, which is painted later and hides
            // their roots.
            canvas.moveTo(side * 30, y);
            canvas.lineTo(side * 44, y + 6);
            canvas.stroke(pal::kInk, 3);
        }
        canvas.moveTo(side * 6, -34);
        canvas.curveTo(side * 8, -44, side * 14, -48, side * 18, -46);
        canvas.stroke(pal::kInk, 3);
        canvas.circle(side * 18, -46, 3.5);
        canvas.fill(pal::kInk);
    }
    canvas.circle(0, -26, 14);
    canvas.sticker(pal::kCharcoal, kLine);
    canvas.circle(-5, -28, 3);
    canvas.fill(pal::kWhite);
    canvas.circle(5, -28, 3);
    canvas.fill(pal::kWhite);
    canvas.ellipse(0, 8, 36, 34);
    canvas.sticker(pal::kCoral, kLine);
    // The seam stops 1 short of the wing case at both ends, which span y = -26 to 42.
    canvas.moveTo(0, -25);
    canvas.lineTo(0, 41);
    canvas.stroke(pal::kCoral.line, kLine);
    for (const auto& [x, y, r] : {std::tuple{-16.0, -6.0, 7.0},
                                  {16.0, -6.0, 7.0},
                                  {-20.0, 18.0, 6.0},
                                  {20.0, 18.0, 6.0},
                                  {-9.0, 31.0, 5.0},
                                  {9.0, 31.0, 5.0}}) {
        canvas.circle(x, y, r);
        canvas.fill(Rgba::hex(0x5a4466));
    }
    canvas.shine(-18, -10, 6, 4, 0.6);
}

void frog(Canvas& canvas) {
    const Tone& green = pal::kLime;
    for (const double side : {-1.0, 1.0}) {
        canvas.ellipse(side * 30, 38, 16, 8);
        canvas.sticker(green, kLine);
    }
    canvas.ellipse(0, 10, 42, 32);
    canvas.sticker(green, kLine);
    canvas.ellipse(0, 20, 26, 18);
    canvas.fill(Rgba::hex(0xf4ffd8));
    for (const double side : {-1.0, 1.0}) {
        // The eyes are centred on the body's top edge at y = -22, so they are painted after it and
        // bulge above it.
        canvas.circle(side * 20, -22, 14);
        canvas.sticker(green, kLine);
        canvas.circle(side * 20, -22, 9);
        canvas.fill(pal::kWhite);
        // The pupil and glint offsets are not multiplied by side, so both eyes look the same way
        // and catch light from the same direction.
        canvas.circle(side * 20 + 1, -21, 5.5);
        canvas.fill(pal::kInk);
        canvas.circle(side * 20 + 3, -24, 2);
        canvas.fill(pal::kWhite);
    }
    PieceKit::smile(canvas, 0, 0, 34);
    PieceKit::cheeks(canvas, 0, 4, 56, 6);
}

void bird(Canvas& canvas) {
    // The tail goes first so that the body covers its point at (-30, 6).
    PieceKit::polygon(canvas, {{-30, 6}, {-50, -8}, {-48, 12}}, pal::kSky);
    canvas.ellipse(0, 6, 36, 30);
    canvas.sticker(pal::kSky, kLine);
    canvas.ellipse(6, 16, 20, 14);
    canvas.fill(pal::kWhite.withAlpha(0.8));
    canvas.moveTo(-20, 2);
    canvas.curveTo(-6, -10, 10, 4, 0, 16);
    canvas.curveTo(-10, 22, -22, 14, -20, 2);
    canvas.closePath();
    // The wing takes the body's tone shifted one step darker, which sets it off against the same
    // blue.
    canvas.sticker({pal::kSky.base, pal::kSky.line.mix(pal::kSky.base, 0.5), pal::kSky.line}, kLine * 0.8);
    PieceKit::polygon(canvas, {{34, -4}, {48, 2}, {34, 8}}, pal::kGold);
    // The bird is seen from the side, facing right, so the eyes and cheeks calls use a spread of
    // 0.
    PieceKit::eyes(canvas, 22, -6, 0, 8);
    PieceKit::cheeks(canvas, 24, 6, 0, 5);
    for (const double x : {-6.0, 8.0}) {
        // The leg starts at y = 34, just inside the body, and bends at y = 44 into a toe pointing
        // forwards.
        canvas.moveTo(x, 34);
        canvas.lineTo(x, 44);
        canvas.lineTo(x + 6, 46);
        canvas.stroke(pal::kGold.line, 3);
    }
    canvas.moveTo(2, -24);
    canvas.curveTo(0, -34, 8, -36, 10, -30);
    canvas.stroke(pal::kSky.line, 3);
}

}  // namespace

// The list pairs a label with the function that draws it, and the background stays separate
// because it fills the picture instead of surrounding the origin.
EasyTheme GardenTheme::theme() {
    return {"garden",
            background,
            {{"watering can", wateringCan},
             {"sunflower", sunflower},
             {"snail", snail},
             {"ladybug", ladybug},
             {"frog", frog},
             {"bird", bird}}};
}

}  // namespace assetgen
