#include "engine/audio/MixerAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

bool MixerAudioBackend::open(std::string& error) {
    if (!device_.open("", error))
        return false;
    busy_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), false);
    return true;
}

bool MixerAudioBackend::load(const std::string& fullPath, AudioClip& clip, std::string& error) {
    clip.chunk = device_.load(fullPath, error);
    clip.seconds = device_.durationOf(clip.chunk);
    return clip.chunk != nullptr;
}

void MixerAudioBackend::unload(AudioClip& clip) {
    if (clip.chunk)
        Mix_FreeChunk(clip.chunk);
    clip.chunk = nullptr;
}

int MixerAudioBackend::start(const AudioClip& clip, bool loop, float volume) {
    const int channel = freeChannel();
    if (channel < 0 || !clip.chunk)
        return -1;
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, clip.chunk, loop ? -1 : 0) != channel)
        return -1;
    busy_[static_cast<std::size_t>(channel)] = true;
    return channel;
}

void MixerAudioBackend::stop(int voice) {
    if (!owns(voice))
        return;
    Mix_HaltChannel(voice);
    busy_[static_cast<std::size_t>(voice)] = false;
}

void MixerAudioBackend::pause(int voice) {
    if (owns(voice))
        Mix_Pause(voice);
}

void MixerAudioBackend::resume(int voice) {
    if (owns(voice))
        Mix_Resume(voice);
}

void MixerAudioBackend::setVolume(int voice, float volume) {
    if (owns(voice))
        Mix_Volume(voice, mixerVolume(volume));
}

bool MixerAudioBackend::isFinished(int voice) {
    // A paused channel still counts as playing, so only a sound that ran out reads as finished.
    return owns(voice) && Mix_Playing(voice) == 0;
}

// Many short effects at once (a burst of pops) may need more channels than we start with.
int MixerAudioBackend::freeChannel() {
    const auto found = std::find(busy_.begin(), busy_.end(), false);
    if (found != busy_.end())
        return static_cast<int>(found - busy_.begin());
    const int count = static_cast<int>(busy_.size());
    if (count >= kMaxChannels)
        return -1;
    busy_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(count * 2, kMaxChannels))), false);
    return static_cast<int>(busy_.size()) > count ? count : -1;
}

bool MixerAudioBackend::owns(int voice) const {
    return voice >= 0 && voice < static_cast<int>(busy_.size()) && busy_[static_cast<std::size_t>(voice)];
}

}  // namespace engine
