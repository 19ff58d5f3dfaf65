/*
 * Draws a playroom scene and fifteen toy pieces. background and its helper playMat use scene
 * pixels, whereas each toy is drawn around (0, 0), roughly 50 units each way, with y pointing
 * down. theme() only gathers the names and functions, so drawing happens when a caller runs them.
 * Parts are painted from back to front, and many shapes run a few units under the next one to hide
 * a joint, so moving a shape or reordering calls can open a gap or cover a detail.
 */
#include "easy/ToyRoomTheme.h"

#include <cmath>
#include <tuple>

#include "Clipart.h"
#include "Palette.h"
#include "easy/PieceKit.h"
#include "easy/Scenery.h"

namespace assetgen {
namespace {

namespace pal = palette;
constexpr double kLine = PieceKit::kLine;

}  // namespace

void ToyRoomTheme::toyBox(Canvas& canvas, double x, double y) {
    canvas.roundedRect(x, y, 260, 150, 16);
    canvas.sticker(pal::kSky, 5);
    // The lid spans y - 30 to y + 10 and sticks out 12 on both sides, so it covers the box's top
    // edge. The full drawing therefore starts 30 above and 12 left of the given point.
    canvas.roundedRect(x - 12, y - 30, 284, 40, 14);
    canvas.sticker(pal::kLavender, 5);
    canvas.star(x + 130, y + 75, 40, 18);
    canvas.sticker(pal::kGold, 4);
}

namespace {

void playMat(Canvas& canvas) {
    const Tone tiles[] = {pal::kPink, pal::kMint, pal::kLemon, pal::kSky};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) {
            const double y0 = 500 + row * 70, y1 = y0 + 70;
            // Tiles widen towards the front edge, which lays the mat flat on the floor.
            const auto xAt = [&](double y, int c) {
                // Gives the x of column line c at height y, counted from the middle line at 2.5. A
                // tile is 120 wide at y = 500 and 225 at y = 710, so the mat grows from 367..967
                // at the back to 104.5..1229.5 at the front. Neighbouring tiles ask for the same
                // line and height, so their edges meet exactly.
                return Scenery::kCentreX + (c - 2.5) * (120 + (y - 500) * 0.5);
            };
            canvas.moveTo(xAt(y0, col), y0);
            canvas.lineTo(xAt(y0, col + 1), y0);
            canvas.lineTo(xAt(y1, col + 1), y1);
            canvas.lineTo(xAt(y1, col), y1);
            canvas.closePath();
            // Stepping the colour by row + col shifts the pattern one place per row, so tiles that
            // share an edge never share a colour.
            canvas.sticker(tiles[(row + col) % 4], 3);
        }
    }
}

void background(Canvas& canvas) {
    Scenery::gradient(canvas, 0, 0, Scenery::kWidth, 480, Rgba::hex(0xfffbe6), Rgba::hex(0xfff1c8));
    for (int row = 0; row < 7; ++row) {
        // Odd rows start 45 further right, half the spacing of 90, which staggers the dots.
        for (double x = (row % 2) * 45.0 + 20; x < Scenery::kWidth; x += 90) {
            canvas.circle(x, 30 + row * 64.0, 9);
            canvas.fill(pal::kGold.base.withAlpha(0.25));
        }
    }
    Scenery::bunting(canvas, 0, Scenery::kWidth, Scenery::kShownTop + 6, 50,
                     {pal::kPink, pal::kSky, pal::kLemon, pal::kMint});
    Scenery::window(canvas, 240, 180, 190, 170, Rgba::hex(0x9fd8ff), pal::kMint);
    Scenery::shelf(canvas, 900, 250, 260, pal::kWood);
    for (const auto& [x, tone] :
         {std::pair{930.0, pal::kCoral}, {1000.0, pal::kSky}, {1070.0, pal::kLemon}}) {
        // The balls stand on the shelf: centre 222 plus radius 28 is 250, the shelf's top.
        // Changing the radius or the shelf height means changing the centre too.
        canvas.circle(x + 20, 222, 28);
        canvas.sticker(tone, 4);
    }
    // The boards start at 470 while the wall gradient runs to 480, so no strip is left unpainted
    // between them.
    Scenery::floorBoards(canvas, 470, pal::kWood);
    playMat(canvas);
    // Placed after the mat because it overlaps the mat's right-hand tiles and has to stand in
    // front of them.
    ToyRoomTheme::toyBox(canvas, 1040, 540);
    Scenery::spotlight(canvas, pal::kWhite.withAlpha(0.45));
    Scenery::floorShadow(canvas, 570, 170);
}

void wheel(Canvas& canvas, double x, double y, double r) {
    canvas.circle(x, y, r);
    canvas.sticker(pal::kCharcoal, kLine);
    canvas.circle(x, y, r * 0.45);
    canvas.sticker(pal::kCream, kLine * 0.6);
}

void car(Canvas& canvas) {
    // The cabin goes first: it ends at y -6, while the body drawn later begins at -8 and covers
    // its lower edge. The two windows stop at x -2 and 4, leaving a pillar 6 wide between them.
    canvas.moveTo(-26, -6);
    canvas.curveTo(-20, -36, 18, -36, 24, -6);
    canvas.closePath();
    canvas.sticker(pal::kCoral, kLine);
    canvas.moveTo(-18, -8);
    canvas.curveTo(-14, -28, -2, -28, -2, -28);
    canvas.lineTo(-2, -8);
    canvas.closePath();
    canvas.sticker(pal::kSky, kLine * 0.6);
    canvas.moveTo(4, -8);
    canvas.lineTo(4, -28);
    canvas.curveTo(12, -28, 16, -18, 16, -8);
    canvas.closePath();
    canvas.sticker(pal::kSky, kLine * 0.6);
    canvas.roundedRect(-46, -8, 92, 30, 14);
    canvas.sticker(pal::kCoral, kLine);
    canvas.circle(40, 2, 5);
    canvas.sticker(pal::kLemon, 2);
    wheel(canvas, -26, 22, 12);
    wheel(canvas, 26, 22, 12);
    canvas.shine(-30, -2, 8, 3, 0.7);
}

void train(Canvas& canvas) {
    canvas.circle(-26, -44, 8);
    canvas.fill(pal::kWhite.withAlpha(0.9));
    canvas.circle(-14, -50, 6);
    canvas.fill(pal::kWhite.withAlpha(0.9));
    canvas.roundedRect(-32, -36, 14, 22, 3);
    canvas.sticker(pal::kCharcoal, kLine * 0.8);
    // The train faces left. The boiler covers the chimney's foot by 2 units, and the cab, starting
    // at x 8, covers the boiler's right end, which reaches 14.
    canvas.roundedRect(-42, -16, 56, 36, 8);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(8, -40, 36, 60, 6);
    canvas.sticker(pal::kRose, kLine);
    canvas.roundedRect(14, -32, 24, 18, 4);
    canvas.sticker(pal::kCream, kLine * 0.6);
    canvas.roundedRect(2, -46, 48, 10, 4);
    canvas.sticker(pal::kLavender, kLine * 0.8);
    PieceKit::polygon(canvas, {{-42, 10}, {-52, 24}, {-42, 24}}, pal::kGold);
    for (const auto& [x, r] : {std::pair{-28.0, 10.0}, {-4.0, 10.0}, {28.0, 14.0}})
        wheel(canvas, x, 26, r);
    canvas.circle(-42, -4, 4);
    canvas.sticker(pal::kLemon, 2);
}

void robot(Canvas& canvas) {
    canvas.moveTo(0, -36);
    canvas.lineTo(0, -46);
    canvas.stroke(pal::kInk, 3);
    canvas.circle(0, -48, 5);
    canvas.sticker(pal::kCoral, 2);
    for (const double side : {-1.0, 1.0}) {
        // A rounded rectangle is placed by its left edge, so multiplying by side would not mirror
        // it; each side gets its own x. The arms span -38..-26 and 26..38. Body and head come
        // after this loop and hide the tops of the legs and the inner halves of the ears.
        canvas.roundedRect(side > 0 ? 26 : -38, 2, 12, 28, 6);
        canvas.sticker(pal::kLavender, kLine);
        canvas.roundedRect(side > 0 ? 4 : -20, 36, 16, 14, 4);
        canvas.sticker(pal::kLavender, kLine);
        canvas.circle(side * 26, -20, 5);
        canvas.sticker(pal::kLemon, 2);
    }
    canvas.roundedRect(-26, -4, 52, 42, 10);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(-24, -38, 48, 34, 10);
    canvas.sticker(pal::kSky, kLine);
    canvas.roundedRect(-16, -30, 32, 18, 6);
    canvas.sticker({Rgba::hex(0x6a5a78), Rgba::hex(0x3d3049), pal::kInk}, 2);
    for (const double x : {-7.0, 7.0}) {
        canvas.circle(x, -21, 3.5);
        canvas.fill(Rgba::hex(0x8fffd8));
    }
    canvas.heart(0, 12, 14);
    canvas.sticker(pal::kRose, 2);
    for (const auto& [x, tone] : {std::pair{-12.0, pal::kLemon}, {0.0, pal::kMint}, {12.0, pal::kCoral}}) {
        canvas.circle(x, 28, 3.5);
        canvas.sticker(tone, 1.5);
    }
}

void kite(Canvas& canvas) {
    canvas.moveTo(0, 30);
    canvas.curveTo(16, 36, -8, 44, 8, 50);
    canvas.stroke(pal::kInk.withAlpha(0.6), 2.5);
    for (const auto& [x, y] : {std::pair{4.0, 38.0}, {6.0, 48.0}}) {
        // The corners are listed so that the outline crosses itself at (x, y), which makes two
        // triangles meeting in a point: a bow on the tail.
        PieceKit::polygon(canvas, {{x - 8, y - 5}, {x + 8, y + 5}, {x + 8, y - 5}, {x - 8, y + 5}},
                          pal::kRose);
    }
    const Tone quarters[] = {pal::kLemon, pal::kSky, pal::kCoral, pal::kMint};
    const double pts[4][2] = {{0, -48}, {34, -12}, {0, 30}, {-34, -12}};
    // Each quarter is a triangle from the crossing point (0, -12) to two neighbouring corners; the
    // remainder brings the last quarter, i = 3, back to corner 0. They get a line width of 0
    // because the outline and spars are stroked once afterwards, over the finished colours.
    for (int i = 0; i < 4; ++i) {
        canvas.moveTo(0, -12);
        canvas.lineTo(pts[i][0], pts[i][1]);
        canvas.lineTo(pts[(i + 1) % 4][0], pts[(i + 1) % 4][1]);
        canvas.closePath();
        canvas.sticker(quarters[i], 0);
    }
    canvas.moveTo(0, -48);
    canvas.lineTo(34, -12);
    canvas.lineTo(0, 30);
    canvas.lineTo(-34, -12);
    canvas.closePath();
    canvas.stroke(pal::kSky.line, kLine);
    canvas.moveTo(0, -48);
    canvas.lineTo(0, 30);
    // Jumping instead of moving keeps the first spar in the path, so one stroke draws both.
    canvas.jumpTo(-34, -12);
    canvas.lineTo(34, -12);
    canvas.stroke(pal::kSky.line, 2.5);
}

void spinningTop(Canvas& canvas) {
    canvas.roundedRect(-4, -48, 8, 18, 3);
    canvas.sticker(pal::kLavender, kLine * 0.8);
    canvas.moveTo(-44, -14);
    canvas.curveTo(-44, -34, 44, -34, 44, -14);
    canvas.curveTo(40, 10, 10, 30, 0, 46);
    canvas.curveTo(-10, 30, -40, 10, -44, -14);
    canvas.closePath();
    canvas.sticker(pal::kPink, kLine);
    // The bands bow downwards, the upper one from -10 at its ends to -4 in the middle, so the flat
    // shape looks round.
    canvas.moveTo(-42, -10);
    canvas.curveTo(-14, -2, 14, -2, 42, -10);
    canvas.stroke(pal::kSky.base, 7);
    canvas.moveTo(-30, 10);
    canvas.curveTo(-10, 16, 10, 16, 30, 10);
    canvas.stroke(pal::kLemon.base, 6);
    canvas.shine(-20, -20, 8, 4, 0.7);
}

void blocks(Canvas& canvas) {
    // Here (x, y) is the block's centre. The white frame is inset by 6 on every side, so a block
    // of 40 has a frame of 28. The branches on mark just lay out a path, star for 0, heart for 1
    // and circle for anything else, and the single fill after them paints whichever was chosen.
    auto block = [&](double x, double y, double size, const Tone& tone, int mark) {
        canvas.roundedRect(x - size / 2, y - size / 2, size, size, 6);
        canvas.sticker(tone, kLine);
        canvas.roundedRect(x - size / 2 + 6, y - size / 2 + 6, size - 12, size - 12, 4);
        canvas.stroke(pal::kWhite.withAlpha(0.7), 2);
        if (mark == 0)
            canvas.star(x, y + 1, size * 0.3, size * 0.14);
        else if (mark == 1)
            canvas.heart(x, y, size * 0.5);
        else
            canvas.circle(x, y, size * 0.22);
        canvas.fill(pal::kWhite.withAlpha(0.95));
    };
    // The lower blocks reach from y 4 to 44 and the upper one from -36 to 4, so it rests exactly
    // on them, bridging the gap of 4 between them.
    block(-22, 24, 40, pal::kSky, 0);
    block(22, 24, 40, pal::kCoral, 1);
    block(0, -16, 40, pal::kLemon, 2);
}

void xylophone(Canvas& canvas) {
    canvas.moveTo(-44, -12);
    canvas.lineTo(44, -2);
    canvas.jumpTo(-44, 26);
    canvas.lineTo(44, 16);
    canvas.stroke(pal::kWood.line, 7);
    const Tone bars[] = {pal::kCoral, pal::kPeach, pal::kLemon, pal::kMint, pal::kSky, pal::kLavender};
    for (int i = 0; i < 6; ++i) {
        const double x = -38 + i * 15;
        // The bars shorten from 48 to 22 while their middle rises from 7 to 2.5, following the
        // rails as they draw together to the right. They are 12 wide at a spacing of 15, which
        // leaves gaps of 3.
        const double half = 24 - i * 2.6;
        canvas.roundedRect(x - 6, 7 - i * 0.9 - half, 12, half * 2, 4);
        canvas.sticker(bars[i], kLine * 0.8);
    }
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(side * 10, 48);
        canvas.lineTo(side * 30, 30);
        canvas.stroke(pal::kWood.line, 4);
        canvas.circle(side * 32, 28, 6);
        canvas.sticker(pal::kRose, 2);
    }
}

void sailboat(Canvas& canvas) {
    canvas.moveTo(-2, 18);
    canvas.lineTo(-2, -46);
    canvas.stroke(pal::kWood.line, 4);
    PieceKit::polygon(canvas, {{-2, -46}, {14, -40}, {-2, -34}}, pal::kRose);
    PieceKit::polygon(canvas, {{2, -36}, {34, 12}, {2, 12}}, pal::kCream);
    PieceKit::polygon(canvas, {{-6, -30}, {-6, 12}, {-30, 12}}, pal::kSky);
    // The hull is drawn after the mast, whose foot ends on the deck line at y 18 and is covered
    // there.
    canvas.moveTo(-44, 18);
    canvas.lineTo(44, 18);
    canvas.lineTo(30, 40);
    canvas.lineTo(-30, 40);
    canvas.closePath();
    canvas.sticker(pal::kCoral, kLine);
    canvas.moveTo(-38, 24);
    canvas.lineTo(38, 24);
    canvas.stroke(pal::kWhite.withAlpha(0.8), 4);
    for (const double x : {-16.0, 0.0, 16.0}) {
        canvas.circle(x, 31, 3.5);
        canvas.sticker(pal::kCream, 1.5);
    }
}

void jackInTheBox(Canvas& canvas) {
    canvas.moveTo(0, 0);
    for (int i = 0; i < 4; ++i) {
        // Each turn swings left and then right and climbs 6, so four turns end at y -24. That lies
        // behind the head, whose lowest point is -18, and the start at y 0 lies behind the box,
        // whose top is -2; the spring must stay the first thing drawn.
        canvas.curveTo(-10, -2 - i * 6, 10, -4 - i * 6, 0, -6 - i * 6);
    }
    canvas.stroke(pal::kLavender.line, 3);
    canvas.circle(0, -34, 16);
    canvas.sticker(pal::kCream, kLine);
    canvas.face(0, -32, 26);
    canvas.circle(0, -32, 3.5);
    canvas.fill(pal::kCoral.base);
    PieceKit::polygon(canvas, {{-14, -44}, {0, -62}, {14, -44}}, pal::kGold);
    canvas.circle(0, -62, 4);
    canvas.sticker(pal::kRose, 1.5);
    PieceKit::polygon(canvas, {{-40, -2}, {40, -2}, {46, -12}, {-34, -12}}, pal::kLavender);
    canvas.roundedRect(-40, -2, 80, 52, 6);
    canvas.sticker(pal::kLavender, kLine);
    canvas.roundedRect(-28, 8, 56, 32, 6);
    canvas.sticker(pal::kLemon, 2);
    canvas.star(0, 24, 12, 5.5);
    canvas.sticker(pal::kRose, 2);
}

void yoyo(Canvas& canvas) {
    // The string begins at (0, 0), inside the disc that is painted later, so it seems to come out
    // from behind the top edge at y -30.
    canvas.moveTo(0, 0);
    canvas.curveTo(4, -20, -6, -34, 0, -48);
    canvas.stroke(pal::kInk.withAlpha(0.7), 2.5);
    canvas.circle(0, -48, 5);
    canvas.stroke(pal::kInk.withAlpha(0.7), 2.5);
    canvas.circle(0, 8, 38);
    canvas.sticker(pal::kMint, kLine);
    canvas.circle(0, 8, 26);
    canvas.sticker(pal::kLemon, kLine * 0.8);
    canvas.circle(0, 8, 9);
    canvas.sticker(pal::kCoral, kLine * 0.7);
    canvas.shine(-16, -10, 8, 5, 0.7);
}

void balloon(Canvas& canvas) {
    // The shared clipart supplies the whole balloon; the face follows it so that it lies on top.
    Clipart::balloon(canvas, 0, 0, 100, pal::kRose);
    canvas.face(0, -16, 30);
}

void airplane(Canvas& canvas) {
    PieceKit::polygon(canvas, {{-30, -6}, {-44, -30}, {-36, -30}, {-16, -6}}, pal::kSky);
    canvas.moveTo(-40, 8);
    canvas.curveTo(-40, -12, 0, -14, 30, -10);
    canvas.curveTo(48, -8, 48, 14, 30, 14);
    canvas.curveTo(0, 18, -40, 22, -40, 8);
    canvas.closePath();
    canvas.sticker(pal::kLemon, kLine);
    for (const double x : {-10.0, 4.0}) {
        canvas.circle(x, -2, 4.5);
        canvas.sticker(pal::kSky, 2);
    }
    canvas.circle(22, -2, 6);
    canvas.sticker(pal::kSky, 2);
    // The near wing is drawn after the fuselage to lie across it, while the tail fin came before
    // and stands behind.
    PieceKit::polygon(canvas, {{-10, 8}, {14, 8}, {-4, 34}, {-18, 34}}, pal::kCoral);
    canvas.roundedRect(44, -14, 6, 32, 3);
    canvas.sticker(pal::kLavender, 2.5);
    canvas.circle(44, 2, 4);
    canvas.sticker(pal::kCoral, 2);
}

void dinosaur(Canvas& canvas) {
    for (int i = 0; i < 5; ++i) {
        // Along the back, which climbs towards the neck.
        const double x = -24 + i * 9, y = 6 - (x + 24) * 0.55;
        PieceKit::polygon(canvas, {{x - 5, y + 4}, {x, y - 9}, {x + 5, y + 4}}, pal::kGold);
    }
    canvas.moveTo(-44, 20);
    canvas.curveTo(-40, 10, -28, 0, -12, -2);
    canvas.curveTo(4, -4, 16, -10, 20, -26);
    canvas.curveTo(22, -40, 30, -46, 40, -42);
    canvas.curveTo(50, -38, 50, -28, 40, -26);
    canvas.curveTo(34, -24, 32, -14, 32, 0);
    canvas.curveTo(32, 20, 22, 30, 0, 30);
    canvas.curveTo(-20, 30, -36, 28, -44, 20);
    canvas.closePath();
    canvas.sticker(pal::kLime, kLine);
    for (const double x : {-18.0, 14.0}) {
        canvas.roundedRect(x, 24, 12, 20, 5);
        canvas.sticker(pal::kLime, kLine);
    }
    PieceKit::eyes(canvas, 40, -36, 0, 6);
    PieceKit::cheeks(canvas, 44, -30, 0, 4);
    canvas.moveTo(44, -30);
    canvas.curveTo(46, -28, 48, -28, 48, -31);
    canvas.stroke(pal::kInk, 2);
    for (const auto& [x, y] : {std::pair{-4.0, 12.0}, {10.0, 6.0}, {-16.0, 16.0}}) {
        canvas.circle(x, y, 4);
        canvas.fill(pal::kLime.line.withAlpha(0.3));
    }
}

void ball(Canvas& canvas) {
    canvas.circle(0, 0, 44);
    canvas.sticker(pal::kRose, kLine);
    canvas.moveTo(-43, -8);
    canvas.curveTo(-20, 6, 20, 6, 43, -8);
    // Both stripes share one path and one stroke. Their ends lie about 43.7 and 43.1 from the
    // centre, just inside the ball's radius of 44; a larger ball needs longer stripes.
    canvas.jumpTo(-40, 16);
    canvas.curveTo(-20, 30, 20, 30, 40, 16);
    canvas.stroke(pal::kLemon.base, 7);
    canvas.star(0, -20, 13, 6);
    canvas.sticker(pal::kLemon, 2);
    canvas.shine(-18, -22, 10, 7, 0.7);
}

void crayons(Canvas& canvas) {
    const Tone colours[] = {pal::kSky, pal::kCoral, pal::kLemon, pal::kMint};
    for (int i = 0; i < 4; ++i) {
        canvas.save();
        // The crayons fan out evenly about the middle: x goes -18, -6, 6, 18 and the tilt -0.45,
        // -0.15, 0.15, 0.45. Each turns about its own foot because the move comes before the
        // rotation, and restoring at the end of the loop stops the shifts adding up. Later crayons
        // overlap earlier ones.
        canvas.translate(-18 + i * 12, 30);
        canvas.rotate(-0.45 + i * 0.3);
        PieceKit::polygon(canvas, {{-7, -56}, {0, -72}, {7, -56}}, colours[i]);
        canvas.roundedRect(-8, -58, 16, 62, 3);
        canvas.sticker(colours[i], kLine);
        canvas.roundedRect(-8, -44, 16, 26, 1);
        canvas.sticker(pal::kCream, kLine * 0.6);
        canvas.restore();
    }
}

}  // namespace

EasyTheme ToyRoomTheme::theme() {
    return {"playroom",
            background,
            {{"car", car},
             {"train", train},
             {"robot", robot},
             {"kite", kite},
             {"spinning top", spinningTop},
             {"blocks", blocks},
             {"xylophone", xylophone},
             {"sailboat", sailboat},
             {"jack-in-the-box", jackInTheBox},
             {"yo-yo", yoyo},
             {"balloon", balloon},
             {"airplane", airplane},
             {"dinosaur", dinosaur},
             {"ball", ball},
             {"crayons", crayons}}};
}

}  // namespace assetgen
