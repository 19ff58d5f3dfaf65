#pragma once

#include "normal/NormalScene.h"

namespace assetgen {

// The normal-mode scenes out in the country: the camp in the woods at dusk (picture 5), the summer meadow
// by the lake (6), the birthday party in the garden (9) and the farm by the railway (10).
class CountryScenes {
public:
    [[nodiscard]] static NormalScene campAtDusk();
    [[nodiscard]] static NormalScene lakesideMeadow();
    [[nodiscard]] static NormalScene gardenParty();
    [[nodiscard]] static NormalScene railwayFarm();
};

}  // namespace assetgen
