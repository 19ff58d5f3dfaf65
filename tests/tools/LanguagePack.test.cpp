// The language files and the info fonts of the generated pack, read back the way the game reads them.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/BMFontFile.h"
#include "engine/text/LetterClass.h"
#include "tools/PackFiles.h"

using packfiles::kResources;

namespace {

// Reads the language files and the two info fonts and checks that they agree: the languages share
// the English keys, and the fonts can draw the characters of all the texts. readText and textsOf
// turn a file into a map, which both tests use, and allTextFiles names what the font test walks
// through. hasInk then looks at the font's page to see whether a glyph is really drawn.
const std::vector<std::string> kLanguageStems = {"en", "fr", "ge", "it", "pt", "sp", "nl", "ru",
                                                 "tk", "jp", "kr", "cn", "vi", "id", "th"};
const std::vector<std::string> kInfoKeys = {"COMPANY",     "FANPAGE",         "IOS",
                                            "ANDROID",     "COMPANY_CONTENT", "FANPAGE_CONTENT",
                                            "IOS_CONTENT", "ANDROID_CONTENT"};

// A file that cannot be opened gives empty text, which then fails as JSON or as a font in the
// caller.
std::string readText(const std::string& relativePath) {
    std::ifstream stream(kResources + relativePath, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The file's texts by key; fails the test when it is not an object of strings.
std::map<std::string, std::string> textsOf(const std::string& relativePath) {
    rapidjson::Document document;
    document.Parse(readText(relativePath).c_str());
    EXPECT_TRUE(!document.HasParseError() && document.IsObject()) << relativePath;
    std::map<std::string, std::string> texts;
    // Members may be walked only on an object, so anything else returns an empty map after the
    // failure above.
    if (!document.IsObject())
        return texts;
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
        EXPECT_TRUE(member->value.IsString()) << relativePath << " " << member->name.GetString();
        // A value that is not a string is reported and left out, so it also shows up as a missing
        // key later.
        if (member->value.IsString())
            texts[member->name.GetString()] = member->value.GetString();
    }
    return texts;
}

// Whether any pixel of the rectangle is not fully transparent.
bool hasInk(const engine::RgbaImage& page, const engine::BMFontGlyph& glyph) {
    // The page's edges bound both loops, so a glyph that runs past them reads no pixel outside. A
    // glyph of zero width or height has no ink.
    for (int y = glyph.y; y < glyph.y + glyph.height && y < page.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width && x < page.width; ++x) {
            if (page.pixels[(static_cast<size_t>(y) * page.width + x) * 4 + 3] > 0)
                return true;
        }
    }
    return false;
}

// The 15 languages and infoGame make 16 files.
std::vector<std::string> allTextFiles() {
    std::vector<std::string> files;
    for (const std::string& stem : kLanguageStems)
        files.push_back("Language/" + stem + ".json");
    files.push_back("Language/infoGame.json");
    return files;
}

}  // namespace

TEST(LanguagePack, EveryLanguageHasEveryTextTheEnglishFileHas) {
    const std::map<std::string, std::string> english = textsOf("Language/en.json");
    for (const std::string& key : kInfoKeys)
        EXPECT_EQ(english.count(key), 1u) << key;
    for (const std::string& stem : kLanguageStems) {
        SCOPED_TRACE(stem);
        const std::map<std::string, std::string> texts = textsOf("Language/" + stem + ".json");
        // Equal counts, together with finding each English key below, mean the two key sets are
        // the same, with nothing extra.
        EXPECT_EQ(texts.size(), english.size());
        for (const auto& [key, text] : english) {
            // Has to stop the test, because at() throws on a missing key.
            ASSERT_EQ(texts.count(key), 1u) << key;
            EXPECT_FALSE(texts.at(key).empty()) << key;
            EXPECT_EQ(texts.at(key).find('{'), std::string::npos) << "an unfilled setting in " << key;
        }
    }
    const std::map<std::string, std::string> info = textsOf("Language/infoGame.json");
    // The count is tested first, so at() runs only for a key that is there.
    for (const std::string& key : kInfoKeys)
        EXPECT_FALSE(info.count(key) == 0 || info.at(key).empty()) << key;
}

TEST(LanguagePack, TheInfoFontsHaveAGlyphForEveryCharacterOfEveryText) {
    for (const char* fontFile : {"fonts/fnt_info1.fnt", "fonts/fnt_info2.fnt"}) {
        SCOPED_TRACE(fontFile);
        std::string error;
        const auto font = engine::BMFontFile::parse(readText(fontFile), error);
        ASSERT_TRUE(font) << error;
        // A single page is required because the ink is looked up in pages[0] alone.
        ASSERT_EQ(font->pages.size(), 1u);
        const engine::RgbaImage page = packfiles::loadImage("fonts/" + font->pages[0]);
        EXPECT_EQ(page.width, font->scaleW);
        EXPECT_EQ(page.height, font->scaleH);
        for (const std::string& file : allTextFiles()) {
            for (const auto& [key, text] : textsOf(file)) {
                // Goes by code point and not by byte, so a letter of several UTF-8 bytes is looked
                // up once, as a whole.
                for (char32_t c : engine::Utf8::decode(text)) {
                    const auto glyph = font->glyphs.find(c);
                    ASSERT_NE(glyph, font->glyphs.end())
                        << file << " " << key << " U+" << std::hex << static_cast<unsigned>(c);
                    const engine::LetterKind kind = engine::LetterClass::of(c);
                    const bool blank =
                        kind == engine::LetterKind::Space || kind == engine::LetterKind::NoBreakSpace;
                    // Works both ways: a letter without ink fails, and so does a space with some.
                    EXPECT_EQ(hasInk(page, glyph->second), !blank)
                        << "no ink for U+" << std::hex << static_cast<unsigned>(c);
                    // hasInk quietly cuts a glyph at the page's edge, so one that sticks out is
                    // caught here.
                    EXPECT_LE(glyph->second.x + glyph->second.width, page.width);
                    EXPECT_LE(glyph->second.y + glyph->second.height, page.height);
                }
            }
        }
    }
}
