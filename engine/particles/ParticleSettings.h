#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {

// Gravity: particles fly off at an angle and speed and are pulled by gravity and their accelerations.
// Radius: particles circle the emitter while their radius goes from a start to an end value.
enum class ParticleEmitterMode { Gravity, Radius };

// Where particles live once emitted. Free: where they were emitted, whatever the emitter does after.
// Relative: they follow the emitter's parent but not the emitter's own moves. Grouped: they move, turn
// and scale with the emitter.
enum class ParticlePositionType { Free, Relative, Grouped };

// Everything a particle file (the common particle-designer keys) says about an effect. Angles in degrees
// (0 to the right, counter-clockwise), spins in degrees clockwise, distances in design units, times in
// seconds, colours in 0..1. A "Var" value is the most a particle may differ either way.
struct ParticleSettings {
    // duration: emit for ever.
    static constexpr float kDurationInfinity = -1.f;
    // endSize: particles keep their start size.
    static constexpr float kStartSizeEqualToEndSize = -1.f;
    // endRadius: particles keep their start radius.
    static constexpr float kStartRadiusEqualToEndRadius = -1.f;

    int totalParticles = 0;
    float duration = kDurationInfinity;
    // Particles a second; a file gives totalParticles / life.
    float emissionRate = 0.f;
    ParticleEmitterMode emitterMode = ParticleEmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;

    float life = 0.f, lifeVar = 0.f;
    float angle = 0.f, angleVar = 0.f;
    // Each particle starts this far from the emitter at most, per axis.
    Vec2 posVar;

    float startSize = 0.f, startSizeVar = 0.f;
    float endSize = 0.f, endSizeVar = 0.f;
    Color4F startColor, startColorVar{0.f, 0.f, 0.f, 0.f};
    Color4F endColor, endColorVar{0.f, 0.f, 0.f, 0.f};
    float startSpin = 0.f, startSpinVar = 0.f;
    float endSpin = 0.f, endSpinVar = 0.f;

    // Gravity mode; gravity and accelerations in design units per second squared.
    Vec2 gravity;
    float speed = 0.f, speedVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;

    // Radius mode.
    float startRadius = 0.f, startRadiusVar = 0.f;
    float endRadius = 0.f, endRadiusVar = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;

    BlendMode blend = BlendMode::Normal;
    // As the file names it: relative to the file's folder, or found on the search paths.
    std::string textureFileName;
    // The picture inside the file (base64 of a gzip'd PNG), used when the named file is nowhere.
    std::string textureImageData;
};

}  // namespace engine
