#pragma once

#include <string>
#include <vector>

namespace engine {

// How a character behaves when text is cut into letters and lines.
enum class LetterKind {
    Word,           // part of a word: lines break only at spaces (Latin, Cyrillic, Thai, Hangul...)
    Space,          // a break opportunity; it ends a line without being counted in its width
    NoBreakSpace,   // a blank that keeps its neighbours on one line (French sets one before ":" and "!")
    LineBreak,      // "\n": always starts a new line; not a letter
    Ideograph,      // Han, kana and CJK punctuation: a line may break before or after it
    ClosingPunct,   // CJK closing punctuation and the long-vowel mark: never starts a line
    CombiningMark,  // belongs to the letter before it (Thai vowels and tones above and below, accents)
};

class LetterClass {
public:
    [[nodiscard]] static LetterKind of(char32_t codepoint);

    // The text as letters: each a base character with the combining marks that follow it (what one
    // sprite shows), line breaks kept as letters of their own. A mark with no base stands alone.
    [[nodiscard]] static std::vector<std::u32string> splitClusters(const std::u32string& text);

    // The ISO 15924 script of a character, for the shaper ("Zyyy" when it has no script of its own).
    [[nodiscard]] static const char* scriptOf(char32_t codepoint);
};

}  // namespace engine
