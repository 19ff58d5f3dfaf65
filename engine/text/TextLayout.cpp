/*
 * Breaks a row of measured letters into lines, greedily and in one pass. Letters are first grouped
 * into units that should stay together; a filler then places each unit at the pen, opening a new
 * line when it does not fit. Units must arrive in text order, since the filler carries the current
 * line and pen from one to the next. Each letter's place is stored at the letter's own index.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// A run of letters that stays on one line when it can: a word with the spaces after it, or one
// ideograph with the closing punctuation after it.
struct Unit {
    size_t begin = 0;
    size_t end = 0;
};

bool startsUnit(const std::vector<LayoutLetter>& letters, size_t i) {
    if (i == 0)
        return true;
    const LetterKind previous = letters[i - 1].kind;
    const LetterKind current = letters[i].kind;
    if (previous == LetterKind::LineBreak || current == LetterKind::LineBreak)
        return true;
    // Past the text's start and line breaks, these stay with what precedes them; the test must
    // come before the one below, which would split them from an ideograph.
    if (current == LetterKind::Space || current == LetterKind::ClosingPunct ||
        current == LetterKind::CombiningMark)
        return false;
    return previous == LetterKind::Space || previous == LetterKind::Ideograph ||
           previous == LetterKind::ClosingPunct || current == LetterKind::Ideograph;
}

std::vector<Unit> splitUnits(const std::vector<LayoutLetter>& letters) {
    std::vector<Unit> units;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (startsUnit(letters, i))
            units.push_back({i, i});
        units.back().end = i + 1;
    }
    return units;
}

class LineFiller {
public:
    LineFiller(const std::vector<LayoutLetter>& letters, float maxWidth)
        : letters_(letters), maxWidth_(maxWidth) {
        lines_.places.resize(letters.size());
        lines_.lineWidths.push_back(0.f);
    }

    void place(const Unit& unit) {
        if (letters_[unit.begin].kind == LetterKind::LineBreak) {
            // The break is placed at the end of the line it closes. Text ending in a break
            // therefore gets a last line of width 0.
            put(unit.begin);
            newLine();
            return;
        }
        const float width = inkWidth(unit);
        // The pen test keeps a unit wider than the line from leaving an empty line before it. With
        // a maximum of 100 and the pen at 60, a unit of 50 wraps (110), while one of 40 just fits.
        if (pen_ > 0.f && wraps() && pen_ + letters_[unit.begin].kerning + width > maxWidth_)
            newLine();
        // Such a unit is cut where it overflows: of five letters 30 wide at a maximum of 100,
        // three fit, and the fourth would reach 120, so it starts the next line. Spaces may run
        // past the edge.
        const bool tooWide = wraps() && width > maxWidth_;
        for (size_t i = unit.begin; i < unit.end; ++i) {
            if (tooWide && pen_ > 0.f && letters_[i].kind != LetterKind::Space &&
                pen_ + letters_[i].kerning + letters_[i].advance > maxWidth_)
                newLine();
            put(i);
        }
    }

    TextLines finish() { return std::move(lines_); }

private:
    [[nodiscard]] bool wraps() const { return maxWidth_ > 0.f; }

    // The unit's width without its trailing spaces, as it would stand at the start of a line.
    [[nodiscard]] float inkWidth(const Unit& unit) const {
        float width = 0.f;
        float ink = 0.f;
        for (size_t i = unit.begin; i < unit.end; ++i) {
            // Advances of 10, 10 and 5 for two letters and a space give 20.
            width += (i > unit.begin ? letters_[i].kerning : 0.f) + letters_[i].advance;
            if (letters_[i].kind != LetterKind::Space)
                ink = width;
        }
        return ink;
    }

    void put(size_t i) {
        const LayoutLetter& letter = letters_[i];
        // At the start of a line there is no letter to kern against.
        if (pen_ > 0.f)
            pen_ += letter.kerning;
        lines_.places[i] = {line_, pen_};
        if (letter.kind == LetterKind::LineBreak)
            return;
        pen_ += letter.advance;
        if (letter.kind != LetterKind::Space)
            lines_.lineWidths.back() = std::max(lines_.lineWidths.back(), pen_);
    }

    void newLine() {
        ++line_;
        pen_ = 0.f;
        lines_.lineWidths.push_back(0.f);
    }

    const std::vector<LayoutLetter>& letters_;
    float maxWidth_;
    TextLines lines_;
    int line_ = 0;
    float pen_ = 0.f;
};

}  // namespace

float TextLines::width() const {
    return lineWidths.empty() ? 0.f : *std::max_element(lineWidths.begin(), lineWidths.end());
}

TextLines TextLayout::breakLines(const std::vector<LayoutLetter>& letters, float maxWidth) {
    // Without letters the result is still one line of width 0, which the filler adds when it is
    // built.
    LineFiller filler(letters, maxWidth);
    for (const Unit& unit : splitUnits(letters))
        filler.place(unit);
    return filler.finish();
}

}  // namespace engine
