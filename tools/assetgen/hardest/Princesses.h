#pragma once

#include <string>
#include <vector>

#include "hard/DollFigure.h"
#include "hardest/PrincessPiece.h"

namespace assetgen {

// Where a princess stands: her country's setting, painted behind her.
enum class Setting {
    DesertPalace,
    Carnival,
    PagodaGarden,
    Nile,
    Paris,
    GreekCoast,
    MarbleTomb,
    VolcanoIsland,
    CherryTemple,
    PalaceCourt,
    Plaza,
    TiledHarbour,
    SnowyDomes,
    Savanna,
    OrangeCourtyard,
    GoldenTemple,
    Bosphorus,
    LotusPond,
};

// One princess of hardest mode: her folder name, her looks undressed, her setting and her pieces in the
// order they are dressed (and presented).
struct Princess {
    const char* name;
    DollFigureLook look;
    Setting setting;
    std::vector<PrincessPiece> pieces;
};

class Princesses {
public:
    // The eighteen, in the game's list order.
    [[nodiscard]] static const std::vector<Princess>& all();
    [[nodiscard]] static std::string pictureFile(const Princess& princess, const std::string& picture);
    // Her sheet of the body and the pieces, whose frames are named like their files (pictureFile).
    [[nodiscard]] static std::string sheetFile(const Princess& princess);
    [[nodiscard]] static std::string layoutFile(const Princess& princess);
};

}  // namespace assetgen
