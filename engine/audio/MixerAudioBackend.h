#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/OutputFade.h"

namespace engine {

// Plays through SDL_mixer: a short sound is a chunk on a mixer channel, its voice the channel number; a
// long one (music) plays on the mixer's one music stream, voice kStreamVoice. A second long sound while the
// stream is taken is decoded whole onto a channel. Pausing everything fades the mixed output out and
// pauses the channels and the stream once it is silent; resuming fades it back in.
class MixerAudioBackend : public AudioBackend {
public:
    static constexpr float kFadeOutSeconds = 0.25f;
    static constexpr float kFadeInSeconds = 0.35f;
    // A new sound after a fade-out comes back almost at once: a click must not be swallowed.
    static constexpr float kStartFadeInSeconds = 0.01f;
    // Past every channel number.
    static constexpr int kStreamVoice = 256;

    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Opens the default sound device; false and `error` when there is none.
    bool open(std::string& error);

    [[nodiscard]] bool isSilent() const override { return false; }
    bool load(const std::string& fullPath, AudioClip& clip, std::string& error) override;
    void unload(AudioClip& clip) override;
    int start(const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void pauseAllFading(const std::vector<int>& voices) override;
    void resumeAllFading(const std::vector<int>& voices) override;
    void setVolume(int voice, float volume) override;
    [[nodiscard]] bool isFinished(int voice) override;
    [[nodiscard]] std::size_t voiceSampleBytes() const override;

private:
    // The device thread's hook after each mix.
    static void fadeMixedOutput(void* backend, uint8_t* stream, int bytes);
    // A sound that starts or resumes on its own ends any fade: what was fading pauses now, the output
    // comes back up.
    void settleFade(float fadeInSeconds);
    int startOnChannel(Mix_Chunk* chunk, bool loop, float volume);
    int startStream(const AudioClip& clip, bool loop, float volume);
    // A long clip whose stream is taken: decoded whole for this one voice, freed when it stops.
    int startDecoded(const AudioClip& clip, bool loop, float volume);
    int freeChannel();
    [[nodiscard]] bool owns(int voice) const;
    [[nodiscard]] bool ownsStream(int voice) const { return voice == kStreamVoice && streamBusy_; }

    MixerDevice device_;
    // Which channels hold one of our voices; the mixer itself never starts a sound on its own.
    std::vector<bool> busy_;
    // Samples decoded for one voice only (startDecoded), by channel; null elsewhere.
    std::vector<Mix_Chunk*> voiceChunks_;
    bool streamBusy_ = false;
    // Only for 16-bit output, the format the device is opened with; null otherwise (no fades).
    std::unique_ptr<OutputFade> fade_;
    int outputChannels_ = 0;
    std::atomic<bool> pauseWhenSilent_{false};
};

}  // namespace engine
