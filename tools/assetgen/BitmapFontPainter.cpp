/*
 * Turns a set of characters into a bitmap font: one page picture and the text that describes it.
 * Each character is first drawn into a picture of its own, with offsets measured from the pen and
 * the baseline. The pictures are then given places on the page, copied there, and listed in the
 * text with those same places. Packing must therefore come before both copying and writing the
 * text. The drawer holds the Pango state shared by all characters, including references to the
 * fonts it has used.
 */
#include "BitmapFontPainter.h"

#include <hb.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "Canvas.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace assetgen {
namespace {

// The fallback order for characters: Noto Sans first, then the families of the other scripts.
constexpr const char* kFamilies =
    "Noto Sans, Noto Sans Thai, Noto Sans CJK JP, Noto Sans CJK KR, Noto Sans CJK SC";

// Gives back one reference; the object itself goes only when no one else holds another.
struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

// One character drawn alone: its picture and where it sits.
struct GlyphPicture {
    char32_t codepoint = 0;
    engine::RgbaImage image;
    int xOffset = 0;        // from the pen to the picture's left edge
    int yFromBaseline = 0;  // from the baseline down to the picture's top edge (negative: above)
    // How far the pen moves on, in whole pixels, without any allowance for the outline.
    int xAdvance = 0;
    // The top left corner on the page, valid only once pack() has run.
    int x = 0;
    int y = 0;
};

// Keeps a reference to the style, so the style must outlive the drawer.
class GlyphDrawer {
public:
    explicit GlyphDrawer(const BitmapFontPainter::Style& style) : style_(style), scratch_(1, 1) {
        // Pango needs a cairo context to make its own from; the 1 x 1 scratch canvas is there only
        // to supply one.
        context_.reset(pango_cairo_create_context(scratch_.cairo()));
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // With hinting off, shapes and advances keep their true proportions and are not pulled to
        // the pixel grid; rounding is left to the code below.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options);
        pango_cairo_context_set_resolution(context_.get(), 72.0);
        cairo_font_options_destroy(options);
        description_ = pango_font_description_from_string(kFamilies);
        pango_font_description_set_weight(description_, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // Pango counts in units of 1/1024 pixel, so a size of 40 is passed as 40960.
        pango_font_description_set_absolute_size(description_, style.pixelSize * PANGO_SCALE);
    }
    ~GlyphDrawer() { pango_font_description_free(description_); }
    GlyphDrawer(const GlyphDrawer&) = delete;
    GlyphDrawer& operator=(const GlyphDrawer&) = delete;

    // The distance from the line's top to the baseline, and the line height, from Noto Sans.
    void lineMetrics(int& base, int& lineHeight) const {
        PangoFontMetrics* metrics = pango_context_get_metrics(context_.get(), description_, nullptr);
        const double ascent = pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE);
        const double descent = pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE);
        pango_font_metrics_unref(metrics);
        // The outline adds its width above the ascent and below the descent. With an ascent of
        // 42.8, a descent of 11.6 and an outline of 3, the base is 45.8, rounded to 46, and the
        // line height 60.4, rounded to 60.
        base = static_cast<int>(std::lround(ascent + style_.outlineWidth));
        lineHeight = static_cast<int>(std::lround(ascent + descent + 2 * style_.outlineWidth));
    }

    // False when no installed font has `codepoint`.
    bool draw(char32_t codepoint, GlyphPicture& picture) {
        PangoFont* font = fontFor(codepoint);
        hb_codepoint_t glyph = 0;
        // Pango can return a font even for a character that no font has, so the font's own
        // character map is asked as well.
        if (!font || !hb_font_get_nominal_glyph(pango_font_get_hb_font(font), codepoint, &glyph))
            return false;
        PangoRectangle ink;
        PangoRectangle logical;
        pango_font_get_glyph_extents(font, glyph, &ink, &logical);
        picture.codepoint = codepoint;
        picture.xAdvance = static_cast<int>(std::lround(logical.width / double(PANGO_SCALE)));
        // A blank such as the space has no ink. It still succeeds with its advance set, so it gets
        // a line in the font text but no pixels.
        if (ink.width <= 0 || ink.height <= 0)
            return true;
        // The outline reaches its full width beyond the glyph's edge, and one more pixel leaves
        // room for the smoothed rim: a width of 2.5 gives a pad of 4.
        const int pad = static_cast<int>(std::ceil(style_.outlineWidth)) + 1;
        // Rounding down here and up on the far sides keeps partly covered pixels. Ink from -1.3 to
        // 18.2 with a pad of 4 gives left -6 and right 23, a picture 29 pixels wide.
        const int left = static_cast<int>(std::floor(ink.x / double(PANGO_SCALE))) - pad;
        const int top = static_cast<int>(std::floor(ink.y / double(PANGO_SCALE))) - pad;
        const int right = static_cast<int>(std::ceil((ink.x + ink.width) / double(PANGO_SCALE))) + pad;
        const int bottom = static_cast<int>(std::ceil((ink.y + ink.height) / double(PANGO_SCALE))) + pad;
        Canvas canvas(right - left, bottom - top);
        // The picture's corner lies at (left, top) from the pen, so the pen goes to the opposite
        // of that: with left at -6 it starts at column 6.
        paintGlyph(canvas, font, glyph, -left, -top);
        picture.image = canvas.toImage();
        picture.xOffset = left;
        picture.yFromBaseline = top;
        return true;
    }

private:
    // The font Pango picks for the character (its fallback finds the family that has it).
    PangoFont* fontFor(char32_t codepoint) {
        // Font fallback happens when text is laid out, so a layout of this single character is
        // made just to see which font it gets.
        GObjectPtr<PangoLayout> layout(pango_layout_new(context_.get()));
        pango_layout_set_font_description(layout.get(), description_);
        const std::string text = engine::Utf8::encode(std::u32string(1, codepoint));
        pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), 0);
        // A line without runs has no font to take; draw() then reports the character as missing.
        if (!line || !line->runs)
            return nullptr;
        auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
        PangoFont* font = run->item->analysis.font;
        // The font belongs to the layout, which is released on return. This extra reference keeps
        // the returned pointer valid for as long as the drawer lives.
        fonts_.emplace_back(PANGO_FONT(g_object_ref(font)));
        return font;
    }

    void paintGlyph(Canvas& canvas, PangoFont* font, hb_codepoint_t glyph, double originX,
                    double originY) const {
        PangoGlyphString* glyphs = pango_glyph_string_new();
        pango_glyph_string_set_size(glyphs, 1);
        glyphs->glyphs[0].glyph = glyph;
        glyphs->glyphs[0].geometry = PangoGlyphGeometry{0, 0, 0};
        glyphs->glyphs[0].attr.is_cluster_start = 1;
        cairo_t* cairo = canvas.cairo();
        cairo_new_path(cairo);
        cairo_move_to(cairo, originX, originY);
        pango_cairo_glyph_string_path(cairo, font, glyphs);
        pango_glyph_string_free(glyphs);
        // The outline is copied and appended again for the fill, so the fill does not rely on the
        // stroke leaving the path in place.
        cairo_path_t* outline = cairo_copy_path(cairo);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the path, so half of it falls inside the glyph. Doubling an
        // outline of 3 to 6 leaves 3 outside, and the fill, painted afterwards, goes over the
        // inner half.
        canvas.stroke(style_.outline, style_.outlineWidth * 2);
        cairo_append_path(cairo, outline);
        canvas.fill(style_.fill);
        cairo_path_destroy(outline);
    }

    const BitmapFontPainter::Style& style_;
    Canvas scratch_;
    GObjectPtr<PangoContext> context_;
    PangoFontDescription* description_ = nullptr;
    std::vector<GObjectPtr<PangoFont>> fonts_;
};

// Shelf packing, tallest pictures first so the rows stay full; returns the page height used.
int pack(std::vector<GlyphPicture*>& pictures) {
    // The stable sort keeps pictures of equal height in the order they came in, so the same
    // characters give the same page each time.
    std::stable_sort(pictures.begin(), pictures.end(), [](const GlyphPicture* a, const GlyphPicture* b) {
        return a->image.height > b->image.height;
    });
    constexpr int kSpacing = 1;
    int x = 0, y = 0, rowHeight = 0;
    for (GlyphPicture* picture : pictures) {
        // With x at 2000, a picture 60 wide would end at 2060, past the page's 2048, so it opens a
        // new row below the tallest picture of this one.
        if (x + picture->image.width > BitmapFontPainter::kPageWidth) {
            x = 0;
            y += rowHeight + kSpacing;
            rowHeight = 0;
        }
        picture->x = x;
        picture->y = y;
        x += picture->image.width + kSpacing;
        rowHeight = std::max(rowHeight, picture->image.height);
    }
    return y + rowHeight;
}

// Copies row by row because a page row is longer than a picture row. Pixels are replaced, not
// blended, which is enough as packed pictures do not overlap.
void blit(engine::RgbaImage& page, const GlyphPicture& picture) {
    for (int row = 0; row < picture.image.height; ++row) {
        std::memcpy(&page.pixels[(static_cast<size_t>(picture.y + row) * page.width + picture.x) * 4],
                    &picture.image.pixels[static_cast<size_t>(row) * picture.image.width * 4],
                    static_cast<size_t>(picture.image.width) * 4);
    }
}

// Nothing is escaped, so the text must not hold a quote itself.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

BitmapFontPainter::Font BitmapFontPainter::paint(const Style& style, const std::string& characters,
                                                 const std::string& pageFile) {
    // The set drops repeats and sorts by code point, which also fixes the order of the char lines.
    std::set<char32_t> wanted;
    for (char32_t c : engine::Utf8::decode(characters)) {
        if (c >= 0x20 && c != engine::Utf8::kReplacement)
            wanted.insert(c);
    }
    GlyphDrawer drawer(style);
    Font font;
    std::vector<GlyphPicture> glyphs;
    for (char32_t c : wanted) {
        GlyphPicture picture;
        if (drawer.draw(c, picture))
            glyphs.push_back(std::move(picture));
        else
            ++font.missingCount;
    }
    // These pointers lead into the glyph vector, so they are taken only once it has stopped
    // growing. Packing sorts the pointers and leaves the glyphs in code point order.
    std::vector<GlyphPicture*> order;
    order.reserve(glyphs.size());
    for (GlyphPicture& glyph : glyphs)
        order.push_back(&glyph);
    // The height is rounded up to a multiple of four: 301 becomes 304. A font of blanks alone
    // packs to 0 and still gets a page 4 pixels high.
    const int height = std::max(4, (pack(order) + 3) / 4 * 4);
    font.page =
        engine::RgbaImage{kPageWidth, height, std::vector<uint8_t>(size_t{kPageWidth} * height * 4, 0)};
    for (const GlyphPicture& glyph : glyphs)
        blit(font.page, glyph);

    int base = 0, lineHeight = 0;
    drawer.lineMetrics(base, lineHeight);
    std::ostringstream fnt;
    fnt << "info face=" << quoted(style.face) << " size=" << std::lround(style.pixelSize)
        << " bold=" << style.bold
        << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline="
        << std::lround(style.outlineWidth) << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << kPageWidth
        << " scaleH=" << height << " pages=1 packed=0\n";
    fnt << "page id=0 file=" << quoted(pageFile) << "\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (const GlyphPicture& glyph : glyphs) {
        // The format measures yoffset from the top of the line, so the base is added: base 46 with
        // a picture starting 34 above the baseline gives 12.
        fnt << "char id=" << static_cast<uint32_t>(glyph.codepoint) << " x=" << glyph.x << " y=" << glyph.y
            << " width=" << glyph.image.width << " height=" << glyph.image.height
            << " xoffset=" << glyph.xOffset << " yoffset=" << base + glyph.yFromBaseline
            << " xadvance=" << glyph.xAdvance << " page=0 chnl=15\n";
    }
    font.fntText = fnt.str();
    return font;
}

}  // namespace assetgen
