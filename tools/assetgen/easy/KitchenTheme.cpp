/*
 * Paints a kitchen with a checked tablecloth in the middle and ten small pieces of food and
 * kitchenware. theme() returns the painting functions uncalled. The background goes from wall to
 * table to light, and it clips the canvas for a while so that the cloth's stripes end at its edge.
 * The pieces use coordinates around the origin and rely on paint order: handles, spouts and slices
 * come before the bodies that hide their ends. handleLoop serves both teapot and cup.
 */
#include "easy/KitchenTheme.h"

#include <cmath>
#include <tuple>

#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;
const Tone kSteel{Rgba::hex(0xf4f6fb), Rgba::hex(0xc9cfdc), Rgba::hex(0x7d869c)};
// Shared by the toast and the loaf, so both keep the same crust colour.
const Tone kBread{Rgba::hex(0xffe0a8), Rgba::hex(0xe9a95e), Rgba::hex(0xa86a2c)};

}  // namespace

void KitchenTheme::cupboard(Canvas& canvas, double x, double y, double width, double height) {
    canvas.roundedRect(x, y, width, height, 12);
    canvas.sticker(pal::kMint, 5);
    // The doors leave 14 at the outer edges and 14 between them. At a width of 260 both are 109
    // wide, from x + 14 to x + 123 and from x + 137 to x + 246. The width must exceed 42 and the
    // height 28, or the door sizes are no longer positive.
    canvas.roundedRect(x + 14, y + 14, width / 2 - 21, height - 28, 8);
    canvas.stroke(pal::kMint.line.withAlpha(0.6), 4);
    canvas.roundedRect(x + width / 2 + 7, y + 14, width / 2 - 21, height - 28, 8);
    canvas.stroke(pal::kMint.line.withAlpha(0.6), 4);
    for (const double dx : {-16.0, 16.0}) {
        canvas.circle(x + width / 2 + dx, y + height / 2, 6);
        canvas.sticker(pal::kGold, 3);
    }
}

void KitchenTheme::plateRack(Canvas& canvas, double x, double y) {
    Scenery::shelf(canvas, x, y, 220, pal::kWood);
    for (int i = 0; i < 4; ++i) {
        // The centre is 36 above the shelf, equal to the plate's half height, so the plate rests
        // on y. Plates 44 wide at steps of 48 leave gaps of 4 and fill x + 18 to x + 206 of the
        // 220.
        canvas.ellipse(x + 40 + i * 48, y - 36, 22, 36);
        canvas.sticker(i % 2 ? pal::kSky : pal::kPink, 4);
        canvas.ellipse(x + 40 + i * 48, y - 36, 12, 22);
        canvas.stroke(pal::kWhite.withAlpha(0.8), 3);
    }
}

namespace {

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 520, Rgba::hex(0xfffaf0), Rgba::hex(0xfff0dc));
    // Five rows start at y = 300 and the last begins at 476. A tile is 40 wide in a cell of 44,
    // and the wall shows through as grout.
    for (double y = 300; y < 520; y += 44) {
        for (double x = 0; x < Scenery::kWidth; x += 44) {
            canvas.roundedRect(x + 2, y + 2, 40, 40, 6);
            // One step right or down adds exactly 1 to the quotient, so neighbours get opposite
            // colours. At (0, 300) it is 6.8, cut to 6, which is even and white; at (44, 300) it
            // is 7 and blue.
            canvas.fill((static_cast<int>((x + y) / 44) % 2) ? Rgba::hex(0xdff6ff) : Rgba::hex(0xffffff));
        }
    }
    KitchenTheme::cupboard(canvas, 200, 84, 260, 170);
    KitchenTheme::cupboard(canvas, 880, 84, 260, 170);
    Scenery::window(canvas, 560, 112, 214, 170, Rgba::hex(0x9fd8ff), pal::kCoral);
    KitchenTheme::plateRack(canvas, 1010, 370);
    // Red gingham on the table where the piece sits.
    canvas.roundedRect(-10, 520, Scenery::kWidth + 20, 240, 0);
    canvas.sticker(pal::kWood, 0);
    // The table top is needed as a path three times, for filling, clipping and outlining, and a
    // path is used up by each of these. Its back edge is 574 wide and its front edge 746, which
    // gives the perspective.
    const auto tableTop = [&] {
        canvas.moveTo(380, 470);
        canvas.lineTo(954, 470);
        canvas.lineTo(1040, 640);
        canvas.lineTo(294, 640);
        canvas.closePath();
    };
    tableTop();
    canvas.sticker({pal::kWhite, pal::kCream.base, pal::kCoral.line}, 0);
    // Save must come before the clip, because a cairo clip can only shrink until the saved state
    // returns. Without the matching restore, the table's front, legs and shadow would be cut off
    // at the cloth.
    canvas.save();
    tableTop();
    cairo_clip(canvas.cairo());
    for (int i = 0; i < 8; ++i) {
        // The half step centres the eight stripes in equal shares of the edge. The same t is used
        // on the back and front edges, so the stripes fan out: for i = 0 one runs from about x =
        // 416 to x = 341.
        const double t = (i + 0.5) / 8;
        canvas.moveTo(380 + 574 * t, 470);
        canvas.lineTo(294 + 746 * t, 640);
        canvas.stroke(pal::kCoral.base.withAlpha(0.35), 24);
    }
    for (const double y : {510.0, 560.0, 610.0}) {
        // Here t is how far y lies between the back edge at 470 and the front at 640, and 86 is
        // how far the sides spread over that distance. Strokes are painted separately, so their
        // 0.35 opacity builds up to about 0.58 where they cross, giving the darker gingham
        // squares.
        const double t = (y - 470) / 170;
        canvas.moveTo(380 - 86 * t, y);
        canvas.lineTo(954 + 86 * t, y);
        canvas.stroke(pal::kCoral.base.withAlpha(0.35), 20);
    }
    canvas.restore();
    // The outline waits until the clip is gone; inside it, the outer half of the line would be
    // lost.
    tableTop();
    canvas.stroke(pal::kCoral.line, 5);
    // The front board matches the table's front edge, from 294 to 1040, and has to follow any
    // change to it.
    canvas.roundedRect(294, 640, 746, 26, 8);
    canvas.sticker(pal::kCoral, 4);
    for (const double x : {330.0, 980.0}) {
        canvas.roundedRect(x, 664, 26, 100, 8);
        canvas.sticker(pal::kWood, 4);
    }
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.45));
    Scenery::floorShadow(canvas, 560, 160);
}

void handleLoop(Canvas& canvas, double x0, double y0, double x1, double y1, double bulge, const Tone& tone) {
    canvas.moveTo(x0, y0);
    // Both control points are shifted by bulge, so with equal x at the ends the loop swings out by
    // three quarters of it: 26 gives 19.5 for the teapot. The ends stay open, and callers must
    // paint the body afterwards to cover them.
    canvas.curveTo(x0 + bulge, y0, x1 + bulge, y1, x1, y1);
    canvas.tube(tone, 4.5, 2.75);
}

void teapot(Canvas& canvas) {
    handleLoop(canvas, 26, -10, 26, 22, 26, pal::kSky);
    // The spout's wide end lies under the body, which is painted next. Lid and knob come after the
    // body because they sit on top.
    canvas.moveTo(-28, -2);
    canvas.curveTo(-40, -4, -44, -14, -46, -26);
    canvas.lineTo(-54, -22);
    canvas.curveTo(-52, -2, -44, 16, -28, 20);
    canvas.closePath();
    canvas.sticker(pal::kSky, kLine);
    canvas.ellipse(0, 8, 36, 30);
    canvas.sticker(pal::kSky, kLine);
    canvas.ellipse(0, -20, 20, 6);
    canvas.sticker(pal::kSky, kLine);
    canvas.circle(0, -30, 6);
    canvas.sticker(pal::kPink, kLine * 0.7);
    canvas.ellipse(0, 36, 24, 4);
    canvas.fill(pal::kSky.line.withAlpha(0.4));
    for (const auto& [x, y] : {std::pair{-12.0, 8.0}, {12.0, 8.0}, {0.0, 22.0}, {0.0, -4.0}}) {
        Scenery::smallFlower(canvas, x, y, 10, pal::kPink);
    }
    canvas.shine(-20, -4, 5, 10, 0.6);
}

void cup(Canvas& canvas) {
    handleLoop(canvas, 28, -12, 26, 14, 22, pal::kPink);
    canvas.ellipse(0, 36, 44, 10);
    canvas.sticker(pal::kPink, kLine);
    // Handle and saucer are already down, so the bowl covers the loop's ends and stands in front
    // of the saucer.
    canvas.moveTo(-32, -22);
    canvas.curveTo(-32, 20, -20, 34, 0, 34);
    canvas.curveTo(20, 34, 32, 20, 32, -22);
    canvas.closePath();
    canvas.sticker(pal::kPink, kLine);
    // The ellipse is 32 to either side, like the bowl's mouth at the same y of -22. Using one
    // colour for both light and base makes the drink look flat.
    canvas.ellipse(0, -22, 32, 9);
    canvas.sticker({pal::kChocolate.base, pal::kChocolate.base, pal::kPink.line}, kLine);
    canvas.face(0, 6, 36);
    for (const double x : {-8.0, 8.0}) {
        canvas.moveTo(x, -36);
        // Opposite control points, x - 8 then x + 8, bend the steam into an S.
        canvas.curveTo(x - 8, -42, x + 8, -46, x, -54);
        canvas.stroke(pal::kInk.withAlpha(0.25), 4);
    }
}

void cookingPot(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        // A rectangle is placed by its left edge, so mirroring needs two values: -50 to -36 and 36
        // to 50. The inner 2 units slip behind the pot, whose sides are at -38 and 38.
        canvas.roundedRect(side > 0 ? 36 : -50, -8, 14, 10, 5);
        canvas.sticker(pal::kCoral, kLine * 0.8);
    }
    canvas.roundedRect(-38, -12, 76, 52, 14);
    canvas.sticker(pal::kCoral, kLine);
    canvas.ellipse(0, -14, 42, 8);
    canvas.sticker(pal::kCoral, kLine);
    canvas.roundedRect(-5, -30, 10, 12, 4);
    canvas.sticker(pal::kCream, kLine * 0.7);
    canvas.moveTo(-30, 8);
    canvas.lineTo(30, 8);
    canvas.stroke(pal::kWhite.withAlpha(0.7), 5);
    for (const double x : {-14.0, 4.0, 20.0}) {
        canvas.moveTo(x, -34);
        canvas.curveTo(x - 8, -40, x + 8, -44, x, -52);
        canvas.stroke(pal::kInk.withAlpha(0.25), 4);
    }
    canvas.shine(-24, 22, 5, 10, 0.5);
}

void toaster(Canvas& canvas) {
    for (const double x : {-16.0, 8.0}) {
        // The slices reach down to y = -16 and the toaster's top is at -26, so the body painted
        // next hides their lowest 10 and they seem to stick out of it.
        canvas.roundedRect(x, -44, 20, 28, 6);
        canvas.sticker(kBread, kLine * 0.8);
    }
    canvas.roundedRect(-40, -26, 80, 60, 20);
    canvas.sticker(kSteel, kLine);
    canvas.roundedRect(-40, 22, 80, 14, 6);
    canvas.sticker(pal::kLavender, kLine);
    canvas.roundedRect(40, -6, 8, 14, 3);
    canvas.sticker(pal::kLavender, kLine * 0.7);
    canvas.face(0, 2, 40);
    canvas.shine(-26, -10, 5, 10, 0.8);
}

void milkBottle(Canvas& canvas) {
    canvas.moveTo(-14, -38);
    canvas.lineTo(14, -38);
    canvas.lineTo(14, -26);
    canvas.curveTo(30, -16, 30, -6, 30, 6);
    canvas.lineTo(30, 42);
    canvas.curveTo(30, 48, -30, 48, -30, 42);
    canvas.lineTo(-30, 6);
    canvas.curveTo(-30, -6, -30, -16, -14, -26);
    canvas.closePath();
    canvas.sticker({pal::kWhite, Rgba::hex(0xeef4ff), pal::kSky.line}, kLine);
    // The cap ends at y = -36 and so overlaps the neck, which starts at -38, by 2.
    canvas.roundedRect(-16, -48, 32, 12, 5);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(-22, 4, 44, 26, 8);
    canvas.sticker(pal::kSky, kLine * 0.7);
    canvas.heart(0, 17, 14);
    canvas.fill(pal::kWhite);
    canvas.shine(-18, -4, 4, 12, 0.8);
}

void bread(Canvas& canvas) {
    canvas.moveTo(-44, 30);
    canvas.lineTo(-40, -4);
    canvas.curveTo(-58, -14, -50, -44, -24, -40);
    canvas.curveTo(-10, -52, 10, -52, 24, -40);
    canvas.curveTo(50, -44, 58, -14, 40, -4);
    canvas.lineTo(44, 30);
    canvas.curveTo(20, 38, -20, 38, -44, 30);
    canvas.closePath();
    canvas.sticker(kBread, kLine);
    // The crumb repeats the crust's outline a little further in, and the strip left between them
    // reads as crust. Changes to the loaf's shape must be made in both outlines.
    canvas.moveTo(-34, 24);
    canvas.lineTo(-32, -6);
    canvas.curveTo(-46, -16, -38, -36, -20, -32);
    canvas.curveTo(-8, -42, 8, -42, 20, -32);
    canvas.curveTo(38, -36, 46, -16, 32, -6);
    canvas.lineTo(34, 24);
    canvas.curveTo(14, 30, -14, 30, -34, 24);
    canvas.closePath();
    canvas.sticker({Rgba::hex(0xfffbea), Rgba::hex(0xfff0c8), kBread.line}, 0);
    canvas.face(0, -2, 44);
}

void cheese(Canvas& canvas) {
    const Tone yellow{Rgba::hex(0xfff4a8), Rgba::hex(0xffd95a), Rgba::hex(0xc99a1e)};
    canvas.moveTo(-44, 0);
    canvas.lineTo(34, -34);
    canvas.lineTo(44, 0);
    canvas.closePath();
    // The top face uses the light colour twice, so it stays paler than the front. The two faces
    // share the edge from -44 to 44 at y = 0.
    canvas.sticker({yellow.light, yellow.light, yellow.line}, kLine);
    canvas.roundedRect(-44, 0, 88, 38, 4);
    canvas.sticker(yellow, kLine);
    for (const auto& [x, y, r] : {std::tuple{-26.0, 14.0, 6.0},
                                  {20.0, 26.0, 7.0},
                                  {30.0, 8.0, 4.0},
                                  {-4.0, 28.0, 4.0},
                                  {10.0, -12.0, 4.0}}) {
        canvas.circle(x, y, r);
        canvas.fill(yellow.line.withAlpha(0.45));
    }
    canvas.face(-2, 12, 30);
}

void egg(Canvas& canvas) {
    // The egg is widest at y = 14, below its middle. Control points straight above and below that
    // spot, and level ones at the top and bottom, let the four curves join without corners.
    canvas.moveTo(0, -46);
    canvas.curveTo(26, -46, 36, 4, 36, 14);
    canvas.curveTo(36, 36, 20, 46, 0, 46);
    canvas.curveTo(-20, 46, -36, 36, -36, 14);
    canvas.curveTo(-36, 4, -26, -46, 0, -46);
    canvas.closePath();
    canvas.sticker({pal::kWhite, pal::kCream.base, pal::kPeach.line}, kLine);
    canvas.face(0, 14, 40);
    canvas.shine(-14, -18, 6, 12, 0.8);
}

void honeyJar(Canvas& canvas) {
    const Tone honey{Rgba::hex(0xffe08a), Rgba::hex(0xf5b532), Rgba::hex(0xb87814)};
    canvas.roundedRect(-34, -18, 68, 62, 18);
    canvas.sticker(honey, kLine);
    canvas.moveTo(-34, -12);
    // The drip line is left open and runs from one side of the jar to the other, so its ends must
    // stay at -34 and 34.
    canvas.curveTo(-20, -4, -22, 10, -14, 10);
    canvas.curveTo(-6, 10, -6, -2, 4, -2);
    canvas.curveTo(14, -2, 14, 14, 22, 14);
    canvas.curveTo(30, 14, 30, -6, 34, -12);
    canvas.stroke(honey.line.withAlpha(0.5), 3);
    canvas.roundedRect(-38, -34, 76, 18, 6);
    canvas.sticker(pal::kCoral, kLine);
    // Six dots result, centred from x = -28 to 32 on the lid.
    for (double x = -32; x < 34; x += 12) {
        canvas.circle(x + 4, -25, 2.5);
        canvas.fill(pal::kWhite.withAlpha(0.8));
    }
    canvas.roundedRect(-20, 14, 40, 22, 6);
    canvas.sticker(pal::kCream, 2);
    canvas.heart(0, 25, 12);
    canvas.fill(honey.base);
    canvas.shine(-22, 0, 4, 10, 0.7);
}

void fryingPan(Canvas& canvas) {
    canvas.save();
    // The handle turns around the origin, not the pan's centre. Its inner end lands about 37 from
    // that centre, just within the radius of 38, so the pan painted next covers the joint.
    canvas.rotate(-0.5);
    canvas.roundedRect(26, -6, 30, 12, 6);
    canvas.sticker(pal::kWood, kLine);
    canvas.restore();
    canvas.circle(-8, 8, 38);
    canvas.sticker({Rgba::hex(0x9a8cb0), Rgba::hex(0x6e6086), Rgba::hex(0x43385a)}, kLine);
    canvas.circle(-8, 8, 30);
    canvas.fill(Rgba::hex(0x8a7ca2));
    // A fried egg with a smile.
    canvas.moveTo(-30, 6);
    canvas.curveTo(-32, -14, -10, -20, 0, -10);
    canvas.curveTo(16, -8, 18, 14, 8, 22);
    canvas.curveTo(-4, 32, -28, 26, -30, 6);
    canvas.closePath();
    canvas.sticker({pal::kWhite, pal::kWhite, pal::kCream.line}, 2.5);
    // Yolk and face share the centre (-8, 6); move them together.
    canvas.circle(-8, 6, 11);
    canvas.sticker(pal::kGold, 2.5);
    canvas.face(-8, 6, 16);
}

}  // namespace

// The background comes before the pieces, and each piece is a label with the function that paints
// it.
EasyTheme KitchenTheme::theme() {
    return {"kitchen",
            background,
            {{"teapot", teapot},
             {"cup", cup},
             {"cooking pot", cookingPot},
             {"toaster", toaster},
             {"milk bottle", milkBottle},
             {"bread", bread},
             {"cheese", cheese},
             {"egg", egg},
             {"honey jar", honeyJar},
             {"frying pan", fryingPan}}};
}

}  // namespace assetgen
