/*
 * Moves a gain frame by frame towards a target: fadeTo publishes target and step through atomics,
 * while gain_ belongs to the device thread.
 */
#include "engine/audio/OutputFade.h"

#include <algorithm>
#include <cmath>

namespace engine {

void OutputFade::fadeTo(float target, float seconds) {
    const float frames = std::max(1.f, seconds * static_cast<float>(framesPerSecond_));
    stepPerFrame_ = 1.f / frames;
    // Stored after the step, and apply loads them the other way round, so a new target is never
    // paired with an old step.
    target_ = std::clamp(target, 0.f, 1.f);
}

bool OutputFade::apply(int16_t* samples, std::size_t frames, int channels) {
    const float target = target_.load();
    const float step = stepPerFrame_.load();
    if (gain_ == target && target == 1.f)
        return false;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // min and max stop the gain exactly on the target, so the equality tests hold.
        gain_ = gain_ < target ? std::min(target, gain_ + step) : std::max(target, gain_ - step);
        for (int channel = 0; channel < channels; ++channel) {
            int16_t& sample =
                samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
            sample = static_cast<int16_t>(std::lround(static_cast<float>(sample) * gain_));
        }
    }
    return target == 0.f && gain_ == 0.f;
}

}  // namespace engine
