#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 6: a kitchen with cupboards, a window and a table in the middle.
class KitchenTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
