#pragma once

#include "normal/NormalScene.h"

namespace assetgen {

// The normal-mode scenes in the rooms of a home: bath time in the farmhouse (picture 7), the seaside
// bathroom (8), the music room (13) and the cosy bedroom (16).
class HomeScenes {
public:
    [[nodiscard]] static NormalScene farmhouseBathroom();
    [[nodiscard]] static NormalScene seasideBathroom();
    [[nodiscard]] static NormalScene musicRoom();
    [[nodiscard]] static NormalScene bedroom();
};

}  // namespace assetgen
