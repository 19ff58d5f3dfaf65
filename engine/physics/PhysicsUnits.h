#pragma once

#include <box2d/box2d.h>

#include "engine/base/Types.h"

namespace engine {

// Box2D works in metres and is at its best with moving things of 0.1 to 10 m; the game's bodies are 10
// to 300 design units across, so a hundred units make a metre. Only the physics folder sees metres.
inline constexpr float kDesignUnitsPerMetre = 100.f;

inline float toMetres(float units) {
    return units / kDesignUnitsPerMetre;
}

inline b2Vec2 toMetres(const Vec2& units) {
    return b2Vec2(toMetres(units.x), toMetres(units.y));
}

inline Vec2 toDesignUnits(const b2Vec2& metres) {
    return Vec2(metres.x * kDesignUnitsPerMetre, metres.y * kDesignUnitsPerMetre);
}

// Node rotations are clockwise degrees, Box2D angles counter-clockwise radians.
inline float toBodyAngle(float nodeDegrees) {
    return -degreesToRadians(nodeDegrees);
}

inline float toNodeRotation(float bodyRadians) {
    return radiansToDegrees(-bodyRadians);
}

}  // namespace engine
