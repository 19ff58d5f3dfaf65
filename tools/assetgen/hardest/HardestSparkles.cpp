/*
 * Returns two fixed particle recipes built on one shared texture; the initialisers must stay in
 * ParticleRecipe's member order, and members left out take its defaults.
 */
#include "hardest/HardestSparkles.h"

#include "hard/HardSparkles.h"

namespace assetgen {

// Green starts at 0.9 ± 0.1 and blue at 0.5 ± 0.4, so both stay within 0 to 1; alpha has no
// variance.
ParticleRecipe HardestSparkles::edgeTrail() {
    return {.texture = HardSparkles::kTexture,
            .maxParticles = 90,
            .life = 0.9,
            .lifeVar = 0.3,
            .angleVar = 180.0,
            .speed = 30.0,
            .speedVar = 15.0,
            .positionVar = {8.0, 8.0},
            .startSize = 26.0,
            .startSizeVar = 8.0,
            .endSize = 6.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .startColour = {1.0, 0.9, 0.5, 1.0},
            .startColourVar = {0.0, 0.1, 0.4, 0.0},
            .endColour = {1.0, 0.5, 0.9, 0.0},
            .additive = true};
}

// Positions vary by 50 each way against the trail's 8, spreading fewer sparkles wider; alpha falls
// to 0, so each fades out rather than vanishing abruptly.
ParticleRecipe HardestSparkles::endButton() {
    return {.texture = HardSparkles::kTexture,
            .maxParticles = 30,
            .life = 1.0,
            .lifeVar = 0.3,
            .angleVar = 180.0,
            .speed = 50.0,
            .speedVar = 20.0,
            .positionVar = {50.0, 50.0},
            .startSize = 18.0,
            .startSizeVar = 6.0,
            .endSize = 4.0,
            .startSpinVar = 90.0,
            .endSpin = 180.0,
            .startColour = {1.0, 1.0, 0.8, 1.0},
            .endColour = {1.0, 0.8, 0.3, 0.0},
            .additive = true};
}

}  // namespace assetgen
