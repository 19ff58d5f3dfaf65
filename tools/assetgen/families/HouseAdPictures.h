#pragma once

#include "AssetFamily.h"

namespace assetgen {

// The desktop's house-ad card: "Desktop/ad-panel.png" (the rounded card), "Desktop/ad-close.png" (the
// round close button with its cross), "Desktop/ad-ring.png" (the ring the countdown sweeps round the
// button), "Desktop/promo-fallback.png" (a party picture for a promoted game without a picture of its
// own) and "Desktop/promo-name.png" (the promoted game's name in the pack's lettering); and for the
// grown-up check before a link leaves the game, "Desktop/gate-hold.png" (a padlock button in its pale
// track) and "Desktop/gate-ring.png" (the ring that fills the track while the button is held).
class HouseAdPictures : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "house-ad pictures"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
