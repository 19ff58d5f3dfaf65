/*
 * Gives the settings of two short particle effects and paints the single picture they share.
 * Settings that are not listed keep the defaults of the recipe type.
 */
#include "hard/HardSparkles.h"

#include "Canvas.h"
#include "Palette.h"

namespace assetgen {

// The end colour stays opaque, so a spark goes out by reaching the end of its life and not by
// fading.
ParticleRecipe HardSparkles::placedBurst() {
    return {.texture = kTexture,
            .duration = 0.3,
            .maxParticles = 120,
            .life = 0.7,
            .lifeVar = 0.2,
            .angleVar = 180.0,
            .speed = 220.0,
            .speedVar = 60.0,
            .gravity = {0.0, -120.0},
            .positionVar = {30.0, 30.0},
            .startSize = 7.0,
            .startSizeVar = 3.0,
            .endSize = 9.0,
            .endSizeVar = 10.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .startColour = {1.0, 0.95, 0.6, 1.0},
            .startColourVar = {0.0, 0.05, 0.3, 0.0},
            .endColour = {1.0, 0.0, 1.0, 1.0},
            .additive = true};
}

// Far calmer than the burst, with 14 particles against 120. Here the end colour has alpha 0, so
// the sparks fade out.
ParticleRecipe HardSparkles::jewelTwinkle() {
    return {.texture = kTexture,
            .duration = 0.5,
            .maxParticles = 14,
            .life = 0.8,
            .lifeVar = 0.2,
            .angleVar = 180.0,
            .speed = 25.0,
            .speedVar = 10.0,
            .positionVar = {14.0, 14.0},
            .startSize = 7.0,
            .startSizeVar = 2.0,
            .endSize = 9.0,
            .endSizeVar = 10.0,
            .startSpinVar = 45.0,
            .endSpin = 90.0,
            .startColour = {1.0, 1.0, 1.0, 1.0},
            .endColour = {1.0, 0.9, 0.6, 0.0},
            .additive = true};
}

engine::RgbaImage HardSparkles::texture() {
    Canvas canvas(kTextureSize, kTextureSize);
    const double c = kTextureSize / 2.0;
    // The glow goes down first so the twinkle lies on top. Its radius of 32 just reaches the
    // edges.
    canvas.glow(c, c, c, palette::kWhite.withAlpha(0.55));
    canvas.twinkleSticker(c, c, kTextureSize * 0.95, palette::kWhite);
    return canvas.toImage();
}

}  // namespace assetgen
