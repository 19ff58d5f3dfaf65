#pragma once

#include <string>

#include "AssetFamily.h"

namespace assetgen {

// The particle files of the guide hand, the easy and normal boards and the end-of-level celebration
// ("Particle/…plist" and "Particle/Normal/…plist"). Each is drawn for what the game sets on it after
// loading: the file gives the rest (life, spread, colours, texture) and a finite duration for every
// effect but the endless star background.
class ParticleEffects : public AssetFamily {
public:
    [[nodiscard]] std::string name() const override { return "particle effects"; }
    bool generate(GenerationContext& context) override;
};

}  // namespace assetgen
