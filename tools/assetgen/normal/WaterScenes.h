#pragma once

#include "normal/NormalScene.h"

namespace assetgen {

// The normal-mode scenes by and under the water: the picnic on the beach (picture 11), the concert under
// the sea (12) and the woodland stream (18).
class WaterScenes {
public:
    [[nodiscard]] static NormalScene beachPicnic();
    [[nodiscard]] static NormalScene seaConcert();
    [[nodiscard]] static NormalScene woodlandStream();
};

}  // namespace assetgen
