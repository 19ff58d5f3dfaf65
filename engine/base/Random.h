#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seam for randomness. Without a seed everything behaves as on a device: C rand seeded from
// the clock and random_device-seeded engines. With `--seed N` every draw becomes reproducible.
class Random {
public:
    // Makes every later draw reproducible from `seed`; also seeds C rand.
    static void setSeed(uint32_t seed);
    [[nodiscard]] static bool isSeeded();
    // A seed for a new std::mt19937: from std::random_device, or from the fixed seed sequence.
    [[nodiscard]] static uint32_t deviceSeed();
    // Seeds C rand from the clock (or the fixed seed); the game calls this where a device would call
    // srand(time).
    static void seedCRandFromClock();
    // The engine's shared engine (particles, variances).
    [[nodiscard]] static std::mt19937& shared();
    // Uniform in [low, high].
    [[nodiscard]] static float range(float low, float high);
    // Uniform in [-1, 1]: the particle variance draw.
    [[nodiscard]] static float minus1To1();
};

}  // namespace engine
