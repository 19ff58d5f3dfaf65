#pragma once

#include <vector>

#include "engine/formats/EncipheredImage.h"
#include "normal/NormalScene.h"

namespace assetgen {

// The eighteen normal-mode pictures, "BG_N1" first.
class NormalScenes {
public:
    // The game shows a picture at full width with its middle at 0.7 of the screen height, stretched
    // upwards by 1.18 (1.25 for one picture on tall screens). This height covers the space between the
    // bar and the top edge from the widest phone to a 4:3 tablet.
    static constexpr int kPictureWidth = 1334;
    static constexpr int kPictureHeight = 540;
    // The usual stretch; scenes are drawn squashed by it, so a sun on the screen is round.
    static constexpr double kStretch = 1.18;

    enum class Layers { Everything, PropsOnly };

    [[nodiscard]] static const std::vector<NormalScene>& all();
    // The picture of `scene`, kPictureWidth × kPictureHeight; PropsOnly leaves the backdrop out (clear).
    [[nodiscard]] static engine::RgbaImage draw(const NormalScene& scene, Layers layers);
};

}  // namespace assetgen
