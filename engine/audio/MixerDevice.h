#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// SDL's audio subsystem with SDL_mixer opened on it: the decoder of every sound file, and the device
// the mixer backend plays on.
class MixerDevice {
public:
    MixerDevice() = default;
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Opens the mixer; a non-empty `driver` forces that SDL audio driver ("dummy": decode only, nothing
    // heard) unless SDL audio is already running. On failure returns false and sets `error`.
    bool open(const std::string& driver, std::string& error);
    void close();
    [[nodiscard]] bool isOpen() const { return open_; }

    // A clip longer than this (a music loop) is streamed: decoded whole it would hold about 10 MB a minute
    // and take tens of milliseconds to decode.
    static constexpr double kLongestDecodedSeconds = 10.0;

    // Makes a WAV/MP3/OGG file ready in `clip`: a long one as an open stream, a short one decoded into
    // samples in the device format. On failure returns false and sets `error`.
    bool load(const std::string& fullPath, AudioClip& clip, std::string& error) const;
    // Frees what load made.
    static void unload(AudioClip& clip);
    // Decodes a file whole; null and `error` on failure.
    [[nodiscard]] Mix_Chunk* decode(const std::string& fullPath, std::string& error) const;
    // The playing time of `chunk` at the device's rate, in seconds.
    [[nodiscard]] double durationOf(const Mix_Chunk* chunk) const;

private:
    bool open_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
};

}  // namespace engine
