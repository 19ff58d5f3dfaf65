#include "engine/text/Label.h"

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/TextFixture.h"

using namespace engine;

class LabelTest : public TextFixture {
protected:
    // A maxWidth of 0 means no wrapping. It reaches the label as an int, so a fraction would be
    // dropped.
    Label* boxLabel(const std::string& text, float maxWidth = 0.f,
                    TextHAlignment alignment = TextHAlignment::Left) {
        Label* label = Label::createWithBMFont(boxFont(), text, alignment, static_cast<int>(maxWidth));
        EXPECT_NE(label, nullptr);
        return label;
    }

    // Letter `index`'s left edge from the label's left, and its line (0 at the top).
    static Vec2 cell(const Label* label, int index) {
        // A letter's position is its centre, so half its size gives the edges. The box starts 2
        // below the top of its line (yoffset=2), hence the - 2. In a label 40 high, a letter on
        // the second line has its top at 18: (40 - 18 - 2) / 20 = 1.
        const Sprite* letter = label->getLetter(index);
        const float left = letter->getPositionX() - letter->getContentSize().width / 2;
        const float top = letter->getPositionY() + letter->getContentSize().height / 2;
        const float line = (label->getContentSize().height - top - 2.f) / kLineHeight;
        return Vec2(left, line);
    }
};

TEST_F(LabelTest, LaysLettersOutAndWrapsThem) {
    struct Case {
        const char* name;
        std::u32string text;
        float maxWidth;
        TextHAlignment alignment;
        int lines;
        float width;
        // (letter index, expected left edge, expected line)
        std::vector<std::tuple<int, float, int>> cells;
    };
    // With every advance at 10, the left edge is 10 times the place in the line. The width is that
    // of the widest line, not the wrapping width, and a space at a break does not count: "ab cd"
    // at 40 is 20 wide. A rule against breaking pulls the text before it down as well: "中文字。" may
    // not start a line with "。", so "字" goes down with it. Centring puts "ab" at (40 - 20) / 2 =
    // 10.
    const std::vector<Case> cases = {
        {"one line", U"Abc", 0, TextHAlignment::Left, 1, 30, {{0, 0, 0}, {2, 20, 0}}},
        {"words wrap at the space", U"ab cd", 40, TextHAlignment::Left, 2, 20, {{2, 20, 0}, {3, 0, 1}}},
        {"the line may hold exactly the width", U"abcd ef", 40, TextHAlignment::Left, 2, 40, {{5, 0, 1}}},
        {"a word wider than the line is cut", U"abcdefg", 40, TextHAlignment::Left, 2, 40, {{4, 0, 1}}},
        {"no wrapping without a width", U"ab cd ef gh", 0, TextHAlignment::Left, 1, 110, {{9, 90, 0}}},
        {"no break at a no-break space",
         U"ab cd\u00a0!",
         50,
         TextHAlignment::Left,
         2,
         40,
         {{3, 0, 1}, {6, 30, 1}}},
        {"line break", U"ab\ncd", 0, TextHAlignment::Left, 2, 20, {{2, 0, 1}, {3, 10, 1}}},
        {"ideographs wrap between characters",
         U"中文字中文",
         30,
         TextHAlignment::Left,
         2,
         30,
         {{2, 20, 0}, {3, 0, 1}}},
        {"closing punctuation stays with its character",
         U"中文字。",
         30,
         TextHAlignment::Left,
         2,
         20,
         {{1, 10, 0}, {2, 0, 1}, {3, 10, 1}}},
        {"Latin after ideographs", U"中文abc", 40, TextHAlignment::Left, 2, 30, {{2, 0, 1}}},
        {"centred lines", U"abcd ab", 40, TextHAlignment::Center, 2, 40, {{0, 0, 0}, {5, 10, 1}}},
        {"right-aligned lines", U"abcd ab", 40, TextHAlignment::Right, 2, 40, {{5, 20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are UTF-32, so a letter index counts code points rather than bytes; a line
        // break takes no index, which makes "c" in "ab\ncd" number 2.
        Label* label = boxLabel(Utf8::encode(c.text), c.maxWidth, c.alignment);
        EXPECT_EQ(label->getStringNumLines(), c.lines);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, static_cast<float>(c.lines) * kLineHeight);
        for (const auto& [index, left, line] : c.cells) {
            SCOPED_TRACE(index);
            const Vec2 at = cell(label, index);
            EXPECT_FLOAT_EQ(at.x, left);
            EXPECT_FLOAT_EQ(at.y, static_cast<float>(line));
        }
    }
}

TEST_F(LabelTest, EveryLetterButTheLineBreakIsASprite) {
    Label* label = boxLabel("ab c\nd");
    // Six characters, five letters: the line break gets no sprite and the "d" after it moves up to
    // index 4.
    EXPECT_EQ(label->getStringLength(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(label->getLetter(i), nullptr) << i;
    EXPECT_EQ(label->getLetter(5), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    EXPECT_EQ(label->getLetter(2)->getTexture(), nullptr) << "the space draws nothing";
    EXPECT_FLOAT_EQ(label->getLetter(0)->getContentSize().width, kBoxWidth);

    label->setString("xyz");
    EXPECT_EQ(label->getStringLength(), 3);
    // The shorter text must leave exactly its three letters as children, with none of the old five
    // behind.
    EXPECT_EQ(label->getChildrenCount(), 3u);
}

TEST_F(LabelTest, DimensionsFixTheSizeAndPlaceTheTextInside) {
    Label* label = boxLabel("ab");
    label->setDimensions(100, 60);
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 60);
    EXPECT_FLOAT_EQ(cell(label, 0).x, 80);
    EXPECT_FLOAT_EQ(cell(label, 0).y, 2.f);  // the third line's place of three
    label->setVerticalAlignment(TextVAlignment::Center);
    EXPECT_FLOAT_EQ(cell(label, 0).y, 1.f);
}

TEST_F(LabelTest, DrawsOneBatchPerFontPage) {
    struct Case {
        const char* text;
        int drawCalls;
    };
    // Letters are on page 0, digits and ideographs on page 1. "a1b2c3d4" changes page at every
    // letter and must still take two calls, so letters are grouped by page and not drawn in text
    // order.
    for (const Case& c : {Case{"abcdef", 1}, Case{"a1b2c3d4", 2}, Case{"ab 中文", 2}}) {
        SCOPED_TRACE(c.text);
        Label* label = boxLabel(c.text);
        label->setPosition(100, 50);
        drawFrame(label);
        EXPECT_EQ(renderer_->getLastFrameStats().drawCalls, c.drawCalls);
    }
}

TEST_F(LabelTest, LettersLandOnScreenInTheLabelsColour) {
    Label* label = boxLabel("ab");
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(50, 50);
    label->setColor(Color3B{255, 0, 0});
    const RgbaImage screen = drawFrame(label);
    // The first box covers x 50..58 and y 52..68 (2 below the line's top at 70).
    EXPECT_TRUE(colorNear(pixelAt(screen, 54, 60), kRed));
    // The first box ends at 58 and the next begins at 60, so 59 falls between them.
    EXPECT_TRUE(colorNear(pixelAt(screen, 59, 60), kBlack)) << "the gap between letters";
    // The second box covers x 60..68. Its green is multiplied by the label's red channel by
    // channel, 0 × 255 and 255 × 0, which leaves black.
    label->getLetter(1)->setColor(Color3B{0, 255, 0});
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(label), 64, 60), kBlack)) << "green letter under a red label";
}

TEST_F(LabelTest, LettersDrawAtTheLabelsGlobalZ) {
    // A red label raised above a white square added after it must still show.
    Node* root = Node::create();
    Label* label = boxLabel("a");
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(50, 50);
    label->setColor(Color3B{255, 0, 0});
    root->addChild(label);
    Sprite* cover = Sprite::create(writePng("cover.png", 40, 40, [](int, int) { return kWhite; }));
    cover->setPosition(60, 60);
    root->addChild(cover);
    label->setGlobalZOrder(5);
    // The second letter appears only after the Z order was set, so the label must hand its value
    // on to new letters too, not just to those present at the time of the call.
    label->setString("ab");
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(root), 54, 60), kRed));
    EXPECT_FLOAT_EQ(label->getLetter(1)->getGlobalZOrder(), 5);
}

TEST_F(LabelTest, AMissingOrBrokenFontGivesNoLabelAndOneLine) {
    EXPECT_EQ(Label::createWithBMFont(writableDir() + "fonts/none.fnt", "ab"), nullptr);
    EXPECT_EQ(countLogged("not found"), 1);

    // Here the font file can be read but its page name leaves the folder; the next font is sound
    // and only its picture is absent. Each failure has its own message, counted once.
    const std::string broken =
        writeFile("fonts/broken.fnt", "common lineHeight=20 pages=1\npage id=0 file=\"../x.png\"\n");
    EXPECT_EQ(Label::createWithBMFont(broken, "ab"), nullptr);
    EXPECT_EQ(countLogged("is broken"), 1);

    const std::string pageless =
        writeFile("fonts/pageless.fnt", "common lineHeight=20 pages=1\npage id=0 file=\"gone.png\"\n");
    EXPECT_EQ(Label::createWithBMFont(pageless, "ab"), nullptr);
    EXPECT_EQ(countLogged("lacks its page"), 1);

    Label* label = boxLabel("ab");
    // The replacement has to be loaded in full before the old font is let go, or a failure would
    // leave the label without letters.
    EXPECT_FALSE(label->setBMFontFilePath(broken));
    EXPECT_EQ(label->getStringLength(), 2) << "a label keeps its font when a new one fails";
}

TEST_F(LabelTest, AFontFileThatChangesIsReadAgain) {
    writePng("fonts/small.png", 16, 16, [](int, int) { return kWhite; });
    const std::string page = "page id=0 file=\"small.png\"\nchar id=65 width=8 height=8 xadvance=10\n";
    const std::string font = writeFile("fonts/changing.fnt", "common lineHeight=20 pages=1\n" + page);
    EXPECT_FLOAT_EQ(Label::createWithBMFont(font, "A")->getLineHeight(), 20);
    // Same path, new content: a font remembered by path alone would still answer 20.
    writeFile("fonts/changing.fnt", "common lineHeight=300 pages=1\n" + page);
    EXPECT_FLOAT_EQ(Label::createWithBMFont(font, "A")->getLineHeight(), 300);
    writeFile("fonts/changing.fnt", "common lineHeight=0 pages=1\n" + page);
    // Once the file is broken, the label must fail and not fall back on the good font read before
    // it.
    EXPECT_EQ(Label::createWithBMFont(font, "A"), nullptr);
}

TEST_F(LabelTest, GlyphsOutsideTheirPageDrawNothing) {
    writePng("fonts/small.png", 16, 16, [](int, int) { return kWhite; });
    // The picture is 16 × 16. "B" starts at 12 and is 8 wide, so it would end at 20, outside the
    // page; "A" ends at 8 and fits.
    const std::string font = writeFile("fonts/small.fnt",
                                       "common lineHeight=20 pages=1\npage id=0 file=\"small.png\"\n"
                                       "char id=65 x=0 y=0 width=8 height=8 xadvance=10\n"
                                       "char id=66 x=12 y=12 width=8 height=8 xadvance=10\n");
    Label* label = Label::createWithBMFont(font, "ABC");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->getLetter(0)->getTexture(), nullptr);
    EXPECT_EQ(label->getLetter(1)->getTexture(), nullptr);
    // 10 for "A" and 10 for "B".
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20) << "B still advances, C is not in the font";
    EXPECT_EQ(countLogged("has no glyph U+0043"), 1);
}
