/*
 * Paints the farmyard and its five objects, four animals and a tractor, as layered shapes on a
 * Canvas. theme() returns the painters as function pointers, and nothing but the canvas connects
 * one call with the next. Barn, hay bale and fence take a position in the picture, while the
 * objects draw around the origin for the caller to place and scale. The animals are built from
 * back to front, with legs before bodies and bodies before faces, so that later shapes hide the
 * open ends of earlier ones.
 */
#include "easy/FarmTheme.h"

#include <cmath>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;
const Tone kBarnRed{Rgba::hex(0xff9e9e), Rgba::hex(0xe85d5d), Rgba::hex(0xa8343c)};
// The hay's line colour is used again for the chick's legs and the cow's horns, so changing it
// alters them too.
const Tone kHay{Rgba::hex(0xfff0a0), Rgba::hex(0xf2cc5a), Rgba::hex(0xb8902a)};
// Shared with the cow, whose muzzle and udder use the pig's colours.
const Tone kPigPink{Rgba::hex(0xffe0ea), Rgba::hex(0xffb3cb), Rgba::hex(0xd9708f)};

}  // namespace

// x is the middle of the barn and groundY its foot. The walls are 300 wide and the eaves stand out
// by 20 on either side.
void FarmTheme::barn(Canvas& canvas, double x, double groundY) {
    canvas.moveTo(x - 150, groundY);
    canvas.lineTo(x - 150, groundY - 200);
    canvas.lineTo(x, groundY - 310);
    canvas.lineTo(x + 150, groundY - 200);
    canvas.lineTo(x + 150, groundY);
    canvas.closePath();
    canvas.sticker(kBarnRed, 5);
    // The roof edge is the same line stroked twice, 22 wide in the dark colour and then 12 wide in
    // white, which leaves a border of 5 on both sides. The two paths must stay identical or the
    // border becomes uneven.
    canvas.moveTo(x - 170, groundY - 190);
    canvas.lineTo(x, groundY - 324);
    canvas.lineTo(x + 170, groundY - 190);
    canvas.stroke(pal::kCream.line, 22);
    canvas.moveTo(x - 170, groundY - 190);
    canvas.lineTo(x, groundY - 324);
    canvas.lineTo(x + 170, groundY - 190);
    canvas.stroke(pal::kWhite, 12);
    canvas.roundedRect(x - 60, groundY - 140, 120, 140, 6);
    canvas.sticker(pal::kCream, 5);
    canvas.moveTo(x - 56, groundY - 136);
    canvas.lineTo(x + 56, groundY - 4);
    // jumpTo starts the second diagonal without joining it to the first, so one stroke draws the
    // door's whole cross.
    canvas.jumpTo(x + 56, groundY - 136);
    canvas.lineTo(x - 56, groundY - 4);
    canvas.stroke(pal::kCream.line, 6);
    canvas.circle(x, groundY - 220, 30);
    canvas.sticker(pal::kCream, 5);
}

// (x, y) is the centre of the bale, unlike the barn and the fence, which are given by their foot.
// Placed at y 580 it covers 530 to 630.
void FarmTheme::hayBale(Canvas& canvas, double x, double y) {
    canvas.roundedRect(x - 70, y - 50, 140, 100, 20);
    canvas.sticker(kHay, 5);
    for (const double dy : {-20.0, 0.0, 20.0}) {
        canvas.moveTo(x - 60, y + dy);
        canvas.lineTo(x + 60, y + dy);
        canvas.stroke(kHay.line.withAlpha(0.4), 3);
    }
    canvas.roundedRect(x - 30, y - 50, 12, 100, 3);
    canvas.fill(kBarnRed.base.withAlpha(0.7));
    canvas.roundedRect(x + 18, y - 50, 12, 100, 3);
    canvas.fill(kBarnRed.base.withAlpha(0.7));
}

// The rails come first so that the posts cross in front of them. Posts start at y - 84 and reach 6
// below y.
void FarmTheme::fence(Canvas& canvas, double x0, double x1, double y) {
    for (const double dy : {-60.0, -30.0}) {
        canvas.roundedRect(x0, y + dy, x1 - x0, 14, 6);
        canvas.sticker(pal::kWood, 4);
    }
    // The loop tests a post's left edge. From 160 to 560 the posts start at 170, 260, 350, 440 and
    // 530, and the last ends at 550, 10 short of the end like the first. Margins match in this way
    // when the length is a multiple of 90 plus 40.
    for (double x = x0 + 10; x < x1; x += 90) {
        canvas.roundedRect(x, y - 84, 20, 90, 6);
        canvas.sticker(pal::kWood, 4);
    }
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 470, Rgba::hex(0x9fd8ff), Rgba::hex(0xeaf8ff));
    Scenery::sun(canvas, 700, 160, 48);
    Scenery::cloud(canvas, 380, 146, 170);
    Scenery::hill(canvas, 400, 330, 600, {Rgba::hex(0xdaf6c4), Rgba::hex(0xbdeaa2), Rgba::hex(0x5f9f45)});
    FarmTheme::fence(canvas, 160, 560, 470);
    FarmTheme::barn(canvas, 1110, 480);
    // The ground follows the fence and barn, whose feet at 470 and 480 lie below its upper edge at
    // 460, so the grass hides where they end. The hay bale and the bare patch stand on the grass
    // and so come after it.
    Scenery::ground(canvas, 460, {Rgba::hex(0xd6f5b0), Rgba::hex(0xa6e08a), Rgba::hex(0x5f9f45)});
    FarmTheme::hayBale(canvas, 320, 580);
    canvas.ellipse(Scenery::kCentreX, 590, 260, 90);
    canvas.sticker({Rgba::hex(0xf7e3c4), Rgba::hex(0xe8c89a), Rgba::hex(0xb89060)}, 0);
    for (const auto& [x, y] : {std::pair{240.0, 700.0}, {980.0, 620.0}, {1200.0, 700.0}, {900.0, 720.0}})
        Scenery::grassTuft(canvas, x, y, 36, {pal::kMint.light, pal::kMint.base, Rgba::hex(0x5ea845)});
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.4));
}

void pig(Canvas& canvas) {
    // The legs start at y 22, well inside the body, which is painted over them and reaches down to
    // 36.
    for (const double x : {-26.0, -8.0, 10.0, 26.0}) {
        canvas.roundedRect(x - 6, 22, 12, 22, 5);
        canvas.sticker(kPigPink, kLine);
    }
    canvas.moveTo(-40, 4);
    canvas.curveTo(-52, 0, -52, -12, -44, -12);
    canvas.stroke(kPigPink.line, 3.5);
    canvas.ellipse(0, 8, 40, 28);
    canvas.sticker(kPigPink, kLine);
    for (const double side : {-1.0, 1.0})
        PieceKit::polygon(canvas, {{side * 10 + 14, -34}, {side * 20 + 14, -48}, {side * 26 + 14, -30}},
                          kPigPink);
    canvas.circle(22, -16, 22);
    canvas.sticker(kPigPink, kLine);
    canvas.ellipse(30, -8, 11, 8);
    canvas.sticker(kPigPink, kLine * 0.8);
    // The nostrils are offset from 30, the snout's own centre, so they must move with it.
    for (const double dx : {-4.0, 4.0}) {
        canvas.ellipse(30 + dx, -8, 2, 3);
        canvas.fill(kPigPink.line);
    }
    PieceKit::eyes(canvas, 20, -24, 16, 6);
    PieceKit::cheeks(canvas, 20, -12, 32, 4);
}

void sheep(Canvas& canvas) {
    const Tone& dark = pal::kCharcoal;
    for (const double x : {-22.0, -8.0, 12.0, 26.0}) {
        canvas.roundedRect(x - 5, 20, 10, 24, 4);
        canvas.sticker(dark, kLine * 0.8);
    }
    canvas.save();
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    // Ten circles, 36 degrees apart on an ellipse of 30 by 20, form the bumpy fleece. Neighbouring
    // centres are at most about 18.5 apart, less than two radii of 14, so no gaps open between
    // them. The first circle reaches x 44 and the sixth -44.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * 3.14159265358979323846 / 10;
        // Without a new subpath cairo would connect the circles with straight lines, which would
        // show up in the outline.
        cairo_new_sub_path(cr);
        cairo_arc(cr, std::cos(a) * 30, 4 + std::sin(a) * 20, 14, 0, 2 * 3.14159265358979323846);
    }
    canvas.sticker(pal::kWool, kLine);
    canvas.restore();
    // A plain ellipse in the wool colour covers the middle, where the circles overlap, so that
    // only the bumps around the edge stand out.
    canvas.ellipse(0, 4, 32, 22);
    canvas.fill(pal::kWool.base);
    canvas.ellipse(34, -14, 14, 17);
    canvas.sticker(dark, kLine);
    canvas.ellipse(22, -22, 9, 5);
    canvas.sticker(dark, kLine * 0.8);
    canvas.circle(34, -30, 9);
    canvas.sticker(pal::kWool, kLine * 0.8);
    PieceKit::eyes(canvas, 34, -16, 12, 5);
    // The white dots follow the eyes so that they lie on top of them and show against the dark
    // face.
    for (const double dx : {-6.0, 6.0}) {
        canvas.circle(34 + dx + 1.4, -17, 1.4);
        canvas.fill(pal::kWhite);
    }
    canvas.circle(34, -4, 2.5);
    canvas.fill(pal::kPink.base);
}

void chick(Canvas& canvas) {
    const Tone yellow{Rgba::hex(0xfff8c0), Rgba::hex(0xffe45c), Rgba::hex(0xd1a81e)};
    for (const double x : {-10.0, 10.0}) {
        canvas.moveTo(x, 34);
        canvas.lineTo(x, 44);
        // The foot is drawn from toe to toe through the ankle at (x, 44), which joins it to the
        // leg in a single stroke.
        canvas.jumpTo(x - 6, 46);
        canvas.lineTo(x, 44);
        canvas.lineTo(x + 6, 46);
        canvas.stroke(kHay.line, 3.5);
    }
    canvas.moveTo(0, -46);
    canvas.curveTo(-2, -54, 6, -56, 6, -50);
    canvas.jumpTo(0, -46);
    canvas.curveTo(6, -54, 12, -50, 8, -44);
    canvas.stroke(yellow.line, 3);
    canvas.moveTo(0, -44);
    canvas.curveTo(28, -44, 36, -10, 36, 6);
    canvas.curveTo(36, 26, 20, 38, 0, 38);
    canvas.curveTo(-20, 38, -36, 26, -36, 6);
    canvas.curveTo(-36, -10, -28, -44, 0, -44);
    canvas.closePath();
    canvas.sticker(yellow, kLine);
    // The wings start inside the body at 30 and swing out to about 41.5, past its side at 36. They
    // are painted after the body, or their inner ends would vanish.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(side * 30, -2);
        canvas.curveTo(side * 46, 4, side * 44, 18, side * 32, 20);
        canvas.stroke(yellow.line, 3.5);
    }
    PieceKit::eyes(canvas, 0, -16, 22, 8);
    PieceKit::polygon(canvas, {{-7, -6}, {7, -6}, {0, 4}}, pal::kPeach);
    PieceKit::cheeks(canvas, 0, -4, 34, 5);
}

void cow(Canvas& canvas) {
    const Tone white{Rgba::hex(0xffffff), Rgba::hex(0xf4f0f8), Rgba::hex(0x8a7e9a)};
    const Rgba patch = Rgba::hex(0x5a4466);
    for (const double x : {-26.0, -10.0, 12.0, 26.0}) {
        canvas.roundedRect(x - 6, 18, 12, 26, 5);
        canvas.sticker(white, kLine);
        // The hoof covers the last 6 of the leg: both end at y 44, since 18 + 26 = 38 + 6.
        canvas.roundedRect(x - 6, 38, 12, 6, 2);
        canvas.fill(patch);
    }
    canvas.moveTo(-40, 0);
    canvas.curveTo(-50, 6, -50, 20, -46, 26);
    canvas.stroke(white.line, 3);
    canvas.roundedRect(-42, -14, 76, 40, 18);
    canvas.sticker(white, kLine);
    canvas.ellipse(-18, 0, 12, 9);
    canvas.fill(patch);
    canvas.ellipse(10, 12, 9, 6);
    canvas.fill(patch);
    // Horns and ears are mirrored about 28, the middle of the head. They are painted before it, so
    // it hides their roots; moving the head means changing each 28 below.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(28 + side * 10, -34);
        canvas.curveTo(28 + side * 14, -44, 28 + side * 20, -44, 28 + side * 20, -40);
        canvas.stroke(kHay.line, 5);
        canvas.ellipse(28 + side * 18, -26, 8, 4);
        canvas.sticker(white, kLine * 0.8);
    }
    canvas.ellipse(28, -20, 16, 18);
    canvas.sticker(white, kLine);
    canvas.ellipse(28, -8, 14, 9);
    canvas.sticker(kPigPink, kLine * 0.8);
    for (const double dx : {-5.0, 5.0}) {
        canvas.ellipse(28 + dx, -8, 2, 3);
        canvas.fill(kPigPink.line);
    }
    PieceKit::eyes(canvas, 28, -24, 14, 5.5);
    canvas.roundedRect(-12, 20, 12, 6, 3);
    canvas.fill(kPigPink.base);
}

void tractor(Canvas& canvas) {
    const Tone green{Rgba::hex(0xc8f0b0), Rgba::hex(0x7fcf62), Rgba::hex(0x3f8a32)};
    // The exhaust ends at -6 and the cab at -2, both under the body that starts at -8, so neither
    // shows a lower edge.
    canvas.roundedRect(22, -30, 8, 24, 3);
    canvas.sticker(pal::kCharcoal, kLine * 0.7);
    canvas.roundedRect(-34, -46, 40, 44, 6);
    canvas.sticker(green, kLine);
    canvas.roundedRect(-26, -38, 24, 22, 4);
    canvas.sticker(pal::kSky, kLine * 0.6);
    canvas.roundedRect(-40, -8, 88, 32, 10);
    canvas.sticker(green, kLine);
    canvas.roundedRect(-40, -50, 52, 8, 4);
    canvas.sticker(pal::kCoral, kLine * 0.8);
    // Naming std::tuple in the first entry fixes the type for the second. The radius is carried
    // along because the wheels differ, and the hubs scale with it to 11 and 7. Painted after the
    // body, the wheels stand in front of it.
    for (const auto& [x, y, r] : {std::tuple{-22.0, 26.0, 22.0}, {32.0, 32.0, 14.0}}) {
        canvas.circle(x, y, r);
        canvas.sticker(pal::kCharcoal, kLine);
        canvas.circle(x, y, r * 0.5);
        canvas.sticker(pal::kLemon, kLine * 0.7);
    }
    canvas.circle(46, 2, 4);
    canvas.sticker(pal::kLemon, 2);
}

}  // namespace

// The farm is tenth in EasyThemes::all(), so these entries become "BG10_1" to "BG10_5". A new
// object put anywhere but at the end would shift the numbers after it.
EasyTheme FarmTheme::theme() {
    return {"farm",
            background,
            {{"pig", pig}, {"sheep", sheep}, {"chick", chick}, {"cow", cow}, {"tractor", tractor}}};
}

}  // namespace assetgen
