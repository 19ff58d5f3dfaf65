#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/CsbNodeData.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The in-game loading overlay: "Loading/loading_bg.png" (the full-screen backdrop the game stretches over
// any screen, so it is a pattern without a horizon), the bar's fill "Loading/loading_bar.png" and trough
// "Loading/loading_shadow.png", and "res/LoadingLayer.csb" laying them out. The layout's children:
// "loading_bg_3" (a preview backdrop the game removes), "LoadingBar" and "loading_shadow", both drawn
// lying down, centred, for the game to stand upright.
class LoadingOverlay : public AssetFamily {
public:
    static constexpr int kBarLength = 460;
    static constexpr int kBarThickness = 54;

    [[nodiscard]] std::string name() const override { return "loading overlay"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::RgbaImage drawBackdrop();
    [[nodiscard]] static engine::CsbNodeData layout();
};

}  // namespace assetgen
