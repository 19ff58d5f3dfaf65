#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The particle textures in "Particle/" that the loading screen puts in the texture cache: soft white
// sprites (glow, stars, heart, twinkle, confetti, dots) that the particle files tint with their colours;
// and in "Particle/Normal/" the flower "1.png", star "3.png", butterfly "9.png" and "heart.png" that the
// end-of-level shows put on their second bursts.
class ParticleTextures : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "particle textures"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
