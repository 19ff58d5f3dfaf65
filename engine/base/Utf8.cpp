/*
 * Converts between UTF-8 bytes and code points under one shared rule, isScalarValue, so neither
 * direction lets a surrogate or a value above U+10FFFF through. Decoding matches each non-ASCII
 * lead byte against a small table of sequence shapes, gathers the continuation bytes, then accepts
 * or rejects the sequence as a whole. Encoding picks the byte count from the size of the code
 * point.
 */
#include "engine/base/Utf8.h"

#include <array>

namespace engine {

namespace {

// The shape of each multi-byte sequence: its lead-byte mask and value, and the smallest code point it may
// carry (a smaller one is an overlong form).
struct SequenceShape {
    unsigned char leadMask;
    unsigned char leadValue;
    int continuationBytes;
    char32_t smallest;
};
constexpr std::array<SequenceShape, 3> kShapes = {{
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
}};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isScalarValue(char32_t codepoint) {
    return codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string result;
    // A sequence never yields more code points than it has bytes, so the result cannot outgrow
    // this.
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            result += static_cast<char32_t>(lead);
            ++i;
            continue;
        }
        char32_t decoded = kReplacement;
        // These defaults stand for a failed sequence: one replacement, one byte consumed. C0 80 is
        // overlong, so it gives two U+FFFD, one per byte.
        size_t length = 1;
        for (const SequenceShape& shape : kShapes) {
            if ((lead & shape.leadMask) != shape.leadValue)
                continue;
            // The lead byte keeps its low payload bits and each continuation byte adds six more:
            // E2 82 AC goes 0x2, 0x82, 0x20AC.
            char32_t codepoint = lead & static_cast<unsigned char>(~shape.leadMask);
            int taken = 0;
            while (taken < shape.continuationBytes && i + 1 + taken < text.size() &&
                   isContinuation(static_cast<unsigned char>(text[i + 1 + taken]))) {
                codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + 1 + taken]) & 0x3F);
                ++taken;
            }
            if (taken == shape.continuationBytes && codepoint >= shape.smallest && isScalarValue(codepoint)) {
                decoded = codepoint;
                length = 1 + static_cast<size_t>(taken);
            }
            // The masks exclude each other, so no later shape could match this lead byte.
            break;
        }
        result += decoded;
        i += length;
    }
    return result;
}

std::string Utf8::encode(std::u32string_view codepoints) {
    std::string result;
    for (char32_t c : codepoints) {
        if (!isScalarValue(c))
            c = kReplacement;
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x800) {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            result += static_cast<char>(0xE0 | (c >> 12));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (c >> 18));
            result += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

}  // namespace engine
