#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// One letter's picture and metrics, in design units (one font pixel each).
struct LetterGlyph {
    int page = -1;  // -1: the letter draws nothing (a space, or a character the font lacks)
    Rect rect;      // on the page, pixels, y down
    Vec2 offset;    // from the pen to the picture's top-left corner: x right, y down from the line's top
    float advance = 0.f;
};

// Where a label's letters come from: a bitmap font or a TrueType font. The font owns its page textures.
class LabelFont {
public:
    virtual ~LabelFont() = default;

    // The distance from one line's top to the next.
    [[nodiscard]] virtual float lineHeight() const = 0;
    // `text` cut into the letters this font draws one picture each for.
    [[nodiscard]] virtual std::vector<std::u32string> splitLetters(const std::u32string& text) const = 0;
    // The pictures of `letters`, in order; the pages may change (a TrueType font draws what it needs).
    [[nodiscard]] virtual std::vector<LetterGlyph> glyphsFor(const std::vector<std::u32string>& letters) = 0;
    // The pen's extra move between two letters on a line.
    [[nodiscard]] virtual float kerning(const std::u32string& previous, const std::u32string& next) const = 0;
    [[nodiscard]] virtual const std::vector<RefPtr<Texture2D>>& pages() const = 0;
};

}  // namespace engine
