#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 10: a farm with a red barn, hay bales and a fence.
class FarmTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
