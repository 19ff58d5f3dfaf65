#pragma once

#include "DollLook.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// Draws the layers of a dress-up doll. Every layer is a picture of the same size with the doll in the
// same place, so the layers fit exactly when stacked at one position: body, then dress, hair, crown.
class DollPainter {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 480;

    // One layer of the doll `look`.
    [[nodiscard]] static engine::RgbaImage draw(const DollLook& look, DollLayer layer);
};

}  // namespace assetgen
