#pragma once

#include <cstdint>
#include <string>

struct Mix_Chunk;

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

    // Decodes a WAV/MP3/OGG file into samples in the device format; null and `error` on failure.
    [[nodiscard]] Mix_Chunk* load(const std::string& fullPath, std::string& error) const;
    // The playing time of `chunk` at the device's rate, in seconds.
    [[nodiscard]] double durationOf(const Mix_Chunk* chunk) const;

private:
    bool open_ = false;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
};

}  // namespace engine
