#pragma once

#include <string>
#include <vector>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The loading screen's pictures in "Home/": the plain white background, the game's logo (a crown over
// the title from the build settings) and the ring the radial progress indicator sweeps.
class HomeAssets : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "home pictures"; }
    bool generate(GenerationContext& context) override;

    // The logo, 700 × 300, with `title` in candy letters (split over two lines when long).
    [[nodiscard]] static engine::RgbaImage drawLogo(const std::string& title);
    // "Princess Puzzle Party" → {"Princess", "Puzzle Party"}: the break nearest the middle.
    [[nodiscard]] static std::vector<std::string> splitTitle(const std::string& title);
    // The progress ring, 400 × 400, clear in the middle so the logo under it stays visible.
    [[nodiscard]] static engine::RgbaImage drawProgressRing();
};

}  // namespace assetgen
