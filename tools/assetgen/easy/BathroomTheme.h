#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 12: a tiled bathroom with a mirror and a bath mat.
class BathroomTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
