#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerDevice.h"

namespace engine {

// Plays nothing, but keeps time like the device would: a non-looping voice ends after the clip's real
// length on `clock` (the game's clock, so pauses of the frame loop pause it too). Files are
// still decoded (on SDL's dummy driver) to check them and measure them; when even that is unavailable
// a file only has to exist, and its voices play until stopped.
class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(std::function<double()> clock);

    [[nodiscard]] bool isSilent() const override { return true; }
    bool load(const std::string& fullPath, AudioClip& clip, std::string& error) override;
    void unload(AudioClip& clip) override;
    int start(const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void setVolume(int, float) override {}
    [[nodiscard]] bool isFinished(int voice) override;

private:
    struct Voice {
        double seconds = 0.0;
        bool loop = false;
        bool active = false;
        bool paused = false;
        double playedBefore = 0.0;
        double resumedAt = 0.0;
    };

    [[nodiscard]] double now() const { return clock_(); }
    [[nodiscard]] double position(const Voice& voice) const;
    Voice* find(int voice);

    std::function<double()> clock_;
    MixerDevice decoder_;
    std::vector<Voice> voices_;
};

}  // namespace engine
