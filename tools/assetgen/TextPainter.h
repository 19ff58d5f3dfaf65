#pragma once

#include <string>

#include "Canvas.h"
#include "Rgba.h"

namespace assetgen {

// Draws text with Pango and Debian's Noto fonts, with hinting switched off so the pixels do not depend
// on screen settings.
class TextPainter {
public:
    // `family` is a fontconfig family name ("Noto Sans"); bold when `bold`.
    explicit TextPainter(std::string family = "Noto Sans", bool bold = true);

    // Width and height in pixels that `text` takes at `pixelSize`.
    struct Extent {
        double width = 0;
        double height = 0;
    };
    [[nodiscard]] Extent measure(const std::string& text, double pixelSize) const;

    // The largest size, at most `pixelSize`, at which `text` fits in `maxWidth`.
    [[nodiscard]] double fitSize(const std::string& text, double pixelSize, double maxWidth) const;

    // Chunky "candy" lettering centred on (cx, cy): a wide rounded outline in `outline`, a thin white
    // rim, then the letters in `tone`'s gradient. The rounded joins give the plain font a soft, rounded
    // look that suits little players.
    void drawCandy(Canvas& canvas, const std::string& text, double cx, double cy, double pixelSize,
                   const Tone& tone, const Rgba& outline, double outlineWidth) const;

private:
    std::string family_;
    bool bold_;
};

}  // namespace assetgen
