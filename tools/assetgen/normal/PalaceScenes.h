#pragma once

#include "normal/NormalScene.h"

namespace assetgen {

// The normal-mode scenes in a princess's palace: the ice palace dressing room (picture 1), the cloakroom
// with the big aquarium (2), the snowy chalet hall (3) and the throne hall (17).
class PalaceScenes {
public:
    [[nodiscard]] static NormalScene iceDressingRoom();
    [[nodiscard]] static NormalScene aquariumCloakroom();
    [[nodiscard]] static NormalScene chaletHall();
    [[nodiscard]] static NormalScene throneHall();
};

}  // namespace assetgen
