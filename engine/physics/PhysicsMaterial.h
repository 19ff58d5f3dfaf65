#pragma once

namespace engine {

// What a body's shapes are made of. Density in mass per square metre of the physics world (only the
// ratio between bodies matters), restitution 0 (dead) to 1 (full bounce), friction 0 (ice) upwards.
struct PhysicsMaterial {
    float density = 1.f;
    float restitution = 0.f;
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float densityValue, float restitutionValue, float frictionValue)
        : density(densityValue), restitution(restitutionValue), friction(frictionValue) {}
};

}  // namespace engine
