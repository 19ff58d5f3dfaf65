#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 14: a music room with a stage, curtains and notes in the air.
class MusicRoomTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
