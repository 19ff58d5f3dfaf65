#include "effects/ParticleEffects.h"

#include "effects/ParticlePlist.h"
#include "effects/ParticleRecipe.h"

namespace assetgen {
namespace {

// Textures shared with the loading screen's cache live in "Particle/"; the "Particle/Normal/" files name
// them by that path, since they are not beside them.
constexpr const char* kSharedStar = "Particle/starly.png";
constexpr const char* kSharedHeart = "Particle/heart.png";

// The guide hand's sparkle where it lets go. The game tints it yellow and the hand shrinks it away
// after a third of a second, so a short white spray is all it needs. Boards are light: added light
// would turn the yellow white, so it paints instead.
ParticleRecipe guideTrail() {
    return {.texture = "parMove.png",
            .duration = 0.35,
            .maxParticles = 60,
            .life = 0.45,
            .lifeVar = 0.15,
            .angle = 90.0,
            .angleVar = 180.0,
            .speed = 120.0,
            .speedVar = 40.0,
            .gravity = {0.0, -60.0},
            .startSize = 22.0,
            .startSizeVar = 6.0,
            .endSize = 4.0,
            .endSizeVar = 2.0,
            .startSpinVar = 90.0,
            .endSpinVar = 180.0,
            .endColour = {1.0, 1.0, 0.7, 0.0}};
}

// Easy mode's sky of stars over the background: the game makes them 3 to 8 units, so they are gold and
// cream specks that swell and fade all over the screen, tall 4:3 screens included. Solid stars, since a
// twinkle's thin arms vanish at that size; painted, not added, so they still show on a pale sky.
ParticleRecipe starBackground() {
    return {.texture = "starly.png",
            .duration = -1.0,
            .maxParticles = 250,
            .life = 3.0,
            .lifeVar = 1.0,
            .angle = 90.0,
            .angleVar = 180.0,
            .speed = 8.0,
            .speedVar = 6.0,
            .positionVar = {700.0, 520.0},
            .startSize = 3.0,
            .startSizeVar = 2.0,
            .endSize = 8.0,
            .endSizeVar = 6.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .startColour = {1.0, 0.9, 0.55, 0.9},
            .startColourVar = {0.0, 0.1, 0.4, 0.1},
            .endColour = {1.0, 0.9, 0.6, 0.3}};
}

// Easy mode's correct drop: a ring of gold sparks that leaves the piece once, slows as it grows and
// turns pink as it fades; solid stars for the same reason as the sky's, the game keeping them as small.
// A long life over a very short duration lets the whole ring out within a few frames.
ParticleRecipe sparkleRing() {
    return {.texture = "starly.png",
            .duration = 0.12,
            .maxParticles = 1500,
            .life = 0.9,
            .lifeVar = 0.1,
            .angleVar = 180.0,
            .speed = 300.0,
            .speedVar = 15.0,
            .radialAccel = -300.0,
            .tangentialAccelVar = 40.0,
            .startSize = 3.0,
            .startSizeVar = 1.0,
            .endSize = 8.0,
            .endSizeVar = 4.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .startColour = {1.0, 0.8, 0.25, 1.0},
            .startColourVar = {0.0, 0.15, 0.25, 0.0},
            .endColour = {1.0, 0.5, 0.8, 0.0}};
}

// A popped ball. The game sets the rate, duration, speed, additive light and the spin and end-size
// spreads; the file makes them big golden-to-pink stars thrown all round and dropping as they fade.
ParticleRecipe balloonPop() {
    return {.texture = "starly.png",
            .duration = 0.9,
            .maxParticles = 80,
            .life = 0.7,
            .lifeVar = 0.2,
            .angleVar = 180.0,
            .speed = 300.0,
            .speedVar = 80.0,
            .gravity = {0.0, -300.0},
            .startSize = 60.0,
            .startSizeVar = 20.0,
            .endSize = 15.0,
            .startSpinVar = 90.0,
            .startColour = {1.0, 0.9, 0.45, 0.85},
            .startColourVar = {0.0, 0.1, 0.4, 0.0},
            .endColour = {1.0, 0.6, 0.9, 0.0},
            .endColourVar = {0.0, 0.2, 0.1, 0.0},
            .additive = true};
}

// The party poppers: tumbling confetti thrown up and to the right (the right popper is turned to 145°
// by the game) that arcs over and falls. Each channel strays on its own, so they stay light enough to
// never mix into a grey.
ParticleRecipe popperConfetti() {
    return {.texture = "parEndHard.png",
            .duration = 0.5,
            .maxParticles = 300,
            .life = 1.8,
            .lifeVar = 0.4,
            .angle = 35.0,
            .angleVar = 18.0,
            .speed = 800.0,
            .speedVar = 200.0,
            .gravity = {0.0, -350.0},
            .startSize = 26.0,
            .startSizeVar = 8.0,
            .endSize = 18.0,
            .endSizeVar = 6.0,
            .startSpinVar = 180.0,
            .endSpin = 540.0,
            .endSpinVar = 360.0,
            .startColour = {0.85, 0.8, 0.85, 1.0},
            .startColourVar = {0.15, 0.2, 0.15, 0.0},
            .endColour = {0.95, 0.9, 0.95, 0.9},
            .endColourVar = {0.05, 0.1, 0.05, 0.0}};
}

// Normal mode's placed piece: the game cuts it to 0.3 s, in which a dense puff of gold stars flies off.
// Painted: so many stars added together would be a white blot on a light picture.
ParticleRecipe placedPieceStars() {
    return {.texture = "starly.png",
            .duration = 0.3,
            .maxParticles = 240,
            .life = 0.8,
            .lifeVar = 0.2,
            .angleVar = 180.0,
            .speed = 260.0,
            .speedVar = 80.0,
            .gravity = {0.0, -150.0},
            .startSize = 30.0,
            .startSizeVar = 10.0,
            .endSize = 10.0,
            .endSizeVar = 4.0,
            .startSpinVar = 180.0,
            .endSpinVar = 360.0,
            .startColour = {1.0, 0.8, 0.3, 1.0},
            .startColourVar = {0.0, 0.15, 0.3, 0.0},
            .endColour = {1.0, 0.55, 0.85, 0.0}};
}

// The star button's first show: the game spreads it over the screen and sends it downwards at speed
// for two seconds; the file caps how many fill the screen and how long each glows.
ParticleRecipe starShower() {
    return {.texture = kSharedStar,
            .duration = 2.0,
            .maxParticles = 1000,
            .life = 1.0,
            .lifeVar = 0.3,
            .angle = 270.0,
            .angleVar = 90.0,
            .speed = 300.0,
            .gravity = {-20.0, 80.0},
            .startSize = 20.0,
            .startSizeVar = 10.0,
            .endSize = 10.0,
            .endSizeVar = 15.0,
            .startSpin = 20.0,
            .startSpinVar = 30.0,
            .endSpin = 200.0,
            .endSpinVar = 90.0,
            .startColour = {1.0, 0.85, 0.5, 1.0},
            .startColourVar = {0.0, 0.15, 0.5, 0.0},
            .endColour = {1.0, 0.6, 1.0, 0.0},
            .additive = true};
}

// The star button's rocket: while the emitter climbs with its invisible rocket the stars fall behind it
// as a trail; once it is above the screen the game spreads it out, and the same stars rain down.
ParticleRecipe rocketStars() {
    return {.texture = kSharedStar,
            .duration = 4.0,
            .maxParticles = 300,
            .life = 2.2,
            .lifeVar = 0.5,
            .angle = 270.0,
            .angleVar = 25.0,
            .speed = 120.0,
            .speedVar = 40.0,
            .gravity = {0.0, -120.0},
            .positionVar = {8.0, 0.0},
            .startSize = 30.0,
            .startSizeVar = 10.0,
            .endSize = 40.0,
            .endSizeVar = 10.0,
            .startSpinVar = 180.0,
            .endSpinVar = 180.0,
            .startColour = {1.0, 0.95, 0.6, 1.0},
            .startColourVar = {0.0, 0.05, 0.4, 0.0},
            .endColour = {1.0, 0.5, 0.8, 0.0},
            .endColourVar = {0.0, 0.3, 0.2, 0.0}};
}

// The flower button: pink and lilac petals (and, in the second burst, whole flowers) drifting down and
// tumbling over the screen.
ParticleRecipe petalFall() {
    return {.texture = "petal.png",
            .duration = 2.5,
            .maxParticles = 800,
            .life = 2.0,
            .lifeVar = 0.5,
            .angle = 270.0,
            .angleVar = 60.0,
            .speed = 60.0,
            .speedVar = 30.0,
            .gravity = {0.0, -40.0},
            .startSize = 20.0,
            .startSizeVar = 8.0,
            .endSize = 10.0,
            .endSizeVar = 4.0,
            .startSpinVar = 180.0,
            .endSpinVar = 360.0,
            .startColour = {1.0, 0.5, 0.72, 1.0},
            .startColourVar = {0.0, 0.15, 0.2, 0.0},
            .endColour = {1.0, 0.7, 0.85, 0.4}};
}

// The butterfly button's first show: the game throws them out fast from all over the screen; they only
// tilt a little, as butterflies do, and drift upwards.
ParticleRecipe butterflyFlurry() {
    return {.texture = "butterfly.png",
            .duration = 2.5,
            .maxParticles = 300,
            .life = 1.5,
            .lifeVar = 0.4,
            .angleVar = 180.0,
            .speed = 300.0,
            .speedVar = 60.0,
            .gravity = {0.0, 40.0},
            .startSize = 25.0,
            .startSizeVar = 20.0,
            .endSize = 35.0,
            .endSizeVar = 20.0,
            .startSpinVar = 25.0,
            .endSpinVar = 25.0,
            .startColour = {0.65, 0.5, 1.0, 1.0},
            .startColourVar = {0.35, 0.2, 0.0, 0.0},
            .endColour = {1.0, 0.8, 1.0, 0.6}};
}

// The butterfly button's second show: a fountain of butterflies from the middle that rises, opens out
// and falls back over the screen.
ParticleRecipe butterflyFountain() {
    return {.texture = "butterfly.png",
            .duration = 2.0,
            .maxParticles = 160,
            .life = 2.2,
            .lifeVar = 0.4,
            .angle = 90.0,
            .angleVar = 35.0,
            .speed = 420.0,
            .speedVar = 120.0,
            .gravity = {0.0, -260.0},
            .positionVar = {60.0, 20.0},
            .startSize = 40.0,
            .startSizeVar = 12.0,
            .endSize = 30.0,
            .endSizeVar = 10.0,
            .startSpinVar = 25.0,
            .endSpinVar = 25.0,
            .startColour = {0.65, 0.6, 1.0, 1.0},
            .startColourVar = {0.35, 0.25, 0.0, 0.0},
            .endColour = {1.0, 0.85, 1.0, 0.6}};
}

// The heart button's first show: pink hearts rising gently all over the screen like little balloons.
ParticleRecipe risingHearts() {
    return {.texture = kSharedHeart,
            .duration = 2.5,
            .maxParticles = 240,
            .life = 2.0,
            .lifeVar = 0.5,
            .angle = 90.0,
            .angleVar = 20.0,
            .speed = 120.0,
            .speedVar = 40.0,
            .gravity = {0.0, 60.0},
            .startSize = 24.0,
            .startSizeVar = 10.0,
            .endSize = 40.0,
            .endSizeVar = 30.0,
            .startSpinVar = 20.0,
            .endSpinVar = 30.0,
            .startColour = {1.0, 0.55, 0.75, 1.0},
            .startColourVar = {0.0, 0.2, 0.15, 0.0},
            .endColour = {1.0, 0.8, 0.9, 0.3}};
}

// The heart button's second show: a burst of big hearts out of the middle, slowing as they spread.
ParticleRecipe heartBurst() {
    return {.texture = kSharedHeart,
            .duration = 0.4,
            .maxParticles = 400,
            .life = 1.6,
            .lifeVar = 0.3,
            .angleVar = 180.0,
            .speed = 350.0,
            .speedVar = 60.0,
            .radialAccel = -200.0,
            .startSize = 46.0,
            .startSizeVar = 14.0,
            .endSize = 20.0,
            .endSizeVar = 8.0,
            .startSpinVar = 20.0,
            .endSpinVar = 30.0,
            .startColour = {1.0, 0.45, 0.65, 1.0},
            .startColourVar = {0.0, 0.25, 0.2, 0.0},
            .endColour = {1.0, 0.75, 0.85, 0.3}};
}

struct EffectFile {
    const char* path;
    ParticleRecipe (*recipe)();
};

}  // namespace

bool ParticleEffects::generate(GenerationContext& context) {
    const EffectFile files[] = {
        {"Particle/parMove.plist", guideTrail},
        {"Particle/StarBgParticle.plist", starBackground},
        {"Particle/AboutSparkle.plist", sparkleRing},
        {"Particle/star.plist", balloonPop},
        {"Particle/parEndHard.plist", popperConfetti},
        {"Particle/starParticle.plist", placedPieceStars},
        {"Particle/Normal/normal2.plist", starShower},
        {"Particle/Normal/parSao2.plist", rocketStars},
        {"Particle/Normal/parHoa.plist", petalFall},
        {"Particle/Normal/normal4.plist", butterflyFlurry},
        {"Particle/Normal/parBuom1.plist", butterflyFountain},
        {"Particle/Normal/parTim1.plist", risingHearts},
        {"Particle/Normal/parTim2.plist", heartBurst},
    };
    bool ok = true;
    for (const EffectFile& file : files)
        ok &= context.output.write(file.path, ParticlePlist::toText(file.recipe())) !=
              OutputFolder::Outcome::Failed;
    return ok;
}

}  // namespace assetgen
