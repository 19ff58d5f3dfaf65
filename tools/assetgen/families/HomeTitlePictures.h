#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The title screen's big pictures:
// - "Home/Home/play.png": the round glossy play button (shown at 0.7 on the right of the screen);
// - "Home/Home/quendari.png": the game's title lettering from the build settings, hung under the button;
// - "Home/tabExit.png": the "press again to leave" hint, without words (a door, an arrow going out of it
//   and two presses), since the interface language changes;
// - "quendari/ourgamePrincess.png": the frame the more-games carousel sits in, a little stage whose
//   window shows the carousel's character, with room for its arrows and its cross.
class HomeTitlePictures : public AssetFamily {
public:
    static constexpr int kPlaySize = 340;
    static constexpr int kTitleWidth = 620;
    static constexpr int kTitleHeight = 250;
    static constexpr int kHintWidth = 380;
    static constexpr int kHintHeight = 230;
    static constexpr int kCornerWidth = 500;
    static constexpr int kCornerHeight = 350;

    [[nodiscard]] std::string name() const override { return "home title pictures"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::RgbaImage drawPlayButton();
    [[nodiscard]] static engine::RgbaImage drawTitle(const std::string& title);
    [[nodiscard]] static engine::RgbaImage drawLeaveHint();
    [[nodiscard]] static engine::RgbaImage drawMoreGamesCorner();
};

}  // namespace assetgen
