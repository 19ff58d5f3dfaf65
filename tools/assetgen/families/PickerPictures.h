#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The princess picker's own pictures: the round list button "res/btnList.png", the strip's frame
// "res/khung1.png", the invisible entry button "res/NormalWhite.png" (its size is an entry's touch area)
// and the plain white "Home/NormalWhite.png" the dimming button stretches over the screen.
class PickerPictures : public AssetFamily {
public:
    // An entry: a doll's body picture shown at 0.4 fits inside, and the strip's 225 points above the
    // room kept below the entries hold it exactly.
    static constexpr int kEntryWidth = 160;
    static constexpr int kEntryHeight = 225;
    static constexpr int kListButtonSize = 96;
    static constexpr int kFrameWidth = 1334;
    static constexpr int kFrameHeight = 300;
    static constexpr int kWhiteSize = 64;

    [[nodiscard]] std::string name() const override { return "picker pictures"; }
    bool generate(GenerationContext& context) override;

    // The list button with its arrow pointing up: the game shows it flipped (pointing down) while the
    // strip is closed and upright while it is open.
    [[nodiscard]] static engine::RgbaImage drawListButton();
    // The frame: a padded pink panel with a pale cream window where the bodies stand.
    [[nodiscard]] static engine::RgbaImage drawFrame();
};

}  // namespace assetgen
