#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One character of a bitmap font: where it sits on its page (pixels, y down), where to draw it from
// the pen (x right, y down from the line's top) and how far the pen moves after it.
struct BMFontGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// The content of a BMFont text file (".fnt"): the common metrics, the page image files (as written,
// relative to the .fnt file), the characters by code point and the kerning pairs.
struct BMFontData {
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    std::vector<std::string> pages;
    std::map<char32_t, BMFontGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, int> kernings;
};

// Reads the text form of the BMFont format as its owner defines it: one tag per line ("info",
// "common", "page", "chars", "char", "kernings", "kerning") followed by key=value pairs, values
// optionally in double quotes. A font can arrive with an asset update, so every size and count is bounded
// and every page file name must stay inside the font's folder.
class BMFontFile {
public:
    static constexpr size_t kMaxFileBytes = std::size_t{4} << 20;
    static constexpr int kMaxPages = 16;
    static constexpr size_t kMaxGlyphs = 65536;
    static constexpr size_t kMaxKernings = 65536;
    static constexpr int kMaxPixels = 8192;

    // The font, or nothing with `error` set to a one-line reason.
    [[nodiscard]] static std::optional<BMFontData> parse(std::string_view text, std::string& error);
};

}  // namespace engine
