#pragma once

#include <string>
#include <vector>

#include "hard/DollFigure.h"
#include "hard/DollPiece.h"

namespace assetgen {

// One hard-mode doll: her layout name, the background name her body picture is filed under, how she
// looks undressed and the pieces she is dressed in, in drawing order (piece i gets tag i + 1).
struct HardDoll {
    const char* layout;
    const char* background;
    DollFigureLook look;
    std::vector<DollPiece> pieces;
};

// The 24 dolls of hard mode, in the game's order.
class HardDolls {
public:
    [[nodiscard]] static const std::vector<HardDoll>& all();
    // The sprite frame of piece `tag` of the doll `layout`.
    [[nodiscard]] static std::string frameName(const std::string& layout, int tag);
};

}  // namespace assetgen
