#pragma once

#include <string>

#include "AssetFamily.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The textures only the celebration's particle files use, beside them in "Particle/Normal/": a flower
// petal ("petal.png") and a butterfly ("butterfly.png"). Near-white, so the files' colours tint them;
// faint inner lines keep the shape readable once tinted.
class EffectTextures : public AssetFamily {
public:
    static constexpr int kSize = 64;

    [[nodiscard]] std::string name() const override { return "effect textures"; }
    bool generate(GenerationContext& context) override;

    [[nodiscard]] static engine::RgbaImage drawPetal();
    [[nodiscard]] static engine::RgbaImage drawButterfly();
};

}  // namespace assetgen
