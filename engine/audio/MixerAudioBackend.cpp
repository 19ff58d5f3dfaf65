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

MixerAudioBackend::~MixerAudioBackend() {
    if (device_.isOpen())
        Mix_SetPostMix(nullptr, nullptr);
}

bool MixerAudioBackend::open(std::string& error) {
    if (!device_.open("", error))
        return false;
    busy_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), false);
    int frequency = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &outputChannels_) != 0 && format == AUDIO_S16SYS) {
        fade_ = std::make_unique<OutputFade>(frequency);
        Mix_SetPostMix(fadeMixedOutput, this);
    }
    return true;
}

void MixerAudioBackend::fadeMixedOutput(void* backend, uint8_t* stream, int bytes) {
    auto* self = static_cast<MixerAudioBackend*>(backend);
    const auto frames =
        static_cast<std::size_t>(bytes) / sizeof(int16_t) / static_cast<std::size_t>(self->outputChannels_);
    const bool silent = self->fade_->apply(reinterpret_cast<int16_t*>(stream), frames, self->outputChannels_);
    // The device lock is held here, so the main thread's pause and resume calls wait for this one.
    if (silent && self->pauseWhenSilent_.exchange(false))
        Mix_Pause(-1);
}

void MixerAudioBackend::pauseAllFading(const std::vector<int>& voices) {
    if (!fade_)
        return AudioBackend::pauseAllFading(voices);
    // Every channel pauses at silence: they are all the game's, and the game pauses them all.
    pauseWhenSilent_ = true;
    fade_->fadeTo(0.f, kFadeOutSeconds);
}

void MixerAudioBackend::resumeAllFading(const std::vector<int>& voices) {
    pauseWhenSilent_ = false;
    AudioBackend::resumeAllFading(voices);
}

void MixerAudioBackend::settleFade(float fadeInSeconds) {
    if (!fade_)
        return;
    if (pauseWhenSilent_.exchange(false))
        Mix_Pause(-1);
    if (fade_->target() < 1.f)
        fade_->fadeTo(1.f, fadeInSeconds);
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
    settleFade(kStartFadeInSeconds);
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
    if (!owns(voice))
        return;
    settleFade(kFadeInSeconds);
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
