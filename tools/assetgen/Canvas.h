#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "Rgba.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// A transparent Cairo ARGB32 picture with the shape and paint helpers of the pack's cartoon style.
// Shape calls replace the current path; paint calls consume it. Coordinates are pixels, y down, and
// follow the current transform (save/translate/scale/restore).
class Canvas {
public:
    // A fully transparent picture; sizes below 1 become 1.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // The drawing context, for painters that need Cairo directly (text); owned by the canvas.
    [[nodiscard]] cairo_t* cairo() const { return cairo_; }

    void save() { cairo_save(cairo_); }
    void restore() { cairo_restore(cairo_); }
    void translate(double x, double y) { cairo_translate(cairo_, x, y); }
    void scale(double x, double y) { cairo_scale(cairo_, x, y); }
    void rotate(double radians) { cairo_rotate(cairo_, radians); }

    // Shapes.
    void roundedRect(double x, double y, double width, double height, double radius);
    void circle(double cx, double cy, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    // A star of `points` tips, the first pointing at `rotation` radians from straight up, with softly
    // rounded corners.
    void star(double cx, double cy, double outer, double inner, int points = 5, double rotation = 0.0);
    // A heart `size` wide, centred on (cx, cy).
    void heart(double cx, double cy, double size);
    // A four-point twinkle with curved sides, `size` from tip to tip.
    void twinkle(double cx, double cy, double size);
    // Starts a free path at (x, y) for lineTo/curveTo calls.
    void moveTo(double x, double y) { cairo_new_path(cairo_), cairo_move_to(cairo_, x, y); }
    // Starts another stroke of the current path at (x, y), so several strokes share one paint call.
    void jumpTo(double x, double y) { cairo_move_to(cairo_, x, y); }
    void lineTo(double x, double y) { cairo_line_to(cairo_, x, y); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_curve_to(cairo_, x1, y1, x2, y2, x3, y3);
    }
    void closePath() { cairo_close_path(cairo_); }

    // Paint of the current path.
    void fill(const Rgba& colour);
    // A vertical gradient from tone.light at the path's top to tone.base at its bottom, then the
    // tone's outline of `outlineWidth` (none when 0).
    void sticker(const Tone& tone, double outlineWidth);
    void stroke(const Rgba& colour, double width);
    // The path as a rounded tube `width` wide: the tone's outline `outline` thick round it, its base
    // colour inside (handles, stems, ropes).
    void tube(const Tone& tone, double width, double outline);

    // Whole-picture and free-standing paint.
    void clear(const Rgba& colour);
    // A radial glow from `colour` at the centre to transparent at `radius`.
    void glow(double cx, double cy, double radius, const Rgba& colour);
    // A soft white shine, an ellipse fading out at its rim.
    void shine(double cx, double cy, double rx, double ry, double alpha);
    void twinkleSticker(double cx, double cy, double size, const Rgba& colour);
    // `image` (straight alpha) with its top-left corner at (x, y), under the current transform.
    void picture(const engine::RgbaImage& image, double x, double y);
    // A smiling cartoon face (eyes with glints, blush, smile) `size` wide, centred on (cx, cy).
    void face(double cx, double cy, double size);

    // The picture as straight-alpha RGBA, rows top to bottom.
    [[nodiscard]] engine::RgbaImage toImage() const;

    // What `paint` draws on a `width` × `height` canvas, as the text of a scalable SVG picture instead
    // of pixels; empty when Cairo cannot make one.
    [[nodiscard]] static std::string drawSvg(int width, int height,
                                             const std::function<void(Canvas&)>& paint);

private:
    // A canvas drawing onto `surface`, which it takes over.
    Canvas(cairo_surface_t* surface, int width, int height);

    void setColour(const Rgba& colour) {
        cairo_set_source_rgba(cairo_, colour.r, colour.g, colour.b, colour.a);
    }

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cairo_;
};

}  // namespace assetgen
