#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 9: under the sea, with coral, seaweed and bubbles.
class UnderseaTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
