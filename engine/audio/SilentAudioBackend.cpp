/*
 * Times sounds by arithmetic on a clock: load measures a file, start takes a slot in voices_, and
 * isFinished compares position with the clip's length. The voice number is the slot index, and a
 * slot stays taken until stop, even after its sound has run out. A paused voice lives on
 * playedBefore alone; a running one adds the time since resumedAt.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {
    std::string error;
    if (!decoder_.open("dummy", error))
        log("AudioEngine: no decoder for the silent backend (%s); sounds play until stopped", error.c_str());
}

bool SilentAudioBackend::load(const std::string& fullPath, AudioClip& clip, std::string& error) {
    clip.chunk = nullptr;
    clip.seconds = 0.0;
    // Without a decoder seconds stays 0, which isFinished reads as unknown length, so the voice
    // never ends by itself.
    if (!decoder_.isOpen()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(fullPath, ignored))
            return true;
        error = "file not found";
        return false;
    }
    // Only the length is kept: nothing is ever mixed, so samples or a stream would just hold memory.
    if (!decoder_.load(fullPath, clip, error))
        return false;
    MixerDevice::unload(clip);
    return true;
}

void SilentAudioBackend::unload(AudioClip& clip) {
    clip = AudioClip{};
}

int SilentAudioBackend::start(const AudioClip& clip, bool loop, float) {
    auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (slot == voices_.end())
        slot = voices_.insert(voices_.end(), Voice{});
    *slot = Voice{clip.seconds, loop, true, false, 0.0, now()};
    return static_cast<int>(slot - voices_.begin());
}

void SilentAudioBackend::stop(int voice) {
    if (Voice* v = find(voice))
        v->active = false;
}

void SilentAudioBackend::pause(int voice) {
    Voice* v = find(voice);
    if (!v || v->paused)
        return;
    // Taken before paused is set, since position then returns the old playedBefore. Started at 10
    // s and paused at 13 s, this stores 3; resumed at 20 s, the position at 22 s is 5.
    v->playedBefore = position(*v);
    v->paused = true;
}

void SilentAudioBackend::resume(int voice) {
    Voice* v = find(voice);
    if (!v || !v->paused)
        return;
    v->resumedAt = now();
    v->paused = false;
}

bool SilentAudioBackend::isFinished(int voice) {
    const Voice* v = find(voice);
    return v && !v->loop && v->seconds > 0.0 && position(*v) >= v->seconds;
}

double SilentAudioBackend::position(const Voice& voice) const {
    if (voice.paused)
        return voice.playedBefore;
    // A clock made afresh (a new director) starts again; never count backwards.
    return voice.playedBefore + std::max(0.0, now() - voice.resumedAt);
}

// The pointer goes into voices_, so it must not be kept across start, which may grow the vector.
SilentAudioBackend::Voice* SilentAudioBackend::find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size()))
        return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    return v.active ? &v : nullptr;
}

}  // namespace engine
