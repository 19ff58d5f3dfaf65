#include "engine/base/Random.h"

#include <cstdlib>
#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<uint32_t>& fixedSeed() {
    static std::optional<uint32_t> seed;
    return seed;
}

// Successive device seeds under a fixed seed: deterministic but different for each engine created.
std::mt19937& seedSequence() {
    static std::mt19937 sequence(0);
    return sequence;
}

}  // namespace

void Random::setSeed(uint32_t seed) {
    fixedSeed() = seed;
    seedSequence().seed(seed);
    shared().seed(seed);
    std::srand(seed);
}

bool Random::isSeeded() {
    return fixedSeed().has_value();
}

uint32_t Random::deviceSeed() {
    if (fixedSeed()) {
        // mt19937 draws 32-bit values into a wider type.
        return static_cast<uint32_t>(seedSequence()());
    }
    std::random_device device;
    return device();
}

void Random::seedCRandFromClock() {
    if (fixedSeed()) {
        std::srand(*fixedSeed());
    } else {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
    }
}

std::mt19937& Random::shared() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

float Random::range(float low, float high) {
    std::uniform_real_distribution<float> dist(low, high);
    return dist(shared());
}

float Random::minus1To1() {
    return range(-1.f, 1.f);
}

}  // namespace engine
