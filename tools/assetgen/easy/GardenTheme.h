#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 1: a sunny garden with a fence and flower beds.
class GardenTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
