/*
 * Paints a round button and puts one white glyph on it. The button part works in fractions of the
 * canvas width, then moves the origin to the centre and scales, so the glyph functions can use
 * fixed coordinates at any button size. Each glyph is drawn twice into a temporary cairo group,
 * first lowered and faint, then in place at full strength.
 */
#include "IconPainter.h"

#include <cmath>
#include <numbers>

#include "Palette.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
const Rgba kGlyphShadow = Rgba::hex(0x000000, 0.12);

}  // namespace

void IconPainter::button(Canvas& canvas, const Tone& tone, Glyph glyph) {
    const double size = canvas.width();
    const double centre = size / 2;
    // Drawn first and slightly low, this disc reaches 0.98 of the size while the face circle ends
    // at 0.94, so it shows only along the bottom.
    canvas.circle(centre, centre + size * 0.03, size * 0.45);
    canvas.fill(tone.line.withAlpha(0.45));
    canvas.circle(centre, centre, size * 0.44);
    canvas.sticker(tone, size * 0.04);
    canvas.circle(centre, centre, size * 0.36);
    canvas.stroke(palette::kWhite.withAlpha(0.5), size * 0.025);
    canvas.shine(centre - size * 0.15, centre - size * 0.22, size * 0.14, size * 0.07, 0.7);
    canvas.save();
    canvas.translate(centre, centre);
    // The 100-unit glyph box covers 0.55 of the button: on a 200-pixel canvas one unit is 1.1
    // pixels and the box is 110.
    canvas.scale(size * 0.0055, size * 0.0055);
    // Glyphs get a faint drop shadow so white reads on the pale top of the gradient.
    for (const bool shadow : {true, false}) {
        canvas.save();
        if (shadow)
            canvas.translate(0, 3);
        // The group collects the whole glyph before any alpha is applied. Painted straight onto
        // the button, overlapping strokes would show through each other in the faint pass, and the
        // door cut out of the house would also cut through the button.
        cairo_push_group(canvas.cairo());
        switch (glyph) {
            case Glyph::Gear:
                gear(canvas);
                break;
            case Glyph::MusicNote:
                musicNote(canvas);
                break;
            case Glyph::Globe:
                globe(canvas);
                break;
            case Glyph::Info:
                info(canvas);
                break;
            case Glyph::Share:
                share(canvas);
                break;
            case Glyph::Home:
                home(canvas);
                break;
            case Glyph::Next:
                next(canvas);
                break;
            case Glyph::Replay:
                replay(canvas);
                break;
            case Glyph::Speaker:
                speaker(canvas);
                break;
        }
        cairo_pop_group_to_source(canvas.cairo());
        cairo_paint_with_alpha(canvas.cairo(), shadow ? kGlyphShadow.a : 1.0);
        canvas.restore();
    }
    canvas.restore();
}

void IconPainter::gear(Canvas& canvas) {
    cairo_t* cairo = canvas.cairo();
    cairo_new_path(cairo);
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 2; ++i) {
        const double angle = i * kPi / kTeeth;
        const double radius = i % 2 ? 30 : 40;
        // Sixteen arcs of 22.5 degrees alternate between radius 40 (tooth) and 30 (gap). Each
        // starts at the angle where the last one ended, and cairo_arc joins them with a straight
        // line, which forms the sides of the teeth.
        cairo_arc(cairo, 0, 0, radius, angle - kPi / (kTeeth * 2), angle + kPi / (kTeeth * 2));
    }
    cairo_close_path(cairo);
    // Starting a new sub-path avoids a line from the rim to the hole. The even-odd rule then
    // leaves the inner circle empty, and the winding rule is put back for later fills.
    cairo_new_sub_path(cairo);
    cairo_arc_negative(cairo, 0, 0, 13, 2 * kPi, 0);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.fill(palette::kWhite);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
}

void IconPainter::musicNote(Canvas& canvas) {
    canvas.moveTo(-18, 24);
    canvas.lineTo(-18, -28);
    canvas.lineTo(26, -38);
    canvas.lineTo(26, 14);
    canvas.stroke(palette::kWhite, 8);
    // This second beam lies 10 units below the first; at widths 12 and 8 the two merge into one
    // thick bar.
    canvas.moveTo(-18, -18);
    canvas.lineTo(26, -28);
    canvas.stroke(palette::kWhite, 12);
    canvas.ellipse(-28, 26, 13, 10);
    canvas.fill(palette::kWhite);
    canvas.ellipse(16, 16, 13, 10);
    canvas.fill(palette::kWhite);
}

void IconPainter::globe(Canvas& canvas) {
    canvas.circle(0, 0, 36);
    canvas.stroke(palette::kWhite, 8);
    canvas.ellipse(0, 0, 15, 36);
    canvas.stroke(palette::kWhite, 6);
    canvas.moveTo(-36, 0);
    canvas.lineTo(36, 0);
    canvas.stroke(palette::kWhite, 6);
    // The ends of these curves are about 35 units from the centre, inside the ring's stroke of 32
    // to 40, so no gap shows.
    canvas.moveTo(-30, -18);
    canvas.curveTo(-10, -12, 10, -12, 30, -18);
    canvas.jumpTo(-30, 18);
    canvas.curveTo(-10, 12, 10, 12, 30, 18);
    canvas.stroke(palette::kWhite, 5);
}

void IconPainter::info(Canvas& canvas) {
    canvas.circle(0, -28, 9);
    canvas.fill(palette::kWhite);
    canvas.roundedRect(-8, -12, 16, 46, 6);
    canvas.fill(palette::kWhite);
    canvas.roundedRect(-16, -12, 16, 10, 4);
    canvas.fill(palette::kWhite);
    canvas.roundedRect(-16, 28, 32, 10, 4);
    canvas.fill(palette::kWhite);
}

void IconPainter::share(Canvas& canvas) {
    const double points[3][2] = {{24, -26}, {-24, 0}, {24, 26}};
    canvas.moveTo(points[0][0], points[0][1]);
    canvas.lineTo(points[1][0], points[1][1]);
    canvas.lineTo(points[2][0], points[2][1]);
    canvas.stroke(palette::kWhite, 8);
    // The discs come after the lines and, at radius 13 against a stroke of 8, cover their ends and
    // the bend.
    for (const auto& point : points) {
        canvas.circle(point[0], point[1], 13);
        canvas.fill(palette::kWhite);
    }
}

void IconPainter::home(Canvas& canvas) {
    canvas.moveTo(0, -40);
    canvas.lineTo(40, -4);
    canvas.lineTo(28, -4);
    canvas.lineTo(28, 34);
    canvas.lineTo(-28, 34);
    canvas.lineTo(-28, -4);
    canvas.lineTo(-40, -4);
    canvas.closePath();
    canvas.fill(palette::kWhite);
    canvas.roundedRect(-9, 10, 18, 24, 5);
    // CLEAR erases the door from the glyph, so the fill colour has no effect here. The operator
    // must go back to OVER, or later drawing in this group would erase as well.
    cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_CLEAR);
    canvas.fill(palette::kWhite);
    cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_OVER);
}

void IconPainter::next(Canvas& canvas) {
    // A rounded "play" triangle pointing right.
    canvas.moveTo(-18, -34);
    // The corners are curves in the outline itself. The shape mirrors across y = 0, so a change
    // above needs its twin below.
    canvas.curveTo(-24, -38, -28, -34, -28, -28);
    canvas.lineTo(-28, 28);
    canvas.curveTo(-28, 34, -24, 38, -18, 34);
    canvas.lineTo(34, 6);
    canvas.curveTo(40, 2, 40, -2, 34, -6);
    canvas.closePath();
    canvas.fill(palette::kWhite);
}

void IconPainter::replay(Canvas& canvas) {
    // Almost a full turn clockwise, open at the top, with the arrow head closing the gap.
    constexpr double kRadius = 28, kGap = 0.5;
    const double start = -kPi / 2 + kGap, end = 3 * kPi / 2 - kGap;
    cairo_t* cairo = canvas.cairo();
    cairo_new_path(cairo);
    cairo_arc(cairo, 0, 2, kRadius, start, end);
    canvas.stroke(palette::kWhite, 12);
    // The arc's end point, about (-13.4, -22.6). (tx, ty) is the clockwise direction of travel
    // there, and (nx, ny) points outward from the arc's centre.
    const double x = kRadius * std::cos(end), y = 2 + kRadius * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);
    const double nx = std::cos(end), ny = std::sin(end);
    // The tip lies 22 units ahead of the arc's end, and the base is 34 wide across the stroke. The
    // base sits 2 units back so that head and arc overlap without a seam.
    canvas.moveTo(x + tx * 22, y + ty * 22);
    canvas.lineTo(x + nx * 17 - tx * 2, y + ny * 17 - ty * 2);
    canvas.lineTo(x - nx * 17 - tx * 2, y - ny * 17 - ty * 2);
    canvas.closePath();
    canvas.fill(palette::kWhite);
}

void IconPainter::speaker(Canvas& canvas) {
    // A loudspeaker facing right with two sound waves.
    canvas.moveTo(-38, -12);
    canvas.lineTo(-22, -12);
    canvas.lineTo(0, -32);
    canvas.lineTo(0, 32);
    canvas.lineTo(-22, 12);
    canvas.lineTo(-38, 12);
    canvas.closePath();
    canvas.fill(palette::kWhite);
    cairo_t* cairo = canvas.cairo();
    for (const double radius : {16.0, 30.0}) {
        // Clearing the path keeps cairo_arc from drawing a line to the wave from an earlier point.
        // With strokes 7 wide, radii 16 and 30 leave a gap of 7 between the waves.
        cairo_new_path(cairo);
        cairo_arc(cairo, 4, 0, radius, -kPi / 4, kPi / 4);
        canvas.stroke(palette::kWhite, 7);
    }
}

}  // namespace assetgen
