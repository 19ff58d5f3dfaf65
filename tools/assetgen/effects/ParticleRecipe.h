#pragma once

#include <string>

#include "Rgba.h"

namespace assetgen {

// A point or a per-axis amount, in design units (y up).
struct Axes {
    double x = 0.0;
    double y = 0.0;
};

// One particle effect as the particle-designer keys describe it, in gravity mode with free particles.
// Angles in degrees (0 right, counter-clockwise), spins in degrees clockwise, sizes in design units,
// times in seconds, colours 0..1. A "Var" value is how far a particle may stray either way. The file's
// emission rate is not a key of its own: readers take maxParticles / life, so a short duration over a
// long life gives a quick burst.
struct ParticleRecipe {
    std::string texture;
    // -1 emits for ever.
    double duration = -1.0;
    int maxParticles = 100;
    double life = 1.0, lifeVar = 0.0;
    double angle = 90.0, angleVar = 0.0;
    double speed = 0.0, speedVar = 0.0;
    Axes gravity{};
    double radialAccel = 0.0, radialAccelVar = 0.0;
    double tangentialAccel = 0.0, tangentialAccelVar = 0.0;
    Axes positionVar{};
    double startSize = 32.0, startSizeVar = 0.0;
    double endSize = 32.0, endSizeVar = 0.0;
    double startSpin = 0.0, startSpinVar = 0.0;
    double endSpin = 0.0, endSpinVar = 0.0;
    Rgba startColour{1.0, 1.0, 1.0, 1.0};
    Rgba startColourVar{0.0, 0.0, 0.0, 0.0};
    Rgba endColour{1.0, 1.0, 1.0, 0.0};
    Rgba endColourVar{0.0, 0.0, 0.0, 0.0};
    // Light adds up (glows, sparkles); otherwise particles paint over what is behind them.
    bool additive = false;
};

}  // namespace assetgen
