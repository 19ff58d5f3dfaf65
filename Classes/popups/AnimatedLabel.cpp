/*
 * Builds labels from a bitmap or a TrueType font and changes their letters singly or all together.
 * Both factories set the font first, give up with null if that fails, and set the text last. The
 * letter methods ask the label for its letters on every call and keep no list, so they act on the
 * text as it stands then.
 */
#include "popups/AnimatedLabel.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr std::array<engine::Color3B, 4> kColorCycle = {{
    {129, 239, 75},
    {255, 121, 193},
    {100, 236, 252},
    {254, 194, 2},
}};
constexpr engine::Color3B kYellow{255, 240, 190};

}  // namespace

AnimatedLabel* AnimatedLabel::createWithBMFont(const std::string& bmfontPath, const std::string& text,
                                               engine::TextHAlignment /*alignment*/, int maxLineWidth,
                                               const engine::Vec2& imageOffset) {
    // Unwanted labels go with the autorelease pool at the end of the frame.
    auto* label = engine::createAutoreleased<AnimatedLabel>();
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    if (!label->setBMFontFilePath(bmfontPath, imageOffset))
        return nullptr;
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->setString(text);
    return label;
}

AnimatedLabel* AnimatedLabel::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize, const engine::Size& dimensions,
                                            engine::TextHAlignment hAlignment,
                                            engine::TextVAlignment vAlignment) {
    // Checked before the label is made, so a missing file creates no object at all.
    if (!engine::FileUtils::getInstance()->isFileExist(fontFile))
        return nullptr;
    auto* label = engine::createAutoreleased<AnimatedLabel>();
    if (!label->setTTFConfig(engine::TTFConfig{fontFile, fontSize}))
        return nullptr;
    label->setAlignment(hAlignment, vAlignment);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setString(text);
    return label;
}

int AnimatedLabel::numLetters() const {
    int count = 0;
    // The first index without a letter ends the count, so the result is also the first index out
    // of range. Each call walks the whole text; take the count once before a loop, as the colour
    // methods do.
    while (getLetter(count))
        ++count;
    return count;
}

void AnimatedLabel::setCharScale(int index, float scale) {
    // The range test comes first, so an index past the end is never passed to getLetter; both that
    // case and a missing letter end in the log below.
    engine::Sprite* letter = index < numLetters() ? getLetter(index) : nullptr;
    if (!letter) {
        engine::log("AnimatedLabel - Could not set character sprite scale, index out of bounds");
        return;
    }
    letter->setScale(scale);
}

void AnimatedLabel::setCharOpacity(int index, float opacity) {
    engine::Sprite* letter = index < numLetters() ? getLetter(index) : nullptr;
    if (!letter) {
        engine::log("AnimatedLabel - Could not set character sprite opacity, index out of bounds");
        return;
    }
    // Out-of-range values would wrap around as bytes; they mean "fully" one way or the other.
    letter->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.f, 255.f)));
}

void AnimatedLabel::animateColor() {
    const int count = numLetters();
    if (count == 0) {
        engine::log(
            "AnimatedLabel - runActionOnAllSpritesSequentially() requires at least 1 children to operate");
        return;
    }
    // The cycle repeats every four letters: letter 5 takes entry 5 % 4 = 1, the same pink as
    // letter 1.
    for (int i = 0; i < count; ++i)
        getLetter(i)->setColor(kColorCycle[static_cast<size_t>(i) % kColorCycle.size()]);
}

void AnimatedLabel::setYelowColor() {
    for (int i = 0, count = numLetters(); i < count; ++i)
        getLetter(i)->setColor(kYellow);
}
