#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace engine {

// A gain ramp over the mixed output, so pausing and resuming everything fades instead of clicking.
// The main thread says where the gain goes and how fast; the sound device's thread applies it to each
// buffer it mixes.
class OutputFade {
public:
    // `framesPerSecond`: the device's rate.
    explicit OutputFade(int framesPerSecond = 44100) : framesPerSecond_(framesPerSecond) {}

    // Main thread: ramps the gain to `target` (0 or 1) over `seconds` from wherever it is now.
    void fadeTo(float target, float seconds);
    [[nodiscard]] float target() const { return target_.load(); }

    // Device thread: scales `frames` frames of `channels` interleaved 16-bit samples. True when the
    // gain has reached silence on its way to 0 (the output may be paused now).
    bool apply(int16_t* samples, std::size_t frames, int channels);
    // Device thread: the gain reached so far.
    [[nodiscard]] float gain() const { return gain_; }

private:
    int framesPerSecond_;
    std::atomic<float> target_{1.f};
    std::atomic<float> stepPerFrame_{1.f};
    float gain_ = 1.f;
};

}  // namespace engine
