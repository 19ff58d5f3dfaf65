#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 13: space at night, with stars, planets far away and a glowing moon rock.
class SpaceTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
