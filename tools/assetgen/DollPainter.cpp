/*
 * Paints one layer of a doll at a time, each as a full-size transparent picture. The layers share
 * one canvas size, middle line and head position, so frames laid over each other at the same spot
 * line up without offsets. DollPainter::draw picks the helper for the layer, and the helpers
 * choose shapes and tones from the DollLook. Within a layer, parts go down from back to front, and
 * later ones hide the joints of earlier ones.
 */
#include "DollPainter.h"

#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Clipart.h"
#include "Palette.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
// Shapes are placed as offsets from this middle line, so mirrored parts can be written once with
// side as -1 and 1.
constexpr double kMid = DollPainter::kWidth / 2.0;
// Ears, face, hair and headwear hang off the head's centre, but the neck and clothes use fixed
// heights. The head ends at 150 and the neck starts at 140, so moving the head up by more than
// that overlap would open a gap.
constexpr double kHeadY = 96;
constexpr double kHeadRadius = 54;
constexpr double kLine = 4;

void drawBody(Canvas& canvas, const DollLook& look) {
    // Legs and shoes first, so the slip covers their tops.
    for (const double side : {-1.0, 1.0}) {
        // Taking off 11, half the leg's width, centres it 22 from the middle line.
        canvas.roundedRect(kMid + side * 22 - 11, 300, 22, 140, 10);
        canvas.sticker(look.skin, kLine);
        canvas.ellipse(kMid + side * 24, 446, 20, 12);
        canvas.sticker(palette::kRose, kLine);
    }
    for (const double side : {-1.0, 1.0}) {
        canvas.save();
        // The origin moves to the shoulder before turning, so the arm swings from there. The minus
        // sign sends each arm outward: at 0.28 radians the hand, 122 down the arm, ends about 80
        // from the middle at y 293.
        canvas.translate(kMid + side * 46, 176);
        canvas.rotate(-side * 0.28);
        canvas.roundedRect(-11, 0, 22, 120, 11);
        canvas.sticker(look.skin, kLine);
        canvas.circle(0, 122, 14);
        canvas.sticker(look.skin, kLine);
        canvas.restore();
    }
    // The neck is longer than what shows: the head covers its top and the slip its lower end.
    canvas.roundedRect(kMid - 12, 140, 24, 34, 8);
    canvas.sticker(look.skin, kLine);
    // A plain cream slip, so the undressed doll is still dressed.
    canvas.moveTo(kMid - 36, 172);
    canvas.lineTo(kMid + 36, 172);
    canvas.curveTo(kMid + 46, 230, kMid + 52, 290, kMid + 56, 322);
    canvas.lineTo(kMid - 56, 322);
    canvas.curveTo(kMid - 52, 290, kMid - 46, 230, kMid - 36, 172);
    canvas.closePath();
    canvas.sticker(palette::kCream, kLine);
    for (const double side : {-1.0, 1.0}) {
        // Ears come before the head, which hides their inner part; they reach 62 from the middle
        // against the head's 54.
        canvas.circle(kMid + side * 50, kHeadY + 6, 12);
        canvas.sticker(look.skin, kLine);
    }
    canvas.circle(kMid, kHeadY, kHeadRadius);
    canvas.sticker(look.skin, kLine);
    // Set 12 below the head's centre, the face leaves the forehead free for the bangs of the hair
    // layer.
    canvas.face(kMid, kHeadY + 12, 92);
}

void drawSleeves(Canvas& canvas, const DollLook& look) {
    for (const double side : {-1.0, 1.0}) {
        canvas.ellipse(kMid + side * 44, 184, 22, 18);
        canvas.sticker(look.dress, kLine);
    }
}

void drawGown(Canvas& canvas, const DollLook& look) {
    canvas.moveTo(kMid - 38, 168);
    canvas.lineTo(kMid + 38, 168);
    canvas.lineTo(kMid + 30, 236);
    // From a waist of 30 to each side the skirt flares to 96 at the hem. The belt is painted
    // afterwards over the corner where bodice and skirt meet.
    canvas.curveTo(kMid + 70, 300, kMid + 92, 380, kMid + 96, 424);
    canvas.curveTo(kMid + 40, 440, kMid - 40, 440, kMid - 96, 424);
    canvas.curveTo(kMid - 92, 380, kMid - 70, 300, kMid - 30, 236);
    canvas.closePath();
    canvas.sticker(look.dress, kLine);
    canvas.roundedRect(kMid - 34, 226, 68, 16, 8);
    canvas.sticker(look.trim, 3);
    canvas.moveTo(kMid - 94, 414);
    canvas.curveTo(kMid - 40, 432, kMid + 40, 432, kMid + 94, 414);
    canvas.stroke(look.trim.base, 10);
    // The bow's centre at 234 is the middle of the belt, which spans 226 to 242.
    Clipart::bow(canvas, kMid, 234, 34, look.trim);
}

void drawKimono(Canvas& canvas, const DollLook& look) {
    canvas.moveTo(kMid - 40, 168);
    canvas.lineTo(kMid + 40, 168);
    canvas.curveTo(kMid + 50, 260, kMid + 56, 360, kMid + 62, 430);
    canvas.lineTo(kMid - 62, 430);
    canvas.curveTo(kMid - 56, 360, kMid - 50, 260, kMid - 40, 168);
    canvas.closePath();
    canvas.sticker(look.dress, kLine);
    // The crossed collar and the wide sash.
    canvas.moveTo(kMid - 22, 168);
    canvas.lineTo(kMid + 12, 226);
    // Both collar lines belong to one path and share the stroke below, so a moveTo here would lose
    // the first.
    canvas.jumpTo(kMid + 22, 168);
    canvas.lineTo(kMid - 4, 212);
    canvas.stroke(look.trim.base, 8);
    canvas.roundedRect(kMid - 50, 222, 100, 38, 8);
    canvas.sticker(look.trim, kLine);
    canvas.moveTo(kMid + 8, 430);
    canvas.curveTo(kMid + 4, 360, kMid, 300, kMid + 2, 260);
    canvas.stroke(look.dress.line, 3);
    // The wide sleeves come last to lie over the ends of the sash: it reaches 50 from the middle,
    // while their inner edges run from 40 to 48.
    for (const double side : {-1.0, 1.0}) {
        canvas.moveTo(kMid + side * 40, 172);
        canvas.lineTo(kMid + side * 86, 200);
        canvas.lineTo(kMid + side * 80, 282);
        canvas.lineTo(kMid + side * 48, 276);
        canvas.closePath();
        canvas.sticker(look.dress, kLine);
    }
}

void drawRuffles(Canvas& canvas, const DollLook& look) {
    canvas.moveTo(kMid - 38, 168);
    canvas.lineTo(kMid + 38, 168);
    canvas.curveTo(kMid + 44, 230, kMid + 44, 280, kMid + 40, 300);
    canvas.lineTo(kMid - 40, 300);
    canvas.curveTo(kMid - 44, 280, kMid - 44, 230, kMid - 38, 168);
    canvas.closePath();
    canvas.sticker(look.dress, kLine);
    // Three frilled tiers, widest at the hem.
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start 46 apart but are 52 tall, so each new one overlaps the tier above by 6 and
        // hides its scallops. Half widths are 52, 74 and 96.
        const double top = 290 + tier * 46, bottom = top + 52, half = 52 + tier * 22;
        canvas.moveTo(kMid - half + 14, top);
        canvas.lineTo(kMid + half - 14, top);
        canvas.lineTo(kMid + half, bottom - 8);
        const int scallops = 5 + tier;
        for (int i = 0; i < scallops; ++i) {
            // Scallops run right to left along the hem, the first starting where the right edge
            // ended: the top tier splits 104 into five of 20.8. The last ends at the left edge,
            // and closePath draws that side.
            const double x0 = kMid + half - (2 * half) * i / scallops;
            const double x1 = kMid + half - (2 * half) * (i + 1) / scallops;
            // With both handles 14 below the ends, each scallop sags three quarters of that, to
            // 2.5 below bottom.
            canvas.curveTo(x0, bottom + 6, x1, bottom + 6, x1, bottom - 8);
        }
        canvas.closePath();
        canvas.sticker(tier % 2 ? look.trim : look.dress, kLine);
    }
    canvas.roundedRect(kMid - 36, 226, 72, 14, 7);
    canvas.sticker(look.trim, 3);
}

void drawDots(Canvas& canvas, const DollLook& look) {
    for (int row = 0; row < 6; ++row) {
        for (int column = -3; column <= 3; ++column) {
            const double y = 262 + row * 28;
            // Odd rows shift by half a column, which staggers the dots.
            const double x = kMid + column * 22 + (row % 2) * 11;
            // The allowed distance from the middle grows down the skirt. At y 262 it is 39.9, so
            // the dots at 22 stay and those at 44 are dropped; at y 290 it is 52.5, which keeps 33
            // and drops 55.
            const double reach = 30 + (y - 240) * 0.45;
            if (std::fabs(x - kMid) > reach)
                continue;
            canvas.circle(x, y, 4.5);
            canvas.fill(look.trim.light.withAlpha(0.9));
        }
    }
}

void drawDress(Canvas& canvas, const DollLook& look) {
    switch (look.dressStyle) {
        case DressStyle::Gown:
            drawGown(canvas, look);
            break;
        case DressStyle::Kimono:
            drawKimono(canvas, look);
            break;
        case DressStyle::Ruffles:
            drawRuffles(canvas, look);
            break;
    }
    // Dots go over the finished dress but under the puffed sleeves, which stay plain. The kimono
    // has already drawn sleeves of its own, so it gets no second pair.
    if (look.dottedDress)
        drawDots(canvas, look);
    if (look.dressStyle != DressStyle::Kimono)
        drawSleeves(canvas, look);
}

// Bangs over the forehead: a cap of hair that leaves the face open.
void drawBangs(Canvas& canvas, const DollLook& look) {
    // Canvas offers full circles but no open arc, so this one goes straight to Cairo. It builds
    // the same path that the curveTo calls continue.
    cairo_t* cairo = canvas.cairo();
    cairo_new_path(cairo);
    // The arc runs from the left over the top of the head to the right, 6 outside the skull and
    // ending a little below its centre line at both sides.
    cairo_arc(cairo, kMid, kHeadY, kHeadRadius + 6, kPi * 0.98, kPi * 2.02);
    // The fringe goes back from right to left across the forehead. It stops about 2 short of the
    // arc's start, and closePath bridges that.
    canvas.curveTo(kMid + 50, kHeadY - 10, kMid + 30, kHeadY - 30, kMid + 8, kHeadY - 22);
    canvas.curveTo(kMid - 10, kHeadY - 34, kMid - 40, kHeadY - 22, kMid - 58, kHeadY + 4);
    canvas.closePath();
    canvas.sticker(look.hair, kLine);
}

void drawHair(Canvas& canvas, const DollLook& look) {
    switch (look.hairStyle) {
        case HairStyle::Long:
            for (const double side : {-1.0, 1.0}) {
                canvas.moveTo(kMid + side * 50, kHeadY - 20);
                canvas.curveTo(kMid + side * 76, kHeadY + 40, kMid + side * 80, kHeadY + 130,
                               kMid + side * 66, kHeadY + 170);
                canvas.curveTo(kMid + side * 54, kHeadY + 150, kMid + side * 50, kHeadY + 70,
                               kMid + side * 40, kHeadY + 20);
                canvas.closePath();
                canvas.sticker(look.hair, kLine);
            }
            break;
        case HairStyle::Bun:
            // The bun's lower part reaches into the cap of hair that drawBangs paints over it, so
            // the two look joined. The puffs overlap the cap in the same way.
            canvas.circle(kMid, kHeadY - 62, 28);
            canvas.sticker(look.hair, kLine);
            break;
        case HairStyle::Bob:
            for (const double side : {-1.0, 1.0}) {
                // These are left edges, not centres: with a width of 24 the panels cover -64 to
                // -40 and 40 to 64, a mirrored pair.
                canvas.roundedRect(kMid + (side < 0 ? -64 : 40), kHeadY - 20, 24, 86, 10);
                canvas.sticker(look.hair, kLine);
            }
            break;
        case HairStyle::Puffs:
            for (const double side : {-1.0, 1.0}) {
                canvas.circle(kMid + side * 62, kHeadY - 40, 30);
                canvas.sticker(look.hair, kLine);
            }
            break;
    }
    // The bangs follow the style's own shapes because they cover where those meet the head, and
    // the shine goes on top of both.
    drawBangs(canvas, look);
    canvas.shine(kMid - 22, kHeadY - 42, 16, 6, 0.45);
}

void drawHeadwear(Canvas& canvas, const DollLook& look) {
    switch (look.headwear) {
        case Headwear::Tiara:
            Clipart::crown(canvas, kMid, kHeadY - 62, 78);
            break;
        case Headwear::FlowerCrown:
            for (int i = -2; i <= 2; ++i)
                Clipart::flower(canvas, kMid + i * 24, kHeadY - 54 + std::abs(i) * 7, 30, look.headwearTone);
            break;
        case Headwear::HairFlower:
            Clipart::flower(canvas, kMid + 46, kHeadY - 40, 46, look.headwearTone);
            break;
    }
}

}  // namespace

// A new canvas for each call keeps the area round the layer clear, which lets the layers below
// show through when they are stacked.
engine::RgbaImage DollPainter::draw(const DollLook& look, DollLayer layer) {
    Canvas canvas(kWidth, kHeight);
    switch (layer) {
        case DollLayer::Body:
            drawBody(canvas, look);
            break;
        case DollLayer::Dress:
            drawDress(canvas, look);
            break;
        case DollLayer::Hair:
            drawHair(canvas, look);
            break;
        case DollLayer::Crown:
            drawHeadwear(canvas, look);
            break;
    }
    return canvas.toImage();
}

}  // namespace assetgen
