#pragma once

#include <string>

#include "Rgba.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// Draws a bitmap font in the BMFont text format (one ".fnt" file and one page picture) with Pango and
// Debian's Noto fonts: each character is drawn alone, outlined and filled, and packed onto the page.
// Characters come from whichever Noto family has them (Latin, Cyrillic and Vietnamese from Noto Sans,
// Thai from Noto Sans Thai, Han, kana and Hangul from Noto Sans CJK). Combining marks are drawn with no
// advance, hanging left over the letter before them, as the BMFont format expects.
class BitmapFontPainter {
public:
    struct Style {
        std::string face;  // the "info face" name written into the file
        bool bold = true;
        double pixelSize = 40.0;
        Rgba fill;
        Rgba outline;
        double outlineWidth = 3.0;
    };
    struct Font {
        std::string fntText;
        engine::RgbaImage page;
        int missingCount = 0;  // characters no installed font has (left out)
    };

    static constexpr int kPageWidth = 2048;

    // The font of `characters` (UTF-8; repeats and line breaks ignored) with its page named `pageFile`.
    [[nodiscard]] static Font paint(const Style& style, const std::string& characters,
                                    const std::string& pageFile);
};

}  // namespace assetgen
