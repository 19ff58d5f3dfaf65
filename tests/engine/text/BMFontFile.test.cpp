/*
 * Feeds BMFontFile::parse text built in memory and checks both outcomes: a filled font, or an
 * empty result with a reason in `error`. The parser gets no folder and no picture, so the page
 * names are judged as text alone. One test reads a good file field by field, one runs a table of
 * files that must be refused, and one goes a single character over the limit.
 */
#include "engine/text/BMFontFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::BMFontFile;

namespace {

// These two lines agree with each other, one page declared and page 0 given. Cases build on them
// so that the part they add or leave out is what gets refused.
const std::string kCommon = "common lineHeight=38 base=30 scaleW=256 scaleH=256 pages=1\n";
const std::string kPage = "page id=0 file=\"info.png\"\n";

}  // namespace

TEST(BMFontFileTest, ReadsMetricsPagesCharactersAndKerning) {
    // Mixes what a reader may meet: a \r\n ending among \n ones, an empty quoted value, a quoted
    // name with a space and a slash, and the extra key chnl.
    const std::string text =
        "info face=\"Noto Sans Bold\" size=40 bold=1 charset=\"\" padding=0,0,0,0 spacing=1,1\r\n" + kCommon +
        "page id=0 file=\"sub/info page.png\"\nchars count=2\n"
        "char id=65 x=1 y=2 width=20 height=30 xoffset=-1 yoffset=5 xadvance=22 page=0 chnl=15\n"
        "char id=3671 x=30 y=0 width=6 height=8 xoffset=-9 yoffset=0 xadvance=0 page=0\n"
        "kernings count=1\nkerning first=65 second=86 amount=-2\n";
    std::string error;
    const auto font = BMFontFile::parse(text, error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->lineHeight, 38);
    EXPECT_EQ(font->base, 30);
    ASSERT_EQ(font->pages.size(), 1u);
    EXPECT_EQ(font->pages[0], "sub/info page.png");
    ASSERT_EQ(font->glyphs.size(), 2u);
    const engine::BMFontGlyph& a = font->glyphs.at(U'A');
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);
    EXPECT_EQ(a.width, 20);
    EXPECT_EQ(a.height, 30);
    EXPECT_EQ(a.xOffset, -1);
    EXPECT_EQ(a.yOffset, 5);
    EXPECT_EQ(a.xAdvance, 22);
    // 0xE57 is 3671, the id of the second character line.
    EXPECT_EQ(font->glyphs.at(0xE57).xOffset, -9);  // a Thai mark hangs over the letter before it
    EXPECT_EQ(font->kernings.at({U'A', U'V'}), -2);
}

TEST(BMFontFileTest, RefusesHostileOrBrokenFiles) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string glyph = "char id=65 x=0 y=0 width=8 height=8 xadvance=9 page=0\n";
    // Some cases sit right at an edge: 1114112 is 0x110000, one past the last Unicode code point.
    // In "a gap in the pages" two pages are declared but only page 1 is named. The last case is
    // valid text padded with kMaxFileBytes spaces, so only its size is wrong.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no common line", kPage + glyph},
        {"no page", kCommon + glyph},
        {"zero line height", "common lineHeight=0 pages=1\n" + kPage},
        {"huge line height", "common lineHeight=99999999 pages=1\n" + kPage},
        {"number overflowing", "common lineHeight=99999999999999999999999 pages=1\n" + kPage},
        {"text for a number", "common lineHeight=abc pages=1\n" + kPage},
        {"trailing junk in a number", "common lineHeight=20px pages=1\n" + kPage},
        {"too many pages declared", "common lineHeight=20 pages=17\n" + kPage},
        {"more pages than declared", kCommon + kPage + "page id=1 file=\"b.png\"\n"},
        {"page id far out", kCommon + "page id=4000000000 file=\"a.png\"\n"},
        {"a gap in the pages", "common lineHeight=20 pages=2\npage id=1 file=\"b.png\"\n"},
        {"page outside the folder", kCommon + "page id=0 file=\"../../etc/passwd\"\n"},
        {"page dot-dot inside", kCommon + "page id=0 file=\"fonts/../../x.png\"\n"},
        {"absolute page", kCommon + "page id=0 file=\"/etc/passwd\"\n"},
        {"backslash page", kCommon + "page id=0 file=\"..\\\\x.png\"\n"},
        {"empty page name", kCommon + "page id=0 file=\"\"\n"},
        {"unclosed quote", kCommon + "page id=0 file=\"a.png\n"},
        {"negative width", kCommon + kPage + "char id=65 width=-4 height=8\n"},
        {"giant glyph", kCommon + kPage + "char id=65 width=100000 height=8\n"},
        {"code point beyond Unicode", kCommon + kPage + "char id=1114112 width=4 height=8\n"},
        {"character without id", kCommon + kPage + "char x=0 width=4 height=8\n"},
        {"character on a missing page", kCommon + kPage + "char id=65 width=4 height=8 page=3\n"},
        {"kerning without a pair", kCommon + kPage + "kerning first=65 amount=2\n"},
        {"larger than the limit", kCommon + kPage + std::string(BMFontFile::kMaxFileBytes, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A refusal must come with a message; `error` is new for each case, so an older text
        // cannot pass for it.
        EXPECT_FALSE(BMFontFile::parse(c.text, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(BMFontFileTest, StopsCountingCharactersAtItsLimit) {
    std::string text = kCommon + kPage;
    // The <= makes kMaxGlyphs + 1 different characters, one more than allowed.
    for (size_t id = 0; id <= BMFontFile::kMaxGlyphs; ++id)
        text += "char id=" + std::to_string(id) + " width=1 height=1\n";
    std::string error;
    EXPECT_FALSE(BMFontFile::parse(text, error));
    // Checking the message rules out a refusal for another reason, such as the size of the file.
    EXPECT_NE(error.find("too many characters"), std::string::npos) << error;
}
