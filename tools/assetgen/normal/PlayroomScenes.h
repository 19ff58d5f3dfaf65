#pragma once

#include "normal/NormalScene.h"

namespace assetgen {

// The normal-mode scenes where toys and parties live: the playroom at bedtime (picture 4), the birthday
// party in the kitchen (14) and the sunny toy room (15).
class PlayroomScenes {
public:
    [[nodiscard]] static NormalScene bedtimePlayroom();
    [[nodiscard]] static NormalScene kitchenParty();
    [[nodiscard]] static NormalScene toyRoom();
};

}  // namespace assetgen
