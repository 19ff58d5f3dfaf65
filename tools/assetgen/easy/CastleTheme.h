#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 2: a castle hall with a red carpet, banners and tall windows.
class CastleTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
