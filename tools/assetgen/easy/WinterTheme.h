#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 15: a snowy winter hill with pines and falling snow.
class WinterTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
