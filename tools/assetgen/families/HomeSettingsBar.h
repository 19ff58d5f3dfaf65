#pragma once

#include <string>

#include "AssetFamily.h"
#include "effects/ParticleRecipe.h"
#include "engine/formats/CsbNodeData.h"

namespace assetgen {

// The home screen's folding settings bar and the sparkle over its princess:
// - "Home/Home/SettingNode.csb": the bar, folded. "setting" (the gear toggle) at the bar's origin; "music",
//   "language", "info" and "share" stacked out of sight up and to the left, where the game folds them;
//   the two switches "cbMusic" and "cbSpeaker" hidden further left; "helper", the screen-wide catcher,
//   out of sight. The round buttons are frames of the loading screen's "Home/Home_btn/HomeBtn" sheet.
// - "Home/Home/HomeBtn_02.png": the strip behind the unfolded buttons, drawn upright (the game turns it
//   a quarter left), long enough to run from the gear past the fourth button;
// - "Home/Home/music2_1.png" / "music2_2.png" (music on / off), "music1_1.png" / "music1_2.png" (sound on
//   / off): the switches, round buttons like the bar's, the off ones pale and struck through;
// - "Home/TranWhite.png": the catcher's picture, clear white the game stretches over the screen;
// - "Home/Home/parS.csb": the path of the princess's sparkle, points tagged 0 upwards as offsets from
//   where it starts (the middle of the picture), winding up round her;
// - "Particle/parS.plist" (that sparkle, sized and coloured by the game) and "Particle/setting2.plist"
//   (the glitter over the unfolded strip, its rate, spread, life and sizes set by the game).
class HomeSettingsBar : public AssetFamily {
public:
    // The round buttons' size in the sheet; the fold positions are multiples of it.
    static constexpr int kButtonSize = 120;
    static constexpr int kStripWidth = 120;
    static constexpr int kStripHeight = 560;

    [[nodiscard]] std::string name() const override { return "home settings bar"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::CsbNodeData barLayout();
    [[nodiscard]] static engine::CsbNodeData sparklePath();
    [[nodiscard]] static ParticleRecipe princessSparkle();
    [[nodiscard]] static ParticleRecipe stripGlitter();
};

}  // namespace assetgen
