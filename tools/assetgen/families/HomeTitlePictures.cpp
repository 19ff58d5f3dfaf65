/*
 * Paints the title screen's four big pictures and writes them as PNG files. Each public draw
 * function makes its own canvas, lays shapes on it from back to front and returns the image;
 * generate() hands the images to the PNG writer and reports whether they all went out. The helpers
 * work in canvas coordinates with y growing downwards, and the order of their calls decides what
 * covers what. The dash and the clip are set back after use, since cairo keeps them for later
 * drawing.
 */
#include "families/HomeTitlePictures.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"
#include "PngWriter.h"
#include "TextPainter.h"
#include "families/HomeAssets.h"

namespace assetgen {
namespace {

namespace pal = palette;

constexpr double kPi = std::numbers::pi;
// The cushion the popups' panels are made of, for the hint and the corner frame.
constexpr Tone kCushion{Rgba::hex(0xfff6fb), Rgba::hex(0xffe1ef), Rgba::hex(0xb83270)};
// The sky seen through the corner's window, pale at the top.
constexpr Tone kWindowSky{Rgba::hex(0xf4fbff), Rgba::hex(0xc9ebff), Rgba::hex(0xc98a12)};
const Rgba kDropShadow = pal::kInk.withAlpha(0.25);

// A triangle pointing right with corners rounded by the stroke, centred on the origin's right.
void playTriangle(Canvas& canvas, double size) {
    const double back = -size * 0.36, tip = size * 0.5, half = size * 0.48;
    canvas.moveTo(back, -half);
    canvas.lineTo(tip, 0);
    canvas.lineTo(back, half);
    canvas.closePath();
}

// The round joins of the wide stroke are what round the corners, so the shape grows by half of
// rounding on each side. The path is copied before the stroke uses it up, then put back for the
// fill; the copy belongs to this function and must be destroyed here.
void roundedPlayTriangle(Canvas& canvas, double size, const Rgba& colour, double rounding) {
    cairo_set_line_join(canvas.cairo(), CAIRO_LINE_JOIN_ROUND);
    playTriangle(canvas, size);
    cairo_path_t* path = cairo_copy_path(canvas.cairo());
    canvas.stroke(colour, rounding);
    cairo_append_path(canvas.cairo(), path);
    canvas.fill(colour);
    cairo_path_destroy(path);
}

// A rounded panel with a shadow under it, the popups' cushion.
void cushion(Canvas& canvas, double x, double y, double w, double h, double radius) {
    // The shadow lies 7 below the panel, so callers must leave that room under it. In the leave
    // hint the panel ends at 216 and the shadow at 223, within a height of 230.
    canvas.roundedRect(x, y + 7, w, h, radius);
    canvas.fill(kDropShadow);
    canvas.roundedRect(x, y, w, h, radius);
    canvas.sticker(kCushion, 6);
    cairo_set_dash(canvas.cairo(), std::array<double, 2>{12, 9}.data(), 2, 0);
    // The stitched line runs 16 inside the edge, and its corners are tighter to follow the
    // panel's, so radius must be more than 14.
    canvas.roundedRect(x + 16, y + 16, w - 32, h - 32, radius - 14);
    canvas.stroke(pal::kPink.base, 3.5);
    // Without this reset, later strokes on the same canvas would come out dashed too.
    cairo_set_dash(canvas.cairo(), nullptr, 0, 0);
    canvas.shine(x + w * 0.32, y + 22, w * 0.2, 8, 0.6);
}

void door(Canvas& canvas, double left, double bottom, double width, double height) {
    // archY is where the straight sides end and the half circle begins, placed so that the crown
    // is exactly height above the bottom. The leave hint's door has archY = 186 - 148 + 56 = 94
    // and its top at 38. A height under half the width would put archY below the bottom.
    const double right = left + width, archY = bottom - height + width / 2, cx = left + width / 2;
    const auto arch = [&](double inset) {
        canvas.moveTo(left + inset, bottom);
        canvas.lineTo(left + inset, archY);
        // With y growing downwards, the angles from pi to 2 pi pass over the top, from the left
        // side to the right.
        cairo_arc(canvas.cairo(), cx, archY, width / 2 - inset, kPi, 2 * kPi);
        canvas.lineTo(right - inset, bottom);
        canvas.closePath();
    };
    arch(0);
    canvas.sticker(pal::kWood, 5);
    // Open: warm light in the doorway, the door swung in on its left hinge.
    arch(12);
    canvas.sticker({pal::kLemon.light, pal::kLemon.base, pal::kWood.line}, 3);
    // The leaf covers the left part of the opening, from 64 to about 99 in the leave hint. Its
    // free edge runs 10 below the threshold, which makes it seem to swing towards the viewer.
    const double leafLeft = left + 12, leafRight = left + width * 0.42;
    canvas.moveTo(leafLeft, bottom);
    canvas.lineTo(leafLeft, archY - 4);
    canvas.curveTo(leafLeft + 6, archY - width * 0.34, leafRight - 8, archY - width * 0.22, leafRight,
                   archY - width * 0.12);
    canvas.lineTo(leafRight, bottom + 10);
    canvas.closePath();
    canvas.sticker(pal::kPeach, 4);
    canvas.circle(leafRight - 12, bottom - height * 0.38, 5.5);
    canvas.sticker(pal::kGold, 2);
}

// A fat arrow pointing left, its tip at (tipX, y).
void backArrow(Canvas& canvas, double tipX, double y, double length) {
    // shaft and head are half thicknesses, measured from y. A length of 176 gives a head about 63
    // long and 106 high on a shaft about 60 thick.
    const double headLength = length * 0.36, shaft = length * 0.17, head = length * 0.3;
    cairo_set_line_join(canvas.cairo(), CAIRO_LINE_JOIN_ROUND);
    canvas.moveTo(tipX, y);
    canvas.lineTo(tipX + headLength, y - head);
    canvas.lineTo(tipX + headLength, y - shaft);
    canvas.lineTo(tipX + length, y - shaft);
    canvas.lineTo(tipX + length, y + shaft);
    canvas.lineTo(tipX + headLength, y + shaft);
    canvas.lineTo(tipX + headLength, y + head);
    canvas.closePath();
    canvas.sticker(pal::kMint, 5);
    canvas.shine(tipX + length * 0.62, y - shaft * 0.45, length * 0.22, shaft * 0.3, 0.6);
}

// A press: a round button with the rings it sends out.
void press(Canvas& canvas, double cx, double cy) {
    for (const double ring : {27.0, 21.0}) {
        canvas.circle(cx, cy, ring);
        // The outer ring, 27, gets the fainter 0.35 and the inner one 0.6, so the rings fade as
        // they spread.
        canvas.stroke(pal::kRose.base.withAlpha(ring > 25 ? 0.35 : 0.6), 3);
    }
    canvas.circle(cx, cy, 13);
    canvas.sticker(pal::kRose, 3);
    canvas.shine(cx - 3, cy - 5, 6, 3, 0.7);
}

// Only lays down the path; the caller chooses to fill, clip or stroke it. The bottom must lie
// below top + halfWidth, where the arch meets the straight sides.
void windowArch(Canvas& canvas, double cx, double top, double bottom, double halfWidth) {
    const double archY = top + halfWidth;
    canvas.moveTo(cx - halfWidth, bottom);
    canvas.lineTo(cx - halfWidth, archY);
    cairo_arc(canvas.cairo(), cx, archY, halfWidth, kPi, 2 * kPi);
    canvas.lineTo(cx + halfWidth, bottom);
    canvas.closePath();
}

// Inside the window, clipped to it: the sky, a hill, and pink curtains tied back at the sides.
void windowView(Canvas& canvas, double cx, double top, double bottom, double halfWidth) {
    canvas.save();
    windowArch(canvas, cx, top, bottom, halfWidth);
    // The outline is needed twice, for the sky and then for the clip, and painting uses it up,
    // hence the copy. The clip must be in place before the hill, flowers and curtains, which all
    // reach past the window.
    cairo_path_t* window = cairo_copy_path(canvas.cairo());
    canvas.sticker(kWindowSky, 0);
    cairo_append_path(canvas.cairo(), window);
    cairo_path_destroy(window);
    cairo_clip(canvas.cairo());
    canvas.ellipse(cx, bottom + 40, halfWidth * 1.5, 80);
    canvas.sticker(pal::kLeaves, 0);
    for (const double x : {cx - halfWidth * 0.55, cx + halfWidth * 0.4, cx - halfWidth * 0.05}) {
        Clipart::flower(canvas, x, bottom - 22, 22, x < cx ? pal::kPink : pal::kLemon);
    }
    for (const double side : {-1.0, 1.0}) {
        // side mirrors one curtain to both edges: subtracting side * n moves inwards, adding it
        // moves outwards. The outer edge starts 4 beyond the window so that the clip hides its
        // outline there.
        const double edge = cx + side * halfWidth;
        canvas.moveTo(edge + side * 4, top);
        canvas.lineTo(edge - side * halfWidth * 0.62, top);
        canvas.curveTo(edge - side * halfWidth * 0.42, top + 70, edge - side * 24, top + 90, edge - side * 14,
                       top + 150);
        canvas.curveTo(edge - side * 4, top + 178, edge - side * 14, bottom - 20, edge + side * 4, bottom);
        canvas.closePath();
        canvas.sticker(pal::kRose, 3);
        canvas.circle(edge - side * 14, top + 150, 7);
        canvas.sticker(pal::kGold, 2);
    }
    canvas.restore();
    // The frame is stroked after restore() because the clip would cut away the outer half of its
    // line.
    windowArch(canvas, cx, top, bottom, halfWidth);
    canvas.stroke(pal::kGold.base, 7);
    windowArch(canvas, cx, top, bottom, halfWidth);
    canvas.stroke(pal::kGold.line, 2);
}

}  // namespace

engine::RgbaImage HomeTitlePictures::drawPlayButton() {
    constexpr double c = kPlaySize / 2.0, ring = 156, disc = 130;
    Canvas canvas(kPlaySize, kPlaySize);
    canvas.circle(c, c + 8, ring + 2);
    canvas.fill(pal::kRose.line.withAlpha(0.35));
    canvas.circle(c, c, ring);
    canvas.sticker(pal::kGold, 6);
    // Pearls round the gold ring, like the lights round a stage.
    constexpr int kPearls = 20;
    for (int i = 0; i < kPearls; ++i) {
        // Twenty pearls stand 18 degrees apart at radius 143, halfway between the disc's edge at
        // 130 and the ring's at 156.
        const double angle = i * 2 * kPi / kPearls;
        canvas.circle(c + (ring - 13) * std::cos(angle), c + (ring - 13) * std::sin(angle), 5.5);
        canvas.sticker(pal::kCream, 1.5);
    }
    canvas.circle(c, c, disc);
    canvas.sticker(pal::kRose, 5);
    canvas.circle(c, c, disc - 14);
    canvas.stroke(pal::kWhite.withAlpha(0.35), 5);
    canvas.shine(c - 8, c - 72, 92, 40, 0.7);
    canvas.save();
    // The triangle's centre of mass is about 8.6 left of its origin at this size, so moving it 10
    // right balances it on the disc. The extra 7 down is for the shadow alone and is taken back by
    // the next translate, as the moves add up.
    canvas.translate(c + 10, c + 7);
    roundedPlayTriangle(canvas, 118, pal::kRose.line.withAlpha(0.45), 30);
    canvas.translate(0, -7);
    roundedPlayTriangle(canvas, 118, pal::kRose.line, 34);
    // The white stroke is 24 wide over a dark one of 34, which leaves a dark rim of 5 all round.
    roundedPlayTriangle(canvas, 118, pal::kWhite, 24);
    canvas.restore();
    canvas.twinkleSticker(c + 74, c - 84, 30, pal::kWhite);
    canvas.twinkleSticker(c - 92, c + 60, 18, pal::kWhite);
    return canvas.toImage();
}

engine::RgbaImage HomeTitlePictures::drawTitle(const std::string& title) {
    // Narrow enough that, under the button, the letters keep clear of the princess's gown.
    constexpr double kMaxWidth = 480, kOutline = 15, cx = kTitleWidth / 2.0;
    // A title in one line uses single, in the middle of the picture; otherwise line i takes
    // rows[i], so splitTitle() must give no more than two lines. No lines at all leave the picture
    // clear.
    const struct Row {
        double y, maxSize;
        Tone tone;
    } rows[] = {{76, 104, pal::kPink}, {186, 88, pal::kLavender}},
      single = {kTitleHeight / 2.0, 100, pal::kPink};
    std::vector<std::string> lines = HomeAssets::splitTitle(title);
    const TextPainter painter;
    Canvas canvas(kTitleWidth, kTitleHeight);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Row& row = lines.size() == 1 ? single : rows[i];
        const double size = painter.fitSize(lines[i], row.maxSize, kMaxWidth);
        painter.drawCandy(canvas, lines[i], cx, row.y, size, row.tone, row.tone.line, kOutline);
        if (i > 0)
            continue;
        // Hearts just beside the first line, twinkles over its ends.
        const double half = painter.measure(lines[i], size).width / 2;
        for (const double side : {-1.0, 1.0}) {
            Clipart::heart(canvas, cx + side * (half + 38), row.y, 40, pal::kRose);
            canvas.twinkleSticker(cx + side * (half + 14), row.y - 52, 26, pal::kGold.base);
        }
    }
    return canvas.toImage();
}

engine::RgbaImage HomeTitlePictures::drawLeaveHint() {
    Canvas canvas(kHintWidth, kHintHeight);
    cushion(canvas, 8, 6, kHintWidth - 16, kHintHeight - 20, 44);
    door(canvas, 52, 186, 112, 148);
    // Drawn after the door because its tip at 150 overlaps the doorway, whose right side is at
    // 164.
    backArrow(canvas, 150, 96, 176);
    press(canvas, 238, 160);
    press(canvas, 306, 160);
    return canvas.toImage();
}

engine::RgbaImage HomeTitlePictures::drawMoreGamesCorner() {
    // The carousel's centre sits 15 below the picture's: the window is centred on it.
    constexpr double cx = kCornerWidth / 2.0, carouselY = kCornerHeight / 2.0 + 15;
    constexpr double kFrameTop = 44, kWindowHalf = 128;
    Canvas canvas(kCornerWidth, kCornerHeight);
    cushion(canvas, 10, kFrameTop, kCornerWidth - 20, kCornerHeight - kFrameTop - 12, 46);
    // With carouselY at 190 the window runs from 68 to 302, and its arch meets the sides at 196.
    windowView(canvas, cx, carouselY - 122, carouselY + 112, kWindowHalf);
    for (const double side : {-1.0, 1.0}) {
        Clipart::heart(canvas, cx + side * 186, kCornerHeight - 56, 34, pal::kRose);
        canvas.twinkleSticker(cx + side * 188, kFrameTop + 44, 24, pal::kGold.base);
    }
    Clipart::crown(canvas, cx, kFrameTop - 2, 96);
    return canvas.toImage();
}

bool HomeTitlePictures::generate(GenerationContext& context) {
    // The results are joined with &=, which does not skip the call on its right, so one failed
    // picture does not keep the others from being written.
    bool ok = PngWriter::write(context.output, "Home/Home/play.png", drawPlayButton());
    ok &= PngWriter::write(context.output, "Home/Home/quendari.png", drawTitle(context.settings.appTitle));
    ok &= PngWriter::write(context.output, "Home/tabExit.png", drawLeaveHint());
    ok &= PngWriter::write(context.output, "quendari/ourgamePrincess.png", drawMoreGamesCorner());
    return ok;
}

}  // namespace assetgen
