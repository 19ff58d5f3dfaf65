#pragma once

#include <string>

#include "engine/base/Utf8.h"
#include "engine/render/RenderFixture.h"

// A small bitmap font written into the test's folder: every letter an 8 × 16 white box that advances
// the pen 10, lines 20 apart. Latin letters, "!" and the two spaces sit on page 0, digits and a few
// ideographs with their punctuation ("中文字。") on page 1.
class TextFixture : public RenderFixture {
protected:
    static constexpr float kAdvance = 10.f;
    static constexpr float kLineHeight = 20.f;
    static constexpr int kBoxWidth = 8;
    static constexpr int kBoxHeight = 16;

    // The font's .fnt path (absolute), written on first use.
    std::string boxFont() {
        if (!fontPath_.empty())
            return fontPath_;
        writePng("fonts/box0.png", 256, 64, [](int, int) { return kWhite; });
        writePng("fonts/box1.png", 256, 64, [](int, int) { return kWhite; });
        std::string fnt =
            "info face=\"Box\" size=16\ncommon lineHeight=20 base=16 scaleW=256 scaleH=64 pages=2\n"
            "page id=0 file=\"box0.png\"\npage id=1 file=\"box1.png\"\n";
        fnt += glyphLine(U' ', 0, 0, 0);
        fnt += glyphLine(U'\u00a0', 0, 0, 0);
        int slot = 0;
        fnt += glyphLine(U'!', 0, slot++);
        for (char32_t c = U'A'; c <= U'Z'; ++c)
            fnt += glyphLine(c, 0, slot++);
        for (char32_t c = U'a'; c <= U'z'; ++c)
            fnt += glyphLine(c, 0, slot++);
        slot = 0;
        for (char32_t c : std::u32string(U"0123456789中文字。"))
            fnt += glyphLine(c, 1, slot++);
        fontPath_ = writeFile("fonts/box.fnt", fnt);
        return fontPath_;
    }

private:
    // A box glyph at slot `slot` of its page (`width` 0 for an empty one such as the space).
    static std::string glyphLine(char32_t c, int page, int slot, int width = kBoxWidth) {
        const int x = (slot % 25) * 10;
        const int y = (slot / 25) * 20;
        return "char id=" + std::to_string(static_cast<unsigned>(c)) + " x=" + std::to_string(x) +
               " y=" + std::to_string(y) + " width=" + std::to_string(width) +
               " height=" + std::to_string(width ? kBoxHeight : 0) +
               " xoffset=0 yoffset=2 xadvance=10 page=" + std::to_string(page) + "\n";
    }

    std::string fontPath_;
};
