#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 7: a playroom with bunting, a toy box and a play mat.
class ToyRoomTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
