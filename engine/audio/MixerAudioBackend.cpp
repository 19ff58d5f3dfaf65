/*
 * Maps each voice to a mixer channel or to the single music stream, with busy_ and streamBusy_
 * marking what is taken until stop gives it back. start picks the route, and a start or resume
 * goes through settleFade first, so a fade-out in progress cannot swallow the new sound. Two
 * threads meet here: the main thread sets pauseWhenSilent_ and the fade target, while the device
 * thread's post-mix hook scales the output and does the pause at silence.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kStartChannels = 32;
// Keeps channel numbers within 0 to 255, below kStreamVoice, so a voice number alone tells a
// channel from the stream.
constexpr int kMaxChannels = 256;

// Mix_Volume and Mix_VolumeMusic treat a negative value as a query, hence the clamp; 0.5 gives 64
// of MIX_MAX_VOLUME's 128, and 1.5 gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void pauseChannelsAndStream() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

}  // namespace

// Unhooks first: fade_ is declared after device_, so it is destroyed while the device is still
// open, and a mix in between would call into a dead OutputFade.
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
        // Must exist before the hook is set, because fadeMixedOutput uses fade_ unchecked.
        fade_ = std::make_unique<OutputFade>(frequency);
        Mix_SetPostMix(fadeMixedOutput, this);
    }
    return true;
}

// apply reports silence for every buffer once the gain rests at 0, so the exchange is what makes
// the pause happen once per request.
void MixerAudioBackend::fadeMixedOutput(void* backend, uint8_t* stream, int bytes) {
    auto* self = static_cast<MixerAudioBackend*>(backend);
    const auto frames =
        static_cast<std::size_t>(bytes) / sizeof(int16_t) / static_cast<std::size_t>(self->outputChannels_);
    const bool silent = self->fade_->apply(reinterpret_cast<int16_t*>(stream), frames, self->outputChannels_);
    // The device lock is held here, so the main thread's pause and resume calls wait for this one.
    if (silent && self->pauseWhenSilent_.exchange(false))
        pauseChannelsAndStream();
}

void MixerAudioBackend::pauseAllFading(const std::vector<int>& voices) {
    if (!fade_)
        return AudioBackend::pauseAllFading(voices);
    // Every channel and the stream pause at silence: they are all the game's, and the game pauses them all.
    pauseWhenSilent_ = true;
    fade_->fadeTo(0.f, kFadeOutSeconds);
}

void MixerAudioBackend::resumeAllFading(const std::vector<int>& voices) {
    // Drops a pause still waiting for silence; left set, settleFade would carry it out and pause
    // voices that are meant to keep playing.
    pauseWhenSilent_ = false;
    AudioBackend::resumeAllFading(voices);
}

// Must run before the new sound is started or resumed: the pause covers every channel and the
// stream, so afterwards it would catch that sound too.
void MixerAudioBackend::settleFade(float fadeInSeconds) {
    if (!fade_)
        return;
    if (pauseWhenSilent_.exchange(false))
        pauseChannelsAndStream();
    if (fade_->target() < 1.f)
        fade_->fadeTo(1.f, fadeInSeconds);
}

bool MixerAudioBackend::load(const std::string& fullPath, AudioClip& clip, std::string& error) {
    return device_.load(fullPath, clip, error);
}

void MixerAudioBackend::unload(AudioClip& clip) {
    MixerDevice::unload(clip);
}

int MixerAudioBackend::start(const AudioClip& clip, bool loop, float volume) {
    if (!clip.stream)
        return startOnChannel(clip.chunk, loop, volume);
    return streamBusy_ ? startDecoded(clip, loop, volume) : startStream(clip, loop, volume);
}

int MixerAudioBackend::startOnChannel(Mix_Chunk* chunk, bool loop, float volume) {
    const int channel = freeChannel();
    if (channel < 0 || !chunk)
        return -1;
    settleFade(kStartFadeInSeconds);
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel)
        return -1;
    busy_[static_cast<std::size_t>(channel)] = true;
    return channel;
}

int MixerAudioBackend::startStream(const AudioClip& clip, bool loop, float volume) {
    settleFade(kStartFadeInSeconds);
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(clip.stream, loop ? -1 : 0) != 0)
        return -1;
    streamBusy_ = true;
    return kStreamVoice;
}

int MixerAudioBackend::startDecoded(const AudioClip& clip, bool loop, float volume) {
    std::string error;
    Mix_Chunk* chunk = device_.decode(clip.fullPath, error);
    const int channel = startOnChannel(chunk, loop, volume);
    if (channel < 0) {
        if (chunk)
            Mix_FreeChunk(chunk);
        return -1;
    }
    // freeChannel may have grown busy_, so this follows its size. stop frees only the chunks
    // recorded here, never one that belongs to a loaded clip.
    voiceChunks_.resize(busy_.size(), nullptr);
    voiceChunks_[static_cast<std::size_t>(channel)] = chunk;
    return channel;
}

void MixerAudioBackend::stop(int voice) {
    if (ownsStream(voice)) {
        Mix_HaltMusic();
        streamBusy_ = false;
    }
    if (!owns(voice))
        return;
    // Halted before its chunk is freed, so the channel no longer reads those samples.
    Mix_HaltChannel(voice);
    busy_[static_cast<std::size_t>(voice)] = false;
    if (static_cast<std::size_t>(voice) < voiceChunks_.size()) {
        Mix_FreeChunk(voiceChunks_[static_cast<std::size_t>(voice)]);
        voiceChunks_[static_cast<std::size_t>(voice)] = nullptr;
    }
}

void MixerAudioBackend::pause(int voice) {
    if (ownsStream(voice))
        Mix_PauseMusic();
    if (owns(voice))
        Mix_Pause(voice);
}

void MixerAudioBackend::resume(int voice) {
    if (!owns(voice) && !ownsStream(voice))
        return;
    settleFade(kFadeInSeconds);
    if (ownsStream(voice))
        Mix_ResumeMusic();
    else
        Mix_Resume(voice);
}

void MixerAudioBackend::setVolume(int voice, float volume) {
    if (ownsStream(voice))
        Mix_VolumeMusic(mixerVolume(volume));
    if (owns(voice))
        Mix_Volume(voice, mixerVolume(volume));
}

bool MixerAudioBackend::isFinished(int voice) {
    // A paused channel or stream still counts as playing, so only a sound that ran out reads as finished.
    if (ownsStream(voice))
        return Mix_PlayingMusic() == 0;
    return owns(voice) && Mix_Playing(voice) == 0;
}

std::size_t MixerAudioBackend::voiceSampleBytes() const {
    std::size_t bytes = 0;
    for (const Mix_Chunk* chunk : voiceChunks_)
        bytes += chunk ? chunk->alen : 0;
    return bytes;
}

// Many short effects at once (a burst of pops) may need more channels than we start with.
int MixerAudioBackend::freeChannel() {
    const auto found = std::find(busy_.begin(), busy_.end(), false);
    if (found != busy_.end())
        return static_cast<int>(found - busy_.begin());
    const int count = static_cast<int>(busy_.size());
    if (count >= kMaxChannels)
        return -1;
    // With 32 channels all busy this asks for 64 and returns 32, the first new one; if the mixer
    // grants no more, the result is -1.
    busy_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(count * 2, kMaxChannels))), false);
    return static_cast<int>(busy_.size()) > count ? count : -1;
}

bool MixerAudioBackend::owns(int voice) const {
    return voice >= 0 && voice < static_cast<int>(busy_.size()) && busy_[static_cast<std::size_t>(voice)];
}

}  // namespace engine
