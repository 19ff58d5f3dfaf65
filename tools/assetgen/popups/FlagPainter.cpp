/*
 * Paints fifteen country flags with plain cairo shapes and lists them in a table of language code,
 * proportion and paint function. Each painter derives its shapes from the width and height it is
 * given, so one function serves different sizes. Later shapes cover earlier ones, so the order of
 * the calls matters. Painters that clip, move or turn the canvas do so between save and restore,
 * which gives the caller its transform back.
 */
#include "popups/FlagPainter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

void box(Canvas& canvas, double x, double y, double width, double height, const Rgba& colour) {
    cairo_rectangle(canvas.cairo(), x, y, width, height);
    canvas.fill(colour);
}

// Equal bands from top to bottom (or hoist to fly when `vertical`), each `weights` parts wide.
void bands(Canvas& canvas, double width, double height, bool vertical,
           std::initializer_list<std::pair<double, Rgba>> weighted) {
    double total = 0;
    for (const auto& [weight, colour] : weighted)
        total += weight;
    double at = 0;
    for (const auto& [weight, colour] : weighted) {
        // Weights are shares of their sum: 1, 1, 2, 1, 1 add up to 6, so the middle band gets 2/6
        // of the height.
        const double part = weight / total * (vertical ? width : height);
        // Each band runs half a unit into the next one's place and the next is painted over it, so
        // no background shows through a soft edge where they meet.
        if (vertical)
            box(canvas, at, 0, part + 0.5, height, colour);
        else
            box(canvas, 0, at, width, part + 0.5, colour);
        at += part;
    }
}

// A sharp five-pointed star, one tip at `rotation` radians clockwise from straight up.
void sharpStar(Canvas& canvas, double cx, double cy, double outer, double rotation, const Rgba& colour) {
    // In a regular five-pointed star the inner corners lie at this fraction of the tips' radius,
    // which keeps its edges in straight lines.
    const double inner = outer * 0.381966;
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Corners stand 36 degrees apart, even ones tips and odd ones notches. As y grows
        // downwards, sine for x and minus cosine for y put angle 0 straight up and turn clockwise.
        const double angle = rotation + i * kPi / 5;
        cairo_line_to(cr, cx + radius * std::sin(angle), cy - radius * std::cos(angle));
    }
    cairo_close_path(cr);
    canvas.fill(colour);
}

void line(Canvas& canvas, double x1, double y1, double x2, double y2, const Rgba& colour, double width) {
    cairo_set_line_cap(canvas.cairo(), CAIRO_LINE_CAP_BUTT);
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
    canvas.stroke(colour, width);
}

void unitedKingdom(Canvas& canvas, double w, double h) {
    const Rgba blue = Rgba::hex(0x012169), red = Rgba::hex(0xc8102e), white = Rgba::hex(0xffffff);
    const double u = h / 30;  // the flag is 60 × 30 units
    box(canvas, 0, 0, w, h, blue);
    line(canvas, 0, 0, w, h, white, 6 * u);
    line(canvas, w, 0, 0, h, white, 6 * u);
    // St Patrick's red saltire is counterchanged: in each quarter it runs one unit beside the diagonal,
    // on the side a turn against the clock would move it to (below it in the upper hoist).
    const double cx = w / 2, cy = h / 2, length = std::hypot(cx, cy);
    for (const auto& [cornerX, cornerY] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
        // The clip keeps each red arm inside its own quarter. It must be lifted before the next
        // turn, because a cairo clip can only shrink.
        canvas.save();
        cairo_rectangle(canvas.cairo(), std::min(cornerX, cx), std::min(cornerY, cy), cx, cy);
        cairo_clip(canvas.cairo());
        const double dx = (cornerX - cx) / length, dy = (cornerY - cy) / length;
        // (dx, dy) points from the centre to the corner with length 1; (ox, oy) is that turned a
        // quarter and scaled to one unit. For the upper hoist corner dx is about -0.89 and dy
        // -0.45, so the 2-unit red line shifts 0.45 units left and 0.89 down, with one edge on the
        // diagonal.
        const double ox = dy * u, oy = -dx * u;
        line(canvas, cx + ox - dx * u, cy + oy - dy * u, cornerX + ox + dx * 4 * u, cornerY + oy + dy * 4 * u,
             red, 2 * u);
        canvas.restore();
    }
    // The cross goes on last to cover the place where the diagonals meet. Ten units of white under
    // six of red leave a white edge two units wide on each side.
    box(canvas, cx - 5 * u, 0, 10 * u, h, white);
    box(canvas, 0, cy - 5 * u, w, 10 * u, white);
    box(canvas, cx - 3 * u, 0, 6 * u, h, red);
    box(canvas, 0, cy - 3 * u, w, 6 * u, red);
}

void france(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, true, {{1, Rgba::hex(0x0055a4)}, {1, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xef4135)}});
}

void germany(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, false,
          {{1, Rgba::hex(0x000000)}, {1, Rgba::hex(0xdd0000)}, {1, Rgba::hex(0xffce00)}});
}

void italy(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, true, {{1, Rgba::hex(0x009246)}, {1, Rgba::hex(0xffffff)}, {1, Rgba::hex(0xce2b37)}});
}

void portugal(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, true, {{2, Rgba::hex(0x046a38)}, {3, Rgba::hex(0xda291c)}});
    // The armillary sphere on the border, with the shield in front of it.
    const double cx = w * 0.4, cy = h / 2, r = h * 0.25;
    canvas.circle(cx, cy, r);
    canvas.stroke(Rgba::hex(0xffe900), h * 0.05);
    line(canvas, cx - r, cy, cx + r, cy, Rgba::hex(0xffe900), h * 0.03);
    canvas.roundedRect(cx - r * 0.55, cy - r * 0.65, r * 1.1, r * 1.25, r * 0.45);
    canvas.fill(Rgba::hex(0xffffff));
    canvas.roundedRect(cx - r * 0.38, cy - r * 0.48, r * 0.76, r * 0.9, r * 0.32);
    canvas.fill(Rgba::hex(0xda291c));
    canvas.roundedRect(cx - r * 0.2, cy - r * 0.28, r * 0.4, r * 0.5, r * 0.1);
    canvas.fill(Rgba::hex(0xffffff));
    // The five blue shields, as a cross of dots.
    for (const auto& [dx, dy] :
         {std::pair{0.0, -0.14}, {-0.1, -0.03}, {0.0, -0.03}, {0.1, -0.03}, {0.0, 0.08}}) {
        canvas.circle(cx + dx * r, cy + dy * r, r * 0.045);
        canvas.fill(Rgba::hex(0x003399));
    }
}

void spain(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, false,
          {{1, Rgba::hex(0xaa151b)}, {2, Rgba::hex(0xf1bf00)}, {1, Rgba::hex(0xaa151b)}});
    // The arms, a third of the way from the hoist: a crowned shield.
    const double cx = w * 0.33, cy = h * 0.54, s = h * 0.26;
    // With cy at 0.54 of the height and s at 0.26, the arms run from the crown's tip at about 0.29
    // to the shield's point at about 0.70, inside the yellow band from 0.25 to 0.75.
    const Rgba gold = Rgba::hex(0xc8a200);
    canvas.moveTo(cx - s * 0.5, cy - s * 0.45);
    canvas.lineTo(cx + s * 0.5, cy - s * 0.45);
    canvas.lineTo(cx + s * 0.5, cy + s * 0.15);
    canvas.curveTo(cx + s * 0.5, cy + s * 0.5, cx, cy + s * 0.6, cx, cy + s * 0.6);
    canvas.curveTo(cx, cy + s * 0.6, cx - s * 0.5, cy + s * 0.5, cx - s * 0.5, cy + s * 0.15);
    canvas.closePath();
    cairo_t* cr = canvas.cairo();
    // The outline is needed twice, for the fill and for the gold edge, so it is copied first and
    // put back afterwards. The copy belongs to this function, which must destroy it.
    cairo_path_t* shield = cairo_copy_path(cr);
    canvas.fill(Rgba::hex(0xaa151b));
    cairo_append_path(cr, shield);
    canvas.stroke(gold, s * 0.1);
    cairo_path_destroy(shield);
    canvas.moveTo(cx - s * 0.42, cy - s * 0.55);
    canvas.lineTo(cx - s * 0.42, cy - s * 0.85);
    canvas.lineTo(cx - s * 0.2, cy - s * 0.68);
    canvas.lineTo(cx, cy - s * 0.95);
    canvas.lineTo(cx + s * 0.2, cy - s * 0.68);
    canvas.lineTo(cx + s * 0.42, cy - s * 0.85);
    canvas.lineTo(cx + s * 0.42, cy - s * 0.55);
    canvas.closePath();
    canvas.fill(gold);
}

void netherlands(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, false,
          {{1, Rgba::hex(0xae1c28)}, {1, Rgba::hex(0xffffff)}, {1, Rgba::hex(0x21468b)}});
}

void russia(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, false,
          {{1, Rgba::hex(0xffffff)}, {1, Rgba::hex(0x0039a6)}, {1, Rgba::hex(0xd52b1e)}});
}

void turkey(Canvas& canvas, double w, double h) {
    const Rgba red = Rgba::hex(0xe30a17), white = Rgba::hex(0xffffff);
    box(canvas, 0, 0, w, h, red);
    // The crescent: a white disc with a red one cut out of it a little towards the fly.
    canvas.circle(h * 0.5, h / 2, h * 0.25);
    canvas.fill(white);
    // The red disc ends at 0.7625 of the height from the hoist, past the white one's edge at 0.75,
    // so the crescent opens towards the fly.
    canvas.circle(h * 0.5625, h / 2, h * 0.2);
    canvas.fill(red);
    // The star, one tip pointing at the hoist.
    sharpStar(canvas, h * 0.8958, h / 2, h * 0.125, -kPi / 2, white);
}

void japan(Canvas& canvas, double w, double h) {
    box(canvas, 0, 0, w, h, Rgba::hex(0xffffff));
    canvas.circle(w / 2, h / 2, h * 0.3);
    canvas.fill(Rgba::hex(0xbc002d));
}

// One trigram of Korea's flag: three bars across the diagonal, each whole or split in two.
void trigram(Canvas& canvas, double cx, double cy, double angle, double h,
             std::initializer_list<bool> whole) {
    const Rgba black = Rgba::hex(0x000000);
    const double bar = h / 24, gap = h / 48, length = h / 4;
    canvas.save();
    canvas.translate(cx, cy);
    canvas.rotate(angle);
    double y = -(3 * bar + 2 * gap) / 2;
    for (const bool solid : whole) {
        if (solid) {
            box(canvas, -length / 2, y, length, bar, black);
        } else {
            // Each half takes 11/24 of the length, which leaves 1/12 of h/4, or h/48, open: the
            // same as the gap between bars.
            box(canvas, -length / 2, y, length * 11 / 24, bar, black);
            box(canvas, length / 2 - length * 11 / 24, y, length * 11 / 24, bar, black);
        }
        y += bar + gap;
    }
    canvas.restore();
}

void korea(Canvas& canvas, double w, double h) {
    box(canvas, 0, 0, w, h, Rgba::hex(0xffffff));
    const double cx = w / 2, cy = h / 2, r = h / 4;
    const double tilt = std::atan2(h, w);
    const Rgba red = Rgba::hex(0xcd2e3a), blue = Rgba::hex(0x0047a0);
    canvas.save();
    canvas.translate(cx, cy);
    canvas.rotate(tilt);
    // Two half discs come first, red above and blue below. The half-size discs must follow: they
    // push red into the blue on the left and blue into the red on the right, bending the dividing
    // line into an S.
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, kPi, 2 * kPi);
    canvas.fill(red);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, kPi);
    canvas.fill(blue);
    canvas.circle(-r / 2, 0, r / 2);
    canvas.fill(red);
    canvas.circle(r / 2, 0, r / 2);
    canvas.fill(blue);
    canvas.restore();
    // Heaven top left, earth bottom right, water top right, fire bottom left; bars across the diagonal.
    const double reach = r + h / 4 * 0.5 + h / 12;
    // The reach adds the disc's radius, h/8 of clear space and half a trigram's thickness: h/4 +
    // h/8 + h/12 is 11/24 of the height from the centre.
    const double along = std::cos(tilt) * reach, across = std::sin(tilt) * reach;
    // The extra quarter turn lays the bars across the diagonal. All four patterns read the same
    // from either side, so it does not matter which bar lies nearest the disc.
    trigram(canvas, cx - along, cy - across, tilt + kPi / 2, h, {true, true, true});
    trigram(canvas, cx + along, cy + across, tilt + kPi / 2, h, {false, false, false});
    trigram(canvas, cx + along, cy - across, -tilt + kPi / 2, h, {false, true, false});
    trigram(canvas, cx - along, cy + across, -tilt + kPi / 2, h, {true, false, true});
}

void china(Canvas& canvas, double w, double h) {
    const Rgba yellow = Rgba::hex(0xffde00);
    box(canvas, 0, 0, w, h, Rgba::hex(0xee1c25));
    const double u = h / 20;  // the flag is 30 × 20 units
    sharpStar(canvas, 5 * u, 5 * u, 3 * u, 0, yellow);
    // The four small stars each point a tip at the big star's centre.
    for (const auto& [x, y] : {std::pair{10.0, 2.0}, {12.0, 4.0}, {12.0, 7.0}, {10.0, 9.0}})
        sharpStar(canvas, x * u, y * u, u, std::atan2(x - 5, 5 - y) + kPi, yellow);
    (void)w;
}

void vietnam(Canvas& canvas, double w, double h) {
    box(canvas, 0, 0, w, h, Rgba::hex(0xda251d));
    sharpStar(canvas, w / 2, h / 2, h * 0.3, 0, Rgba::hex(0xffff00));
}

void indonesia(Canvas& canvas, double w, double h) {
    bands(canvas, w, h, false, {{1, Rgba::hex(0xce1126)}, {1, Rgba::hex(0xffffff)}});
}

void thailand(Canvas& canvas, double w, double h) {
    const Rgba red = Rgba::hex(0xa51931), white = Rgba::hex(0xf4f5f8), blue = Rgba::hex(0x2d2a4a);
    bands(canvas, w, h, false, {{1, red}, {1, white}, {2, blue}, {1, white}, {1, red}});
}

}  // namespace

// The table is built on the first call and kept for the whole run, so the reference stays valid.
// Its codes match those of signTitles(), in the same order. The ratios are written as 1.0 / 2
// because 1 / 2 in integers would be 0.
const std::vector<FlagPainter::Flag>& FlagPainter::flags() {
    static const std::vector<Flag> list = {
        {"en", 1.0 / 2, unitedKingdom}, {"fr", 2.0 / 3, france},    {"de", 3.0 / 5, germany},
        {"it", 2.0 / 3, italy},         {"pt", 2.0 / 3, portugal},  {"es", 2.0 / 3, spain},
        {"nl", 2.0 / 3, netherlands},   {"ru", 2.0 / 3, russia},    {"tr", 2.0 / 3, turkey},
        {"jp", 2.0 / 3, japan},         {"ko", 2.0 / 3, korea},     {"cn", 2.0 / 3, china},
        {"vi", 2.0 / 3, vietnam},       {"id", 2.0 / 3, indonesia}, {"th", 2.0 / 3, thailand},
    };
    return list;
}

}  // namespace assetgen
