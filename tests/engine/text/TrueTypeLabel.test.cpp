/*
 * Checks labels made from TrueType fonts by way of real system fonts, so the tests need those
 * files at the paths given. Exact shapes depend on the font, and the checks therefore use ranges:
 * letter counts, sizes within limits and a least amount of lit pixels. litPixels() does the last
 * part by counting bright pixels of a drawn frame inside a rectangle in design coordinates.
 */
#include <string>
#include <vector>

#include "engine/render/RenderFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Debian's Noto fonts (fonts-noto-core, fonts-noto-cjk).
const std::string kThaiFont = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";
const std::string kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const std::string kLatinFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr float kSize = 32.f;

// Lit pixels of `screen` inside the design rectangle.
int litPixels(const RgbaImage& screen, const Rect& rect) {
    int lit = 0;
    // Edges are cut to whole pixels and the upper ones are left out, so rectangles that meet at a
    // whole number do not count a pixel twice.
    for (int y = static_cast<int>(rect.getMinY()); y < static_cast<int>(rect.getMaxY()); ++y) {
        for (int x = static_cast<int>(rect.getMinX()); x < static_cast<int>(rect.getMaxX()); ++x) {
            // Design y grows upwards while the image's rows run from the top down: y = 0 is the
            // last row, height - 1.
            const int row = screen.height - 1 - y;
            // Skips what lies off the screen, so a rectangle may reach over its edge. Only the
            // first of the four bytes of a pixel is tested, which is enough for white text on
            // black; faint edge pixels of 128 or less do not count.
            if (x >= 0 && y >= 0 && x < screen.width && row >= 0 &&
                screen.pixels[(static_cast<size_t>(row) * screen.width + x) * 4] > 128)
                ++lit;
        }
    }
    return lit;
}

}  // namespace

class TrueTypeLabelTest : public RenderFixture {};

TEST_F(TrueTypeLabelTest, ShapesThaiAndCjkIntoPlausibleLetters) {
    struct Case {
        const char* name;
        std::string font;
        std::string text;
        int letters;  // a Thai letter carries its vowels and tone marks
        float minWidth;
        float maxWidth;
    };
    // "สวัสดี" is six code points but four letters, since two of them are marks drawn with their
    // consonant; "กี่" is three code points in a single letter.
    const std::vector<Case> cases = {
        {"Thai", kThaiFont, "สวัสดี", 4, 8, 30},           {"Thai tone over vowel", kThaiFont, "กี่", 1, 8, 30},
        {"Japanese", kCjkFont, "こんにちは", 5, 20, 36}, {"Chinese", kCjkFont, "公主拼图", 4, 24, 36},
        {"Korean", kCjkFont, "공주", 2, 24, 36},         {"Latin", kLatinFont, "Hi", 2, 5, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* label = Label::createWithTTF(c.text, c.font, kSize);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getStringLength(), c.letters);
        for (int i = 0; i < c.letters; ++i) {
            const Sprite* letter = label->getLetter(i);
            ASSERT_NE(letter->getTexture(), nullptr) << i;
            EXPECT_GE(letter->getContentSize().width, c.minWidth) << i;
            EXPECT_LE(letter->getContentSize().width, c.maxWidth) << i;
            // At size 32 this allows heights from 28.8 to 64.
            EXPECT_GE(letter->getContentSize().height, kSize * 0.9f) << i;
            EXPECT_LE(letter->getContentSize().height, kSize * 2.f) << i;
        }
        ASSERT_EQ(label->getPages().size(), 1u);

        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(10, 20);
        const RgbaImage screen = drawFrame(label);
        for (int i = 0; i < c.letters; ++i) {
            // The box is in the label's own space. With the anchor at (0, 0), adding the label's
            // position gives the place on screen.
            const Rect box = label->getLetter(i)->getBoundingBox();
            const Rect onScreen(box.origin + Vec2(10, 20), box.size);
            EXPECT_GT(litPixels(screen, onScreen), 20) << "letter " << i << " drew no ink";
        }
        // One draw call follows from the single page checked above.
        EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, 1);
    }
}

TEST_F(TrueTypeLabelTest, ThaiMarksStackAboveTheirLetter) {
    // "กี่": the vowel sits above the consonant and the tone mark above the vowel, all in one picture
    // that is taller than the bare consonant's.
    Label* bare = Label::createWithTTF("ก", kThaiFont, kSize);
    Label* marked = Label::createWithTTF("กี่", kThaiFont, kSize);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(marked, nullptr);
    bare->setAnchorPoint(Vec2(0, 0));
    marked->setAnchorPoint(Vec2(0, 0));
    bare->setPosition(10, 20);
    marked->setPosition(10, 20);
    // Both labels are drawn alone, at the same place and measured over the same area, so the
    // difference in lit pixels comes from the marks.
    const Rect region(10, 20, 40, 60);
    const int bareInk = litPixels(drawFrame(bare), region);
    const int markedInk = litPixels(drawFrame(marked), region);
    EXPECT_GT(markedInk, bareInk + 20);
}

TEST_F(TrueTypeLabelTest, CjkTextWrapsInsideItsDimensions) {
    Label* label = Label::createWithTTF("公主拼图游戏", kCjkFont, kSize, Size(100, 0));
    ASSERT_NE(label, nullptr);
    // Each ideograph is about 32 wide: three take 96 of the 100, a fourth would need 128, so six
    // make two lines.
    EXPECT_EQ(label->getStringNumLines(), 2);
    // The given width is kept as it is, not narrowed to the 96 or so of the longest line.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100);
}

TEST_F(TrueTypeLabelTest, AMissingFontOrABadSizeGivesNoLabel) {
    EXPECT_EQ(Label::createWithTTF("a", "/no/such/font.ttf", kSize), nullptr);
    EXPECT_EQ(Label::createWithTTF("a", kLatinFont, 0.f), nullptr);
    EXPECT_EQ(Label::createWithTTF("a", kLatinFont, 100000.f), nullptr);
    const std::string notAFont = writeFile("fake.ttf", "this is not a font");
    EXPECT_EQ(Label::createWithTTF("a", notAFont, kSize), nullptr);
    // Of the four attempts above exactly one may log this text.
    EXPECT_EQ(countLogged("cannot be opened"), 1);
}
