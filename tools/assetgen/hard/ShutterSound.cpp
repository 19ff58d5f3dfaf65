/*
 * Builds a short sound as float samples by mixing two decaying bursts of filtered noise into one
 * silent buffer. The scaling to a fixed peak comes last, because the bursts overlap and only their
 * sum shows how loud the result is.
 */
#include "hard/ShutterSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Synth.h"

namespace assetgen {
namespace {

constexpr double kSeconds = 0.35;
constexpr double kSecondClick = 0.11;

// A fixed noise sequence, so the same file comes out every run.
class Noise {
public:
    float next() {
        // Unsigned overflow wraps, which the sequence relies on. The upper 24 bits fit a float
        // exactly, and the result runs from -1 up to just below 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    }

private:
    uint32_t state_ = 12345u;
};

void click(std::vector<float>& samples, double start, double decaySeconds, double brightness, float level) {
    // Both clicks start from the same noise and differ in filter, decay and level. Samples are
    // added to, so the second click keeps the first one's tail.
    Noise noise;
    float smooth = 0.f;
    const auto first = static_cast<std::size_t>(start * Synth::kSampleRate);
    for (std::size_t i = first; i < samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / Synth::kSampleRate;
        // A one-pole low-pass: the lower the brightness, the softer and duller the click.
        smooth += static_cast<float>(brightness) * (noise.next() - smooth);
        samples[i] += level * smooth * static_cast<float>(std::exp(-t / decaySeconds));
    }
}

}  // namespace

std::vector<float> ShutterSound::render() {
    std::vector<float> samples(static_cast<std::size_t>(kSeconds * Synth::kSampleRate), 0.f);
    click(samples, 0.0, 0.012, 0.6, 0.9f);
    click(samples, kSecondClick, 0.02, 0.35, 0.8f);
    float peak = 0.f;
    for (const float s : samples)
        peak = std::max(peak, std::abs(s));
    // A silent buffer stays at zero instead of dividing by zero.
    for (float& s : samples)
        s *= peak > 0.f ? 0.8f / peak : 0.f;
    return samples;
}

}  // namespace assetgen
