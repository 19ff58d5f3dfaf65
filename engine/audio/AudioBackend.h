#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where AudioEngine's voices sound: the sound device, or nowhere (headless, tests). A voice is the
// backend's own small handle; AudioEngine maps its ids onto voices.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // True when nothing is heard (voices are only timed).
    [[nodiscard]] virtual bool isSilent() const = 0;
    // Decodes `fullPath` into `clip`; on failure returns false and sets `error` to one line.
    virtual bool load(const std::string& fullPath, AudioClip& clip, std::string& error) = 0;
    // Frees what load made; the clip must not be playing.
    virtual void unload(AudioClip& clip) = 0;
    // Starts `clip`; returns a voice handle (>= 0), or -1 when no voice is free.
    virtual int start(const AudioClip& clip, bool loop, float volume) = 0;
    // Stops the voice and frees its handle (also for one that finished by itself).
    virtual void stop(int voice) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    // Pause or resume every voice of `voices` (all that are going) at once, as leaving and coming back to
    // the game does; a device backend fades the whole output out first and in afterwards.
    virtual void pauseAllFading(const std::vector<int>& voices) {
        for (int voice : voices)
            pause(voice);
    }
    virtual void resumeAllFading(const std::vector<int>& voices) {
        for (int voice : voices)
            resume(voice);
    }
    // Volume in [0, 1].
    virtual void setVolume(int voice, float volume) = 0;
    // True once a non-looping voice has played to its end.
    [[nodiscard]] virtual bool isFinished(int voice) = 0;
    // Bytes of samples the backend decoded for single voices, beyond the clips' own.
    [[nodiscard]] virtual std::size_t voiceSampleBytes() const { return 0; }
};

}  // namespace engine
