/*
 * Sorts code points into line-breaking kinds, cuts text into letters and names the script a
 * character is shaped in. Kinds and scripts go through the same binary search over constant range
 * tables, so both tables must stay sorted by first code point, with no overlaps. Splitting relies
 * on the kinds: a combining mark joins the letter before it, other characters open a new one.
 * Nothing here keeps state between calls.
 */
#include "engine/text/LetterClass.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct KindRange {
    char32_t first;
    char32_t last;
    LetterKind kind;
};

// Sorted by first code point; anything not listed is part of a word.
constexpr std::array<KindRange, 20> kKindRanges = {{
    {0x0009, 0x0009, LetterKind::Space},         {0x000A, 0x000A, LetterKind::LineBreak},
    {0x0020, 0x0020, LetterKind::Space},         {0x00A0, 0x00A0, LetterKind::NoBreakSpace},
    {0x0300, 0x036F, LetterKind::CombiningMark}, {0x0E31, 0x0E31, LetterKind::CombiningMark},
    {0x0E34, 0x0E3A, LetterKind::CombiningMark}, {0x0E47, 0x0E4E, LetterKind::CombiningMark},
    {0x1AB0, 0x1AFF, LetterKind::CombiningMark}, {0x1DC0, 0x1DFF, LetterKind::CombiningMark},
    {0x200D, 0x200D, LetterKind::CombiningMark}, {0x202F, 0x202F, LetterKind::NoBreakSpace},
    {0x20D0, 0x20FF, LetterKind::CombiningMark}, {0x2E80, 0x2FFF, LetterKind::Ideograph},
    {0x3000, 0x3000, LetterKind::Space},         {0x3001, 0x3098, LetterKind::Ideograph},
    {0x3099, 0x309A, LetterKind::CombiningMark}, {0x309B, 0x9FFF, LetterKind::Ideograph},
    {0xF900, 0xFAFF, LetterKind::Ideograph},     {0xFE00, 0xFE0F, LetterKind::CombiningMark},
}};

// CJK closing punctuation, commas, stops and the long-vowel mark: a line may not start with them.
constexpr std::array<char32_t, 16> kClosingPunctuation = {
    0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x30FC,
    0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF5D,
};

// Fullwidth forms: Chinese and Japanese text sets its punctuation in them.
constexpr char32_t kFullwidthFirst = 0xFF01;
constexpr char32_t kFullwidthLast = 0xFF60;

struct ScriptRange {
    char32_t first;
    char32_t last;
    const char* script;
};

// Characters below 0x0041, such as digits and the space, come before the first range and so have
// no script here.
constexpr std::array<ScriptRange, 9> kScriptRanges = {{
    {0x0041, 0x024F, "Latn"},
    {0x0400, 0x052F, "Cyrl"},
    {0x0E00, 0x0E7F, "Thai"},
    {0x1100, 0x11FF, "Hang"},
    {0x1E00, 0x1EFF, "Latn"},
    {0x3040, 0x309F, "Hira"},
    {0x30A0, 0x30FF, "Kana"},
    {0x3400, 0x9FFF, "Hani"},
    {0xAC00, 0xD7AF, "Hang"},
}};

template <class Range, size_t N>
const Range* findRange(const std::array<Range, N>& ranges, char32_t codepoint) {
    // This finds the first range starting after the code point, so the one before it is the only
    // candidate. For 0x0301 in the kind table the search stops at 0x0E31 and steps back to
    // 0x0300-0x036F, which holds it; 0x0041 steps back to the single 0x0020 and gives null.
    const auto it = std::upper_bound(ranges.begin(), ranges.end(), codepoint,
                                     [](char32_t c, const Range& range) { return c < range.first; });
    if (it == ranges.begin())
        return nullptr;
    const Range& candidate = *(it - 1);
    return codepoint <= candidate.last ? &candidate : nullptr;
}

}  // namespace

LetterKind LetterClass::of(char32_t codepoint) {
    // Tested first because the later tests would also claim these: 0x3001 and 0x30FC lie in
    // Ideograph ranges and 0xFF01 in the fullwidth forms, and an ideograph may start a line.
    if (std::find(kClosingPunctuation.begin(), kClosingPunctuation.end(), codepoint) !=
        kClosingPunctuation.end())
        return LetterKind::ClosingPunct;
    if (codepoint >= kFullwidthFirst && codepoint <= kFullwidthLast)
        return LetterKind::Ideograph;
    const KindRange* range = findRange(kKindRanges, codepoint);
    return range ? range->kind : LetterKind::Word;
}

std::vector<std::u32string> LetterClass::splitClusters(const std::u32string& text) {
    std::vector<std::u32string> clusters;
    for (char32_t c : text) {
        // The first character stands for the whole letter, so several marks in a row keep joining
        // one base. A mark after a line break starts its own letter, since the break must stay
        // alone.
        const bool attaches = of(c) == LetterKind::CombiningMark && !clusters.empty() &&
                              of(clusters.back().front()) != LetterKind::LineBreak;
        if (attaches)
            clusters.back() += c;
        else
            clusters.emplace_back(1, c);
    }
    return clusters;
}

const char* LetterClass::scriptOf(char32_t codepoint) {
    const ScriptRange* range = findRange(kScriptRanges, codepoint);
    return range ? range->script : "Zyyy";
}

}  // namespace engine
