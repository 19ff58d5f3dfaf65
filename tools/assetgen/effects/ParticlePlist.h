#pragma once

#include <string>

#include "effects/ParticleRecipe.h"

namespace assetgen {

// Writes a recipe as a particle property list in the common particle-designer key set, keys in
// alphabetical order as the designer tools save them, so any tool that reads those files opens ours.
class ParticlePlist {
public:
    [[nodiscard]] static std::string toText(const ParticleRecipe& recipe);
};

}  // namespace assetgen
