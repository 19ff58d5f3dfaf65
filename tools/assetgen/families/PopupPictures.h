#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/CsbNodeData.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The home screen's two popups, the language chooser and the info page:
// - "Language/Country/<code>.png" and "<code>_click.png": each language's flag as a list row, and the
//   same row picked (a gold frame and a tick), drawn over it;
// - "Language/LogoCountry/<code>.png": the chooser's title ribbon, the word for "language" in each one;
// - "Language/popup_bg.png" (the panel both share), "Language/info_title.png" (the info page's ribbon),
//   "Home/shareInfo.png" (its share buttons); the princesses floating beside the panel are the home
//   screen's (HomePrincesses);
// - "Language/parAround.csb": the sparkle's round of the panel, points tagged 0 upwards as offsets from
//   the panel's centre, and a marker tagged 30 the game drops; "Particle/runAround.plist": that sparkle.
class PopupPictures : public AssetFamily {
public:
    static constexpr int kPanelWidth = 1000;
    static constexpr int kPanelHeight = 580;
    // A list row: the chooser's list is 1500 high for its fifteen rows.
    static constexpr int kRowWidth = 220;
    static constexpr int kRowHeight = 100;

    [[nodiscard]] std::string name() const override { return "popup pictures"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::RgbaImage flagRow(std::size_t index, bool picked);
    [[nodiscard]] static engine::CsbNodeData roundLayout();
};

}  // namespace assetgen
