#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/OutputFade.h"

namespace engine {

// Plays through SDL_mixer: every sound, music included, is a chunk on a mixer channel; a voice is the
// channel number. Pausing everything fades the mixed output out and pauses the channels once it is
// silent; resuming fades it back in.
class MixerAudioBackend : public AudioBackend {
public:
    static constexpr float kFadeOutSeconds = 0.25f;
    static constexpr float kFadeInSeconds = 0.35f;
    // A new sound after a fade-out comes back almost at once: a click must not be swallowed.
    static constexpr float kStartFadeInSeconds = 0.01f;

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

private:
    // The device thread's hook after each mix.
    static void fadeMixedOutput(void* backend, uint8_t* stream, int bytes);
    // A sound that starts or resumes on its own ends any fade: what was fading pauses now, the output
    // comes back up.
    void settleFade(float fadeInSeconds);
    int freeChannel();
    [[nodiscard]] bool owns(int voice) const;

    MixerDevice device_;
    // Which channels hold one of our voices; the mixer itself never starts a sound on its own.
    std::vector<bool> busy_;
    // Only for 16-bit output, the format the device is opened with; null otherwise (no fades).
    std::unique_ptr<OutputFade> fade_;
    int outputChannels_ = 0;
    std::atomic<bool> pauseWhenSilent_{false};
};

}  // namespace engine
