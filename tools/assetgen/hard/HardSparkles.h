#pragma once

#include "effects/ParticleRecipe.h"
#include "engine/formats/EncipheredImage.h"

namespace assetgen {

// The sparkles of hard mode's pieces, in "Particle/HardTiny/": the burst of a piece snapping home and
// the twinkle a jewel gives every few seconds. The game sets their sizes (7 growing to 9, the end
// spread 10) and the burst's magenta end and 0.3 s; the files give the rest.
class HardSparkles {
public:
    static constexpr const char* kTexture = "hardTwinkle.png";
    static constexpr int kTextureSize = 64;

    [[nodiscard]] static ParticleRecipe placedBurst();
    [[nodiscard]] static ParticleRecipe jewelTwinkle();
    // A white four-point twinkle with a soft glow; the effects tint it.
    [[nodiscard]] static engine::RgbaImage texture();
};

}  // namespace assetgen
