#pragma once

#include "engine/base/Types.h"

namespace engine {

// One live particle. Its place is `origin + offset`, where the origin is what the position type keeps
// still: the emitter's world point (free), its point in the parent (relative), or the emitter itself
// (grouped, origin zero).
struct Particle {
    Vec2 origin;
    Vec2 offset;
    Color4F colour;
    Color4F colourPerSecond;
    float size = 0.f;
    float sizePerSecond = 0.f;
    float rotation = 0.f;  // degrees, clockwise
    float rotationPerSecond = 0.f;
    float timeToLive = 0.f;

    // Gravity mode.
    Vec2 velocity;
    float radialAccel = 0.f;
    float tangentialAccel = 0.f;

    // Radius mode: the circle's centre is `origin + start`, the particle `radius` away at `angle`.
    Vec2 start;
    float angle = 0.f;  // radians, counter-clockwise
    float anglePerSecond = 0.f;
    float radius = 0.f;
    float radiusPerSecond = 0.f;
};

}  // namespace engine
