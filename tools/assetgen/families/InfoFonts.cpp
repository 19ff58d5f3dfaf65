/*
 * Paints two bitmap fonts that cover the basic Latin characters and the text of the translation
 * table, and writes each as a .fnt file with one PNG page. generate() reads the table first and
 * stops without writing if that fails. Both fonts share one character set and differ in their
 * first colour.
 */
#include "families/InfoFonts.h"

#include <array>

#include "BitmapFontPainter.h"
#include "PngWriter.h"
#include "TranslationTable.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace assetgen {
namespace {

struct InfoFont {
    const char* name;  // under "fonts/", without extension
    BitmapFontPainter::Style style;
};

const std::array<InfoFont, 2> kInfoFonts = {{
    {"fnt_info1", {"Noto Sans Bold", true, 40.0, Rgba::hex(0xe0407f), Rgba::hex(0xffffff), 3.0}},
    {"fnt_info2", {"Noto Sans Bold", true, 40.0, Rgba::hex(0x4a5fd8), Rgba::hex(0xffffff), 3.0}},
}};

}  // namespace

// Covers 0x20 to 0x7E and 0xA0 to 0xFF, 191 characters, leaving out the control codes between
// them.
std::string InfoFonts::baseCharacters() {
    std::u32string characters;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        characters += c;
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        characters += c;
    return engine::Utf8::encode(characters);
}

bool InfoFonts::generate(GenerationContext& context) {
    const auto table =
        TranslationTable::read((context.dataFolder / "translations.json").string(), context.settings);
    if (!table)
        return false;
    const std::string characters = baseCharacters() + table->allText();
    bool ok = true;
    for (const InfoFont& info : kInfoFonts) {
        const std::string page = std::string(info.name) + ".png";
        const BitmapFontPainter::Font font = BitmapFontPainter::paint(info.style, characters, page);
        // Missing glyphs make the result false, but the font is still written with what could be
        // painted.
        if (font.missingCount > 0) {
            engine::log("assetgen: %d characters of the language files have no Noto glyph",
                        font.missingCount);
            ok = false;
        }
        // The page name given to paint() must match the PNG written below.
        ok = context.output.write("fonts/" + std::string(info.name) + ".fnt", font.fntText) !=
                 OutputFolder::Outcome::Failed &&
             ok;
        ok = PngWriter::write(context.output, "fonts/" + page, font.page) && ok;
    }
    return ok;
}

}  // namespace assetgen
