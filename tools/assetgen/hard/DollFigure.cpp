/*
 * Draws an undressed doll from fixed shapes on one canvas, with the look choosing colours, hair,
 * face and pose. Nothing is masked: later shapes simply cover earlier ones, so the order of calls
 * in drawBody() decides what lies in front. The hand positions and the shoulder point are shared
 * by the full arms and by drawHand(), so a hand painted again over a piece lands on the one
 * beneath. `side` is 1 or -1 throughout and mirrors a shape about the middle line.
 */
#include "hard/DollFigure.h"

#include <cmath>
#include <numbers>

#include "Palette.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMid = DollFigure::kMidX;
constexpr double kHeadY = DollFigure::kHeadY;
constexpr double kHeadR = DollFigure::kHeadRadius;
constexpr double kLine = DollFigure::kLine;
constexpr double kArmWidth = 24;
constexpr double kLegWidth = 30;

struct Point {
    double x;
    double y;
};

// The arm starts slightly inside and below the shoulder corner, at x 280 + 38 = 318 and y 212 on
// the right, where the torso painted later by drawSlip() covers its top.
Point shoulder(double side) {
    return {kMid + side * (DollFigure::kShoulderHalf - 2), DollFigure::kShoulderY + 6};
}

Point hand(Pose pose, double side) {
    return {DollFigure::handX(pose, side), DollFigure::handY(pose)};
}

void limb(Canvas& canvas, Point from, Point to, double width, const Tone& skin) {
    canvas.moveTo(from.x, from.y);
    canvas.lineTo(to.x, to.y);
    canvas.tube(skin, width, kLine / 2);
}

// A hair strand shape: a teardrop from `top` hanging to `bottom`, `width` at its widest.
void strand(Canvas& canvas, Point top, Point bottom, double width, double lean) {
    canvas.moveTo(top.x - width * 0.3, top.y);
    canvas.curveTo(top.x - width + lean, (top.y + bottom.y) / 2, bottom.x - width * 0.6, bottom.y - 20,
                   bottom.x, bottom.y);
    canvas.curveTo(bottom.x + width * 0.6, bottom.y - 20, top.x + width + lean, (top.y + bottom.y) / 2,
                   top.x + width * 0.3, top.y);
    canvas.closePath();
}

// The hair that frames the face from behind, down to `bottom`, `half` wide at the sides.
void backShape(Canvas& canvas, double bottom, double half) {
    cairo_t* cairo = canvas.cairo();
    // cairo_arc joins any current point to the arc's start with a straight line, so an old path
    // has to be cleared first. With y down, the angles from pi to 2 pi run from left to right over
    // the top of the head, and the last curve returns to the arc's start.
    cairo_new_path(cairo);
    cairo_arc(cairo, kMid, kHeadY, kHeadR + 10, kPi, 2 * kPi);
    canvas.curveTo(kMid + half + 4, kHeadY + 40, kMid + half, bottom - 30, kMid + half - 6, bottom);
    canvas.curveTo(kMid + half * 0.5, bottom + 10, kMid - half * 0.5, bottom + 10, kMid - half + 6, bottom);
    canvas.curveTo(kMid - half, bottom - 30, kMid - half - 4, kHeadY + 40, kMid - kHeadR - 10, kHeadY);
    canvas.closePath();
}

void braid(Canvas& canvas, double side, const Tone& hair) {
    const double x = kMid + side * 60;
    // Eight links step down 21 pixels at a time, from y 160 to 307, getting narrower and drifting
    // outwards by 1.5 each. The loose end continues at an offset of 12, the next step of that
    // drift.
    for (int link = 0; link < 8; ++link) {
        canvas.ellipse(x + side * link * 1.5, 160 + link * 21, 15 - link * 0.6, 14);
        canvas.sticker(hair, kLine);
    }
    canvas.moveTo(x + side * 12 - 8, 326);
    canvas.curveTo(x + side * 12 - 14, 350, x + side * 12 + 14, 350, x + side * 12 + 8, 326);
    canvas.closePath();
    canvas.sticker(hair, kLine);
    // The band spans y 318 to 328 and is painted last to hide the top edge of the loose end at
    // 326.
    canvas.roundedRect(x + side * 12 - 11, 318, 22, 10, 5);
    canvas.sticker(palette::kRose, 3);
}

void curlsCloud(Canvas& canvas, const Tone& hair) {
    for (int i = 0; i < 14; ++i) {
        // Fourteen curls need thirteen steps of 0.1 pi, from 0.85 pi to 2.15 pi, so the row passes
        // over the head and ends a little below its centre on both sides.
        const double angle = kPi * 0.85 + i * (kPi * 1.3 / 13);
        canvas.circle(kMid + std::cos(angle) * 70, kHeadY + 6 + std::sin(angle) * 66, 30);
        canvas.sticker(hair, kLine);
    }
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(kMid + side * 72, kHeadY + 78, 28);
        canvas.sticker(hair, kLine);
    }
    // A plain disc without an outline hides the inner lines of the curls, leaving their bumps
    // around the rim.
    canvas.circle(kMid, kHeadY + 10, 80);
    canvas.fill(hair.base);
}

}  // namespace

double DollFigure::handX(Pose pose, double side) {
    // In the open pose the hands are 104 pixels from the middle, at x 176 and 384; otherwise they
    // are 62 away, at x 218 and 342.
    return kMid + side * (pose == Pose::Open ? 104 : 62);
}

double DollFigure::handY(Pose pose) {
    return pose == Pose::Open ? 338 : 348;
}

void DollFigure::drawBackHair(Canvas& canvas, const DollFigureLook& look) {
    const Tone& hair = look.hair;
    switch (look.cut) {
        case HairCut::Long:
            backShape(canvas, 330, 78);
            canvas.sticker(hair, kLine);
            break;
        case HairCut::Ponytail:
            // The tail is painted before the back shape so that it passes behind it, and the tie
            // comes last so that it stays whole.
            strand(canvas, {kMid + 46, 70}, {kMid + 104, 318}, 40, 36);
            canvas.sticker(hair, kLine);
            backShape(canvas, 176, 66);
            canvas.sticker(hair, kLine);
            canvas.circle(kMid + 52, 72, 12);
            canvas.sticker(palette::kRose, 3);
            break;
        case HairCut::Bun:
            backShape(canvas, 176, 64);
            canvas.sticker(hair, kLine);
            // The bun reaches from y 30 to 94, but the head and front hair painted later cover its
            // lower part; the front hair's top edge is at 128 - 62 = 66.
            canvas.circle(kMid, 62, 32);
            canvas.sticker(hair, kLine);
            break;
        case HairCut::Bob:
            backShape(canvas, 200, 72);
            canvas.sticker(hair, kLine);
            break;
        case HairCut::Puffs:
            for (const double side : {-1.0, 1.0}) {
                canvas.circle(kMid + side * 62, 82, 34);
                canvas.sticker(hair, kLine);
            }
            backShape(canvas, 170, 64);
            canvas.sticker(hair, kLine);
            break;
        case HairCut::Braids:
            backShape(canvas, 180, 66);
            canvas.sticker(hair, kLine);
            for (const double side : {-1.0, 1.0})
                braid(canvas, side, hair);
            break;
        case HairCut::Pigtails:
            // Both tails and their ties come before the back shape, which then overlaps their
            // inner edges.
            for (const double side : {-1.0, 1.0}) {
                strand(canvas, {kMid + side * 62, 104}, {kMid + side * 112, 262}, 30, side * 26);
                canvas.sticker(hair, kLine);
                canvas.circle(kMid + side * 64, 108, 10);
                canvas.sticker(palette::kLemon, 3);
            }
            backShape(canvas, 176, 66);
            canvas.sticker(hair, kLine);
            break;
        case HairCut::Curls:
            curlsCloud(canvas, hair);
            break;
    }
}

void DollFigure::drawFrontHair(Canvas& canvas, const DollFigureLook& look) {
    cairo_t* cairo = canvas.cairo();
    cairo_new_path(cairo);
    // The arc runs from the left over the top and ends just below the head's centre line on the
    // right. Each fringe then continues from right to left and has to finish near kHeadY + 6 on
    // the left, close to the arc's start, or closePath() would draw a visible slanting edge.
    cairo_arc(cairo, kMid, kHeadY, kHeadR + 6, kPi * 0.97, kPi * 2.03);
    switch (look.fringe) {
        case Fringe::Swept:
            canvas.curveTo(kMid + 52, kHeadY - 12, kMid + 34, kHeadY - 34, kMid + 8, kHeadY - 26);
            canvas.curveTo(kMid - 14, kHeadY - 36, kMid - 44, kHeadY - 22, kMid - 60, kHeadY + 6);
            break;
        case Fringe::Straight:
            // Five scallops of 23.2 cover the 116 pixels from kMid + 58 to kMid - 58. The last one
            // ends 30 lower than the others, at kHeadY + 4, to meet the arc's start.
            for (int i = 0; i < 5; ++i) {
                const double x0 = kMid + 58 - i * 23.2, x1 = x0 - 23.2;
                canvas.curveTo(x0 - 2, kHeadY - 16, x1 + 2, kHeadY - 16, x1, kHeadY - 26 + (i == 4 ? 30 : 0));
            }
            break;
        case Fringe::Parted:
            canvas.curveTo(kMid + 48, kHeadY - 30, kMid + 20, kHeadY - 46, kMid, kHeadY - 54);
            canvas.curveTo(kMid - 20, kHeadY - 46, kMid - 48, kHeadY - 30, kMid - 60, kHeadY + 6);
            break;
    }
    canvas.closePath();
    canvas.sticker(look.hair, kLine);
    canvas.shine(kMid - 24, kHeadY - 44, 16, 6, 0.45);
}

void DollFigure::drawLimbs(Canvas& canvas, const DollFigureLook& look) {
    for (const double side : {-1.0, 1.0}) {
        // The leg starts at y 316, above the slip's hem, so the slip painted later hides its top.
        // Arms follow in a second loop so that they lie over both legs.
        limb(canvas, {kMid + side * 17, kHipY - 10}, {kMid + side * 19, kAnkleY}, kLegWidth, look.skin);
        canvas.ellipse(kMid + side * kFootOffset, kFootY, 17, 10);
        canvas.sticker(look.skin, kLine);
    }
    for (const double side : {-1.0, 1.0}) {
        limb(canvas, shoulder(side), hand(look.pose, side), kArmWidth, look.skin);
        canvas.circle(handX(look.pose, side), handY(look.pose), kHandRadius);
        canvas.sticker(look.skin, kLine);
    }
}

void DollFigure::drawSlip(Canvas& canvas, const DollFigureLook& look) {
    // Sloping shoulders, so the arms seem to grow out of them.
    canvas.moveTo(kMid - 14, kShoulderY - 12);
    canvas.curveTo(kMid - 32, kShoulderY - 8, kMid - 46, kShoulderY - 2, kMid - 46, kShoulderY + 16);
    canvas.lineTo(kMid - 38, kShoulderY + 44);
    canvas.lineTo(kMid + 38, kShoulderY + 44);
    canvas.lineTo(kMid + 46, kShoulderY + 16);
    canvas.curveTo(kMid + 46, kShoulderY - 2, kMid + 32, kShoulderY - 8, kMid + 14, kShoulderY - 12);
    canvas.closePath();
    canvas.sticker(look.skin, kLine);
    // The neck's top, at y 170, disappears under the head, whose lower edge is at 128 + 56 = 184.
    // Its bottom edge at 214 meets the neckline of the slip painted next.
    canvas.roundedRect(kMid - 12, 170, 24, 44, 8);
    canvas.sticker(look.skin, kLine);
    // The outline runs along the neckline, down the right side, along the hem and up the left.
    // Each point has its mirror about kMid, so a change on one side needs the same change on the
    // other. The hem rises to 332 in the middle, between the legs.
    canvas.moveTo(kMid - 34, 214);
    canvas.curveTo(kMid - 12, 222, kMid + 12, 222, kMid + 34, 214);
    canvas.curveTo(kMid + 36, 250, kMid + 30, 270, kMid + 32, kWaistY);
    canvas.curveTo(kMid + 42, 300, kMid + 44, 322, kMid + 42, 342);
    canvas.curveTo(kMid + 26, 346, kMid + 10, 342, kMid, 332);
    canvas.curveTo(kMid - 10, 342, kMid - 26, 346, kMid - 42, 342);
    canvas.curveTo(kMid - 44, 322, kMid - 42, 300, kMid - 32, kWaistY);
    canvas.curveTo(kMid - 30, 270, kMid - 36, 250, kMid - 34, 214);
    canvas.closePath();
    canvas.sticker(look.slip, kLine);
    canvas.moveTo(kMid - 32, kWaistY);
    canvas.curveTo(kMid - 10, kWaistY + 6, kMid + 10, kWaistY + 6, kMid + 32, kWaistY);
    canvas.stroke(look.slip.line.withAlpha(0.6), 2.5);
}

void DollFigure::drawEyes(Canvas& canvas, const DollFigureLook& look) {
    const double eyeY = kHeadY + 12;
    for (const double side : {-1.0, 1.0}) {
        const double x = kMid + side * 21;
        canvas.moveTo(x - 8, eyeY - 18);
        canvas.curveTo(x - 3, eyeY - 22, x + 3, eyeY - 22, x + 8, eyeY - 18);
        canvas.stroke(look.hair.line, 3);
        // Happy eyes are a single upward arc, so the layers of an open eye below are skipped; the
        // brow is already drawn.
        if (look.eyes == EyeStyle::Happy) {
            canvas.moveTo(x - 9, eyeY + 2);
            canvas.curveTo(x - 5, eyeY - 8, x + 5, eyeY - 8, x + 9, eyeY + 2);
            canvas.stroke(palette::kInk, 4);
            continue;
        }
        const double big = look.eyes == EyeStyle::Sparkly ? 1.2 : 1.0;
        canvas.ellipse(x, eyeY, 8 * big, 10.5 * big);
        canvas.fill(palette::kInk);
        canvas.ellipse(x, eyeY + 2 * big, 5.5 * big, 7 * big);
        canvas.fill(look.eyeColour);
        canvas.circle(x, eyeY + 2 * big, 3 * big);
        canvas.fill(palette::kInk);
        // The highlight is shifted to the right in both eyes, not mirrored by `side`, so the light
        // seems to come from one direction.
        canvas.circle(x + 2.5, eyeY - 4 * big, 3 * big);
        canvas.fill(palette::kWhite);
        if (look.eyes == EyeStyle::Sparkly) {
            canvas.circle(x - 3, eyeY + 5, 1.6);
            canvas.fill(palette::kWhite);
        }
        if (look.eyes == EyeStyle::Lashes) {
            for (int lash = 0; lash < 2; ++lash) {
                // Multiplying by `side` makes the lashes point away from the nose on each eye.
                canvas.moveTo(x + side * (5 + lash * 3), eyeY - 9 + lash * 3);
                canvas.lineTo(x + side * (10 + lash * 3), eyeY - 13 + lash * 3);
                canvas.stroke(palette::kInk, 2.5);
            }
        }
    }
}

void DollFigure::drawFace(Canvas& canvas, const DollFigureLook& look) {
    drawEyes(canvas, look);
    for (const double side : {-1.0, 1.0}) {
        canvas.ellipse(kMid + side * 34, kHeadY + 28, 9, 6);
        canvas.fill(palette::kBlush);
        if (look.freckles) {
            for (int dot = 0; dot < 3; ++dot) {
                // The freckles sit 28, 33 and 38 pixels from the middle, with the second 4 lower,
                // and are painted over the blush.
                canvas.circle(kMid + side * (28 + dot * 5), kHeadY + 24 + (dot % 2) * 4, 1.6);
                canvas.fill(look.skin.line.withAlpha(0.7));
            }
        }
    }
    const double mouthY = kHeadY + 30;
    switch (look.mouth) {
        case Mouth::Smile:
            canvas.moveTo(kMid - 10, mouthY);
            canvas.curveTo(kMid - 5, mouthY + 7, kMid + 5, mouthY + 7, kMid + 10, mouthY);
            canvas.stroke(palette::kInk, 3.5);
            break;
        case Mouth::Open:
            canvas.moveTo(kMid - 9, mouthY - 1);
            canvas.lineTo(kMid + 9, mouthY - 1);
            canvas.curveTo(kMid + 8, mouthY + 12, kMid - 8, mouthY + 12, kMid - 9, mouthY - 1);
            canvas.closePath();
            canvas.fill(palette::kInk);
            canvas.ellipse(kMid, mouthY + 6, 5, 3);
            canvas.fill(Rgba::hex(0xff8fa8));
            break;
        case Mouth::Grin:
            canvas.moveTo(kMid - 15, mouthY - 3);
            canvas.curveTo(kMid - 8, mouthY + 9, kMid + 8, mouthY + 9, kMid + 15, mouthY - 3);
            canvas.stroke(palette::kInk, 3.5);
            break;
    }
}

// Paints from back to front: the hair behind, limbs, torso and slip, ears, head, face and fringe.
// Moving a call changes what covers what. The ears are centred 55 pixels out, just inside the
// head's radius of 56, so the head hides their inner halves and has to come after them.
void DollFigure::drawBody(Canvas& canvas, const DollFigureLook& look) {
    drawBackHair(canvas, look);
    drawLimbs(canvas, look);
    drawSlip(canvas, look);
    for (const double side : {-1.0, 1.0}) {
        canvas.circle(kMid + side * 55, kHeadY + 12, 11);
        canvas.sticker(look.skin, kLine);
    }
    canvas.circle(kMid, kHeadY, kHeadR);
    canvas.sticker(look.skin, kLine);
    drawFace(canvas, look);
    drawFrontHair(canvas, look);
}

void DollFigure::drawHands(Canvas& canvas, const DollFigureLook& look) {
    for (const double side : {-1.0, 1.0})
        drawHand(canvas, look, side);
}

void DollFigure::drawHand(Canvas& canvas, const DollFigureLook& look, double side) {
    const Point from = shoulder(side), to = hand(look.pose, side);
    // Redraws just the last 28 percent of the arm, with the same width and end as in drawLimbs().
    // In the open pose the right wrist starts at about (365.5, 302.7) on the line from (318, 212)
    // to (384, 338).
    limb(canvas, {from.x + (to.x - from.x) * 0.72, from.y + (to.y - from.y) * 0.72}, to, kArmWidth,
         look.skin);
    canvas.circle(to.x, to.y, kHandRadius);
    canvas.sticker(look.skin, kLine);
}

}  // namespace assetgen
