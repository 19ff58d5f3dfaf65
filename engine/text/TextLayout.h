#pragma once

#include <vector>

#include "engine/text/LetterClass.h"

namespace engine {

// What line breaking needs to know of a letter: how it breaks and how far it moves the pen.
struct LayoutLetter {
    LetterKind kind = LetterKind::Word;
    float advance = 0.f;
    // Added to the pen before this letter when it follows another on the same line (kerning).
    float kerning = 0.f;
};

// Where a letter landed: its line and its pen position from the line's left edge.
struct LetterPlace {
    int line = 0;
    float x = 0.f;
};

struct TextLines {
    std::vector<LetterPlace> places;  // one per letter, line breaks included
    std::vector<float> lineWidths;    // without the spaces that end a line
    // The widest line.
    [[nodiscard]] float width() const;
};

// Greedy line breaking: lines break at spaces, before and after ideographs (never before closing
// punctuation) and at "\n"; a word wider than the whole line is cut between letters. A maximum width of 0
// or less means no wrapping.
class TextLayout {
public:
    [[nodiscard]] static TextLines breakLines(const std::vector<LayoutLetter>& letters, float maxWidth);
};

}  // namespace engine
