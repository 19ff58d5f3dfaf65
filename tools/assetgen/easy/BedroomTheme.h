#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 4: a bedroom with a bed, a window and a round rug.
class BedroomTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
