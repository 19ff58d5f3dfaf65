#pragma once

#include "easy/EasyTheme.h"

namespace assetgen {

// Picture 11: a birthday party with balloons and bunting round a table.
class PartyTheme {
public:
    [[nodiscard]] static EasyTheme theme();
};

}  // namespace assetgen
