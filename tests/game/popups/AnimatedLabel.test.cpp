/*
 * Exercises a bitmap-font label letter by letter: creation, alignment, colour, scale, opacity, bad
 * indexes and wrapping. Apart from the missing-font case, each case builds its label through
 * infoLabel and then reads back its state or the log. The log matters for the calls that return
 * nothing, since a refused index or an empty label shows up only there.
 */
#include "popups/AnimatedLabel.h"

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/shell/ShellFixture.h"

using engine::Color3B;

namespace {

const std::string kTitleFont = "fonts/fnt_info1.fnt";
const std::string kContentFont = "fonts/fnt_info2.fnt";

// The right alignment passed here is what the alignment case depends on: the label is expected to
// come out left-aligned all the same. With maxLineWidth left at 0 the text stays on one line.
AnimatedLabel* infoLabel(const std::string& text, int maxLineWidth = 0) {
    return AnimatedLabel::createWithBMFont(kContentFont, text, engine::TextHAlignment::Right, maxLineWidth,
                                           engine::Vec2());
}

}  // namespace

class AnimatedLabelTest : public ShellFixture {};

TEST_F(AnimatedLabelTest, AMissingFontGivesNoLabel) {
    EXPECT_EQ(AnimatedLabel::createWithBMFont("fonts/none.fnt", "abc", engine::TextHAlignment::Left, 100,
                                              engine::Vec2()),
              nullptr);
    EXPECT_EQ(AnimatedLabel::createWithTTF("abc", "fonts/none.ttf", 20.f, engine::Size(),
                                           engine::TextHAlignment::Left, engine::TextVAlignment::Top),
              nullptr);
}

TEST_F(AnimatedLabelTest, IsLeftAndTopAlignedWhateverItIsAsked) {
    AnimatedLabel* label = infoLabel("Made by");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Top);
    // The space counts as a letter: 4 + 1 + 2 = 7.
    EXPECT_EQ(label->numLetters(), 7);
}

TEST_F(AnimatedLabelTest, ColoursLettersInACycleOfFour) {
    AnimatedLabel* label = infoLabel("Prince");
    ASSERT_EQ(label->numLetters(), 6);
    label->animateColor();
    // Letter i takes colour i % 4, so six letters are enough to see the cycle restart: letters 4
    // and 5 repeat the colours of 0 and 1.
    const std::vector<Color3B> expected = {{129, 239, 75}, {255, 121, 193}, {100, 236, 252},
                                           {254, 194, 2},  {129, 239, 75},  {255, 121, 193}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(label->getLetter(i)->getColor(), expected[static_cast<size_t>(i)]) << i;
    label->setYelowColor();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(label->getLetter(i)->getColor(), (Color3B{255, 240, 190})) << i;
}

TEST_F(AnimatedLabelTest, ScalesAndFadesOneLetter) {
    AnimatedLabel* label = infoLabel("abc");
    label->setCharScale(1, 2.f);
    // The fraction is dropped, not rounded: 127.8 becomes 127, where rounding would give 128.
    label->setCharOpacity(2, 127.8f);
    EXPECT_FLOAT_EQ(label->getLetter(0)->getScale(), 1.f);
    EXPECT_FLOAT_EQ(label->getLetter(1)->getScale(), 2.f);
    EXPECT_EQ(label->getLetter(2)->getOpacity(), 127);
    // A value above the range is held at 255; plain wrapping to a byte would leave 1000 % 256 =
    // 232.
    label->setCharOpacity(0, 1000.f);
    EXPECT_EQ(label->getLetter(0)->getOpacity(), 255);
}

TEST_F(AnimatedLabelTest, OutOfBoundsIndexesLogAndChangeNothing) {
    AnimatedLabel* label = infoLabel("abc");
    // Three letters have the indexes 0 to 2, so 3 is the first one past the end and -1 lies below
    // the start. Each index goes once through both setters, hence three of each message.
    for (int index : {3, 4, -1}) {
        SCOPED_TRACE(index);
        label->setCharScale(index, 3.f);
        label->setCharOpacity(index, 10.f);
    }
    EXPECT_EQ(countLogged("AnimatedLabel - Could not set character sprite scale, index out of bounds"), 3);
    EXPECT_EQ(countLogged("AnimatedLabel - Could not set character sprite opacity, index out of bounds"), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(label->getLetter(i)->getScale(), 1.f);
        EXPECT_EQ(label->getLetter(i)->getOpacity(), 255);
    }
}

TEST_F(AnimatedLabelTest, AnEmptyLabelHasNothingToColour) {
    AnimatedLabel* label = infoLabel("");
    ASSERT_NE(label, nullptr);
    label->animateColor();
    EXPECT_TRUE(logged(
        "AnimatedLabel - runActionOnAllSpritesSequentially() requires at least 1 children to operate"));
}

TEST_F(AnimatedLabelTest, WrapsAtTheMaximumLineWidth) {
    const std::string text = "Rate the game on Google Play";
    AnimatedLabel* oneLine = infoLabel(text);
    ASSERT_EQ(oneLine->getStringNumLines(), 1);
    // The limit comes from the measured single line, so it follows the font's own metrics. At 60%
    // of that width the text cannot fit on one line, while two lines offer 120% of it.
    const int maxWidth = static_cast<int>(oneLine->getContentSize().width * 0.6f);
    AnimatedLabel* wrapped = infoLabel(text, maxWidth);
    EXPECT_EQ(wrapped->getStringNumLines(), 2);
    EXPECT_LE(wrapped->getContentSize().width, static_cast<float>(maxWidth));
    EXPECT_EQ(wrapped->numLetters(), oneLine->numLetters());
}
