#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 16: a princess dressing room with a wardrobe, a vanity and a round stool.
class DressingRoomTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
