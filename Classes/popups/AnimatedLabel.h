#pragma once

#include <string>

#include "engine/text/Label.h"

// A label whose letters can be scaled, faded and coloured one by one. Letters are counted by asking the
// label for letter 0, 1, 2, ... until it has none.
class AnimatedLabel : public engine::Label {
public:
    // Left and top aligned whatever `alignment` says; null when the font cannot be set.
    [[nodiscard]] static AnimatedLabel* createWithBMFont(const std::string& bmfontPath,
                                                         const std::string& text,
                                                         engine::TextHAlignment alignment, int maxLineWidth,
                                                         const engine::Vec2& imageOffset);
    // Null when the font file does not exist or cannot be used at `fontSize`.
    [[nodiscard]] static AnimatedLabel* createWithTTF(const std::string& text, const std::string& fontFile,
                                                      float fontSize, const engine::Size& dimensions,
                                                      engine::TextHAlignment hAlignment,
                                                      engine::TextVAlignment vAlignment);

    [[nodiscard]] int numLetters() const;
    // An index not below numLetters() logs and changes nothing.
    void setCharScale(int index, float scale);
    void setCharOpacity(int index, float opacity);
    // Green, pink, blue, yellow, green... by letter index.
    void animateColor();
    void setYelowColor();

protected:
    AnimatedLabel() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);
};
