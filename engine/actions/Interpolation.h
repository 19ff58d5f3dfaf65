#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

// Straight-line blend from a (t = 0) to b (t = 1); written as a weighted sum so both ends come out
// exactly, which `a + (b − a) · t` does not promise in floats. t outside [0, 1] extrapolates (eases).
[[nodiscard]] constexpr float lerp(float a, float b, float t) {
    return a * (1.f - t) + b * t;
}

[[nodiscard]] constexpr Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// The blend of two channel values (opacity, colour), rounded and kept within 0..255 when an ease
// overshoots.
[[nodiscard]] inline uint8_t lerpByte(float a, float b, float t) {
    return static_cast<uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
}

}  // namespace engine
