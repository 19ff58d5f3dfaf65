/*
 * Turns text into Pango layouts and either measures their ink or paints their outlines in layers
 * through a Canvas. Measuring and drawing build the layout with the same helper, so both use the
 * same font settings. Positions and sizes come from the ink, the pixels the glyphs really cover,
 * not from the line's logical box.
 */
#include "TextPainter.h"

#include <pango/pangocairo.h>

#include <memory>

namespace assetgen {
namespace {

// Pango layouts are reference-counted GObjects, so the owner gives up its reference instead of
// deleting.
struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// A layout of `text` for `cairo`, with fixed font options so results do not follow the desktop.
LayoutPtr makeLayout(cairo_t* cairo, const std::string& family, bool bold, const std::string& text,
                     double pixelSize) {
    LayoutPtr layout(pango_cairo_create_layout(cairo));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_cairo_context_set_font_options(context, options);
    pango_cairo_context_set_resolution(context, 72.0);
    cairo_font_options_destroy(options);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango counts in units of 1/PANGO_SCALE (1024), so 24 pixels becomes 24576; an absolute size
    // is not scaled by the resolution.
    pango_font_description_set_absolute_size(font, pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    // The context was altered after the layout was created from it, so the layout must be told to
    // drop anything computed earlier.
    pango_layout_context_changed(layout.get());
    // Pango wants the length in bytes, which is what size() gives for UTF-8.
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    return layout;
}

// The ink rectangle of the layout, in pixels.
PangoRectangle inkOf(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    return ink;
}

}  // namespace

TextPainter::TextPainter(std::string family, bool bold) : family_(std::move(family)), bold_(bold) {}

TextPainter::Extent TextPainter::measure(const std::string& text, double pixelSize) const {
    // The layout needs a cairo context but nothing is drawn, so one pixel is enough.
    Canvas scratch(1, 1);
    const LayoutPtr layout = makeLayout(scratch.cairo(), family_, bold_, text, pixelSize);
    const PangoRectangle ink = inkOf(layout.get());
    return {static_cast<double>(ink.width), static_cast<double>(ink.height)};
}

double TextPainter::fitSize(const std::string& text, double pixelSize, double maxWidth) const {
    const Extent extent = measure(text, pixelSize);
    // Text without ink, such as an empty string, has width 0 and returns here, before the
    // division.
    if (extent.width <= maxWidth || extent.width <= 0)
        return pixelSize;
    // Width grows roughly in proportion to size: 200 pixels wide at size 50 with maxWidth 100
    // gives 25.
    return pixelSize * maxWidth / extent.width;
}

void TextPainter::drawCandy(Canvas& canvas, const std::string& text, double cx, double cy, double pixelSize,
                            const Tone& tone, const Rgba& outline, double outlineWidth) const {
    cairo_t* cairo = canvas.cairo();
    const LayoutPtr layout = makeLayout(cairo, family_, bold_, text, pixelSize);
    const PangoRectangle ink = inkOf(layout.get());
    canvas.save();
    cairo_new_path(cairo);
    // The ink may start away from the layout's origin, so its offset is taken off: cx 100, ink.x 3
    // and width 40 start the layout at 77, and the ink spans 80 to 120.
    cairo_move_to(cairo, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cairo, layout.get());
    // Cairo's stroke and fill use up the current path, so a copy is kept and appended again for
    // each later layer.
    cairo_path_t* letters = cairo_copy_path(cairo);
    canvas.stroke(outline, outlineWidth);
    cairo_append_path(cairo, letters);
    // Painted over the wider outline, so order matters: an outlineWidth of 10 gives a rim stroke
    // of 3.5.
    canvas.stroke(Rgba::hex(0xffffff), outlineWidth * 0.35);
    cairo_append_path(cairo, letters);
    canvas.sticker(tone, 0);
    cairo_path_destroy(letters);
    canvas.restore();
}

}  // namespace assetgen
