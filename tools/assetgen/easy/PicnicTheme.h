#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 8: a picnic in a meadow, a checked blanket in the middle.
class PicnicTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
