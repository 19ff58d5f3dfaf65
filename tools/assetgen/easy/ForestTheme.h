#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 5: a forest clearing between round trees and pines.
class ForestTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
