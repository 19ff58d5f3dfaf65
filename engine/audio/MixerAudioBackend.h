#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"

namespace engine {

// Plays through SDL_mixer: every sound, music included, is a chunk on a mixer channel; a voice is the
// channel number.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default sound device; false and `error` when there is none.
    bool open(std::string& error);

    [[nodiscard]] bool isSilent() const override { return false; }
    bool load(const std::string& fullPath, AudioClip& clip, std::string& error) override;
    void unload(AudioClip& clip) override;
    int start(const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void setVolume(int voice, float volume) override;
    [[nodiscard]] bool isFinished(int voice) override;

private:
    int freeChannel();
    [[nodiscard]] bool owns(int voice) const;

    MixerDevice device_;
    // Which channels hold one of our voices; the mixer itself never starts a sound on its own.
    std::vector<bool> busy_;
};

}  // namespace engine
