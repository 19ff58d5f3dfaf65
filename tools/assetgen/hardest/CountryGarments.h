#pragma once

#include "Canvas.h"
#include "hard/DollFigure.h"
#include "hardest/PrincessPiece.h"

namespace assetgen {

// Draws a hardest-mode princess's pieces in the hard-mode doll's own coordinates (DollFigure), so each
// piece cut out of its canvas and put back where it was cut sits on her exactly.
class CountryGarments {
public:
    static void draw(Canvas& canvas, const PrincessPiece& piece, const DollFigureLook& look);
};

}  // namespace assetgen
