#pragma once

#include "AssetFamily.h"

namespace assetgen {

// The home screen's more-games carousel: its list "quendari/moreGame720.plist" (the build settings'
// other games of the maker), the tile, arrow, cross and fold-button pictures, and per game a character
// skeleton "quendari/Spine/<character>.json" / ".atlas" with "idle" and "action".
class MoreGamesPanel : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "more-games panel"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
