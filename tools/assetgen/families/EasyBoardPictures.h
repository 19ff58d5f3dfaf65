#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The easy board's furniture: the piece frame "EasyMode/choose_bg.png", the drop marker "cham.png"
// (nearly clear; its size is how close to the middle a piece must land), the menu button
// "Home/Menu.png", the end buttons "Home/next_bt.png" and "Home/replay_bt.png", and the guide hand
// "Home/guide.png", whose fingertip is at the picture's centre because the hand is placed by it.
class EasyBoardPictures : public AssetFamily {
public:
    // Its window holds the largest piece at scale 0.3; three frames still fit down a 600-high screen.
    static constexpr int kFrameSize = 196;
    static constexpr int kFrameBorder = 20;
    // About a fifth of a piece.
    static constexpr int kMarkerSize = 88;

    [[nodiscard]] std::string name() const override { return "easy board pictures"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::RgbaImage drawFrame();
    [[nodiscard]] static engine::RgbaImage drawGuideHand();
};

}  // namespace assetgen
