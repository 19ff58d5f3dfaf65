#pragma once

#include <vector>

#include "Canvas.h"

namespace assetgen {

// One object of an easy-mode picture. `paint` draws it in a 100-unit box centred on the origin (y down);
// the caller sets the scale.
struct PieceArt {
    // What a child would call it ("watering can"); every piece has its own.
    const char* object;
    void (*paint)(Canvas& canvas);
};

// One easy-mode picture: a themed scene with room in its middle, and the objects that belong there.
struct EasyTheme {
    const char* scene;
    // Fills a canvas of EasyThemes::kBackgroundWidth × kBackgroundHeight.
    void (*paintBackground)(Canvas& canvas);
    std::vector<PieceArt> pieces;
};

}  // namespace assetgen
