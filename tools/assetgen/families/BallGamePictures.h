#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The end-of-level celebration's buttons: the four effect buttons "NormalMode/sao", "hoa", "buom" and
// "tim" (star, flower, butterfly, heart), each plain ("…1.png") and highlighted ("…2.png"), and the two
// party poppers "HardMode/Res/party1.png" (bottom left, aiming up and right) and "party2.png" (its
// mirror image for the bottom right).
class BallGamePictures : public AssetFamily {
public:
    static constexpr int kEffectButtonSize = 176;

    [[nodiscard]] std::string name() const override { return "ball game pictures"; }
    bool generate(GenerationContext& context) override;

    // Star, flower, butterfly or heart (0 … 3) on a round bubble; `highlighted` adds a gold ring and
    // sparkles.
    [[nodiscard]] static engine::RgbaImage drawEffectButton(int kind, bool highlighted);
    // The left popper; `mirrored` gives the right one.
    [[nodiscard]] static engine::RgbaImage drawPopper(bool mirrored);
};

}  // namespace assetgen
