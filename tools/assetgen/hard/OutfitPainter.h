#pragma once

#include "Canvas.h"
#include "hard/DollFigure.h"
#include "hard/DollPiece.h"

namespace assetgen {

// Draws the pieces of the hard-mode dolls in the doll's own coordinates (DollFigure), so each lands
// on the body exactly where it was drawn.
class OutfitPainter {
public:
    // The placed picture of `piece` on a canvas of DollFigure's size, for the doll `look`.
    static void draw(Canvas& canvas, const DollPiece& piece, const DollFigureLook& look);
    // The waiting picture of a piece whose swap changes its look (a folded fan, a closed mirror...),
    // centred on a canvas of any size. Nothing for AwayLook::Same and WithoutHands, which reuse the
    // placed drawing.
    static void drawAway(Canvas& canvas, const DollPiece& piece);
};

}  // namespace assetgen
