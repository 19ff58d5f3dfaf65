#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The normal board's own pictures: the shelf along the bottom the pieces wait on,
// "NormalMode/bg_choose.png", and the veil behind the end buttons, "NormalMode/shadow_bg.png".
class NormalBoardPictures : public AssetFamily {
public:
    // The game puts the silhouettes at 1.5 to 1.9 times this height and the waiting pieces at it divided
    // by 1.4 or 1.35; at 364 the tallest piece (509 high, shown at 0.45) clears the tallest silhouette
    // (shown at 0.65) above it even on the flattest of those screens.
    static constexpr int kBarHeight = 364;
    static constexpr int kBarWidth = 1334;

    [[nodiscard]] std::string name() const override { return "normal board pictures"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
