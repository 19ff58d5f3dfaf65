/*
 * Draws vector shapes through one Cairo context and hands the result back as pixels or as SVG
 * text. Shape methods build the context's current path, and paint methods such as fill, sticker
 * and stroke use it up, so a shape call has to come before each of them. Cairo keeps colours
 * multiplied by alpha in native-endian 32-bit words, while engine::RgbaImage holds straight-alpha
 * RGBA bytes; picture converts on the way in and toImage on the way out. drawSvg runs the same
 * drawing calls against an SVG surface instead of a pixel one.
 */
#include "Canvas.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>

#include "Palette.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Turns a premultiplied channel back to straight, rounding to nearest: 64 at alpha 128 gives
// (16320 + 64) / 128 = 128. Alpha must not be 0; the cap at 255 covers a channel larger than its
// alpha.
uint8_t unpremultiply(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// Fully clear pixels next to drawn ones take their neighbours' colour, so a scaled picture does not
// grow a dark fringe where the filter blends into "transparent black".
void bleedEdgeColours(engine::RgbaImage& image) {
    const std::vector<uint8_t> source = image.pixels;
    const int w = image.width, h = image.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
            if (source[at + 3] != 0)
                continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    const std::size_t near = (static_cast<std::size_t>(ny) * w + nx) * 4;
                    if (source[near + 3] == 0)
                        continue;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += source[near + c];
                    ++count;
                }
            }
            // Alpha stays 0, so a filled pixel never counts as drawn for its neighbours and colour
            // spreads by just one pixel. With no drawn neighbour count is 0, and the loop ends
            // before it can divide.
            for (int c = 0; count && c < 3; ++c)
                image.pixels[at + c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
}

// Cairo names a document's outer group after a count of every surface the process has made, which
// would make the same drawing differ from run to run; nothing refers to that name, so it gets a fixed one.
std::string withSteadyGroupName(const std::string& text) {
    constexpr std::string_view kCounted = "id=\"surface";
    const std::size_t at = text.find(kCounted);
    if (at == std::string::npos)
        return text;
    // What stands between the prefix and the closing quote is swapped for 1, so surface27 becomes
    // surface1. Text lacking the prefix or the quote comes back unchanged.
    const std::size_t digits = at + kCounted.size();
    const std::size_t end = text.find('"', digits);
    return end == std::string::npos ? text : text.substr(0, digits) + "1" + text.substr(end);
}

}  // namespace

// The size is clamped here for the surface and again in the other constructor for width_ and
// height_, so both agree and toImage walks just the rows that exist.
Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height)), width,
             height) {}

// cairo_ is built from surface_, which works because the class declares surface_ first. The round
// joins and caps set here carry over to later strokes and give tube its rounded ends.
Canvas::Canvas(cairo_surface_t* surface, int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(surface),
      cairo_(cairo_create(surface_)) {
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
}

// Releases the context, then the canvas's own reference to the surface. drawSvg takes an extra
// reference beforehand because of this.
Canvas::~Canvas() {
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

void Canvas::roundedRect(double x, double y, double width, double height, double radius) {
    // A radius over half the shorter side would make the corner arcs overlap: a 22 by 120 bar
    // asked for radius 30 gets 11, which makes its ends half circles.
    const double r = std::min({radius, width / 2, height / 2});
    cairo_new_path(cairo_);
    // With y pointing down, growing angles run clockwise on screen. cairo_arc links each arc to
    // the previous point with a straight line, so the four sides need no calls of their own.
    cairo_arc(cairo_, x + width - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cairo_, x + width - r, y + height - r, r, 0, kPi / 2);
    cairo_arc(cairo_, x + r, y + height - r, r, kPi / 2, kPi);
    cairo_arc(cairo_, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cairo_);
}

void Canvas::circle(double cx, double cy, double radius) {
    cairo_new_path(cairo_);
    cairo_arc(cairo_, cx, cy, radius, 0, 2 * kPi);
    cairo_close_path(cairo_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cairo_);
    // A unit circle is stretched into the ellipse. The transform is put back before anything is
    // painted, because a stroke under it would come out thicker along the longer axis. Both radii
    // must be non-zero, as Cairo rejects a scale it cannot invert.
    cairo_save(cairo_);
    cairo_translate(cairo_, cx, cy);
    cairo_scale(cairo_, rx, ry);
    cairo_arc(cairo_, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cairo_);
    cairo_close_path(cairo_);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_path(cairo_);
    const int corners = points * 2;
    // Each corner is cut by a short curve through it, which keeps the tips friendly rather than sharp.
    auto corner = [&](int i, double radius) {
        // Corners alternate between outer and inner radius, half a tip apart: 36 degrees for five
        // points. Taking off a quarter turn puts corner 0 straight up.
        const double angle = rotation - kPi / 2 + i * kPi / points;
        return std::pair{cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
    };
    const double round = 0.18;
    for (int i = 0; i < corners; ++i) {
        const auto [x, y] = corner(i, i % 2 ? inner : outer);
        // Adding corners before taking 1 keeps the index from going negative at i = 0. The corner
        // count is even, so the wrapped neighbour still gets the other radius.
        const auto [px, py] = corner((i + corners - 1) % corners, (i + corners - 1) % 2 ? inner : outer);
        const auto [nx, ny] = corner((i + 1) % corners, (i + 1) % 2 ? inner : outer);
        const double ax = x + (px - x) * round, ay = y + (py - y) * round;
        const double bx = x + (nx - x) * round, by = y + (ny - y) * round;
        if (i == 0)
            cairo_move_to(cairo_, ax, ay);
        else
            cairo_line_to(cairo_, ax, ay);
        // The curve starts and ends 18 % along the two edges, and both control points sit on the
        // corner. Its midpoint is therefore three quarters corner and one eighth of each end,
        // close to the tip but short of it.
        cairo_curve_to(cairo_, x, y, x, y, bx, by);
    }
    cairo_close_path(cairo_);
}

void Canvas::heart(double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_path(cairo_);
    cairo_move_to(cairo_, cx, cy + s * 0.95);
    // From the bottom tip up the left side, over the lobe to the notch, then the mirror image back
    // down. The handles at the widest point are vertical, so the join is smooth and the width is
    // exactly size.
    cairo_curve_to(cairo_, cx - s * 0.35, cy + s * 0.62, cx - s * 1.0, cy + s * 0.2, cx - s * 1.0,
                   cy - s * 0.3);
    cairo_curve_to(cairo_, cx - s * 1.0, cy - s * 0.82, cx - s * 0.45, cy - s * 1.0, cx, cy - s * 0.55);
    cairo_curve_to(cairo_, cx + s * 0.45, cy - s * 1.0, cx + s * 1.0, cy - s * 0.82, cx + s * 1.0,
                   cy - s * 0.3);
    cairo_curve_to(cairo_, cx + s * 1.0, cy + s * 0.2, cx + s * 0.35, cy + s * 0.62, cx, cy + s * 0.95);
    cairo_close_path(cairo_);
}

void Canvas::twinkle(double cx, double cy, double size) {
    const double s = size / 2;
    const double waist = s * 0.16;
    cairo_new_path(cairo_);
    cairo_move_to(cairo_, cx, cy - s);
    // Doubling the control point near the centre pulls each side inward; a larger waist would give
    // a fatter twinkle.
    cairo_curve_to(cairo_, cx + waist, cy - waist, cx + waist, cy - waist, cx + s, cy);
    cairo_curve_to(cairo_, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + s);
    cairo_curve_to(cairo_, cx - waist, cy + waist, cx - waist, cy + waist, cx - s, cy);
    cairo_curve_to(cairo_, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - s);
    cairo_close_path(cairo_);
}

void Canvas::fill(const Rgba& colour) {
    setColour(colour);
    cairo_fill(cairo_);
}

void Canvas::sticker(const Tone& tone, double outlineWidth) {
    double x0, y0, x1, y1;
    // The extents must be read while the path still exists. They are in user space, as the
    // gradient is, so the shading turns and scales with the shape.
    cairo_fill_extents(cairo_, &x0, &y0, &x1, &y1);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, tone.light.r, tone.light.g, tone.light.b, tone.light.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, tone.base.r, tone.base.g, tone.base.b, tone.base.a);
    cairo_set_source(cairo_, gradient);
    // The path is kept for the outline, which goes on last and straddles the edge, half of it over
    // the fill.
    cairo_fill_preserve(cairo_);
    // The context holds its own reference to the pattern, so this one can go before later
    // painting.
    cairo_pattern_destroy(gradient);
    if (outlineWidth > 0) {
        setColour(tone.line);
        cairo_set_line_width(cairo_, outlineWidth);
        cairo_stroke(cairo_);
    } else {
        // Without an outline nothing has used up the path yet, so it is dropped here to keep the
        // paint calls alike.
        cairo_new_path(cairo_);
    }
}

void Canvas::stroke(const Rgba& colour, double width) {
    setColour(colour);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void Canvas::tube(const Tone& tone, double width, double outline) {
    setColour(tone.line);
    // The wide stroke goes down first and the narrow one covers its middle: width 10 with outline
    // 3 paints 16, then 10, leaving 3 on each side.
    cairo_set_line_width(cairo_, width + 2 * outline);
    cairo_stroke_preserve(cairo_);
    setColour(tone.base);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void Canvas::clear(const Rgba& colour) {
    cairo_save(cairo_);
    // The source operator replaces pixels instead of blending, so even a see-through colour wipes
    // what was there. The restore brings back the earlier operator and colour; the current path is
    // not touched.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_SOURCE);
    setColour(colour);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
}

void Canvas::glow(double cx, double cy, double radius, const Rgba& colour) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, colour.r, colour.g, colour.b, colour.a);
    // The middle stop makes the glow fall off faster near the centre: alpha 0.8 is down to 0.36 at
    // 45 % of the radius. The last stop keeps the colour and drops just the alpha, so the rim does
    // not shift in hue.
    cairo_pattern_add_color_stop_rgba(gradient, 0.45, colour.r, colour.g, colour.b, colour.a * 0.45);
    cairo_pattern_add_color_stop_rgba(gradient, 1, colour.r, colour.g, colour.b, 0);
    circle(cx, cy, radius);
    cairo_set_source(cairo_, gradient);
    cairo_fill(cairo_);
    cairo_pattern_destroy(gradient);
}

void Canvas::shine(double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cairo_);
    cairo_translate(cairo_, cx, cy);
    cairo_scale(cairo_, rx, ry);
    // The gradient is a unit circle too, set as source while the scale is in force, so it
    // stretches with the ellipse and reaches zero right at the rim. As in ellipse, neither radius
    // may be 0.
    cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 0.6, 1, 1, 1, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 1, 1, 0);
    cairo_new_path(cairo_);
    cairo_arc(cairo_, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cairo_, gradient);
    cairo_fill(cairo_);
    cairo_pattern_destroy(gradient);
    cairo_restore(cairo_);
}

void Canvas::twinkleSticker(double cx, double cy, double size, const Rgba& colour) {
    twinkle(cx, cy, size);
    fill(colour);
}

void Canvas::face(double cx, double cy, double size) {
    const double s = size / 100.0;
    for (const double side : {-1.0, 1.0}) {
        ellipse(cx + side * 22 * s, cy - 4 * s, 7.5 * s, 10 * s);
        fill(palette::kInk);
        // The glint's 2.5 shift is not multiplied by side, so both eyes catch light from the same
        // direction. It is painted after the eye, or the ink would cover it.
        circle(cx + side * 22 * s + 2.5 * s, cy - 8 * s, 3 * s);
        fill(palette::kWhite);
        ellipse(cx + side * 34 * s, cy + 12 * s, 9 * s, 6 * s);
        fill(palette::kBlush);
    }
    cairo_new_path(cairo_);
    // Angles from 0.2 to 0.8 pi pass through straight down, which makes the arc a smile.
    cairo_arc(cairo_, cx, cy + 6 * s, 13 * s, kPi * 0.2, kPi * 0.8);
    stroke(palette::kInk, 4 * s);
}

void Canvas::picture(const engine::RgbaImage& image, double x, double y) {
    if (image.width <= 0 || image.height <= 0)
        return;
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            // The image must hold width * height * 4 bytes. Widening to size_t before multiplying
            // keeps the index of a large picture from overflowing int.
            const uint8_t* in = &image.pixels[(static_cast<std::size_t>(row) * image.width + column) * 4];
            const uint32_t alpha = in[3];
            // Cairo expects colours already scaled by alpha: 200 at alpha 128 becomes (25600 +
            // 127) / 255 = 100.
            const auto premultiplied = [alpha](uint8_t channel) { return (channel * alpha + 127) / 255; };
            const uint32_t pixel =
                alpha << 24 | premultiplied(in[0]) << 16 | premultiplied(in[1]) << 8 | premultiplied(in[2]);
            // The whole word is copied so its byte order matches the machine's, as ARGB32
            // requires. Rows step by stride, which may be longer than width * 4.
            std::memcpy(
                data + static_cast<std::ptrdiff_t>(row) * stride + static_cast<std::ptrdiff_t>(column) * 4,
                &pixel, 4);
        }
    }
    // Cairo has to be told that its pixels were written directly, or it may paint from stale data.
    cairo_surface_mark_dirty(source);
    cairo_set_source_surface(cairo_, source, x, y);
    cairo_paint(cairo_);
    cairo_surface_destroy(source);
}

std::string Canvas::drawSvg(int width, int height, const std::function<void(Canvas&)>& paint) {
    std::string text;
    const cairo_write_func_t append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo appends to text through this pointer, so the string must outlive the surface.
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(append, &text, width, height);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    // The canvas gives its surface up when it goes; keep it until the document is written out.
    cairo_surface_reference(surface);
    {
        Canvas canvas(surface, width, height);
        paint(canvas);
    }
    // Finishing writes out the rest of the document, so the canvas must be gone by now, and the
    // status is read afterwards to catch late failures.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok ? withSteadyGroupName(text) : std::string();
}

// Needs a pixel surface, the kind the public constructor makes; a canvas passed to a drawSvg
// painter has no pixel data. The flush completes pending drawing before the memory is read.
engine::RgbaImage Canvas::toImage() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    engine::RgbaImage image{width_, height_,
                            std::vector<uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
    uint8_t* out = image.pixels.data();
    for (int y = 0; y < height_; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width_; ++x, out += 4) {
            uint32_t pixel;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            const uint32_t alpha = pixel >> 24;
            // Guards the division in unpremultiply, which has no answer for alpha 0.
            if (alpha == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            out[0] = unpremultiply((pixel >> 16) & 0xff, alpha);
            out[1] = unpremultiply((pixel >> 8) & 0xff, alpha);
            out[2] = unpremultiply(pixel & 0xff, alpha);
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    // This has to follow the conversion, since the averages are taken over straight colours.
    bleedEdgeColours(image);
    return image;
}

}  // namespace assetgen
