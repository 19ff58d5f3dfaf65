#pragma once

#include "effects/ParticleRecipe.h"

namespace assetgen {

// The sparkles of hardest mode, in "Particle/HardTiny/" beside hard mode's twinkle texture: the trail
// that runs along the screen's edges after each placement, and the glitter round the end buttons.
class HardestSparkles {
public:
    [[nodiscard]] static ParticleRecipe edgeTrail();
    [[nodiscard]] static ParticleRecipe endButton();
};

}  // namespace assetgen
