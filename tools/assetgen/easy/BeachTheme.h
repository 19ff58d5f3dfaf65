#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 3: a beach with the sea, a palm tree and a sunshade.
class BeachTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
