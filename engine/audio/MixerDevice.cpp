/*
 * Opens SDL audio and SDL_mixer together, then turns sound files into decoded chunks or open
 * streams. load tries a file as a stream to learn its length and falls back on decode for short
 * ones. durationOf relies on the output spec that open reads back. close undoes open in reverse
 * order, and the destructor calls it.
 */
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 2048;

// SDL counts these starts, so each success needs its own SDL_QuitSubSystem; when audio is already
// running this only adds to the count and `driver` has no effect.
bool startAudioSubsystem(const std::string& driver) {
    if (SDL_WasInit(SDL_INIT_AUDIO) || driver.empty())
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Overrides the environment too, then steps aside so a later real device gets the usual choice.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return started;
}

}  // namespace

MixerDevice::~MixerDevice() {
    close();
}

bool MixerDevice::open(const std::string& driver, std::string& error) {
    if (open_)
        return true;
    if (!startAudioSubsystem(driver)) {
        error = SDL_GetError();
        return false;
    }
    // Without MP3 support WAV still plays, so a missing decoder is not fatal here.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at another rate or channel count than asked for, so durationOf works from
    // what was really opened.
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    open_ = true;
    return true;
}

void MixerDevice::close() {
    if (!open_)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

bool MixerDevice::load(const std::string& fullPath, AudioClip& clip, std::string& error) const {
    clip = AudioClip{};
    clip.fullPath = fullPath;
    // Opening a stream reads only the headers and frame index; its length decides how the clip is kept.
    if (Mix_Music* stream = open_ ? Mix_LoadMUS(fullPath.c_str()) : nullptr) {
        const double seconds = Mix_MusicDuration(stream);
        // Exactly 10 s is still decoded, and so is a file of unknown length, for which
        // Mix_MusicDuration gives -1.
        if (seconds > kLongestDecodedSeconds) {
            clip.stream = stream;
            clip.seconds = seconds;
            return true;
        }
        Mix_FreeMusic(stream);
    }
    clip.chunk = decode(fullPath, error);
    clip.seconds = durationOf(clip.chunk);
    return clip.chunk != nullptr;
}

void MixerDevice::unload(AudioClip& clip) {
    if (clip.chunk)
        Mix_FreeChunk(clip.chunk);
    if (clip.stream)
        Mix_FreeMusic(clip.stream);
    // seconds and fullPath stay: SilentAudioBackend::load unloads at once and still needs the
    // length.
    clip.chunk = nullptr;
    clip.stream = nullptr;
}

Mix_Chunk* MixerDevice::decode(const std::string& fullPath, std::string& error) const {
    if (!open_) {
        error = "no audio decoder";
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk)
        error = Mix_GetError();
    return chunk;
}

double MixerDevice::durationOf(const Mix_Chunk* chunk) const {
    // 44100 Hz, 2 channels and 2 bytes a sample give 176400 bytes a second, so a chunk of 352800
    // bytes lasts 2 s.
    const double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    if (!chunk || bytesPerSecond <= 0.0)
        return 0.0;
    return static_cast<double>(chunk->alen) / bytesPerSecond;
}

}  // namespace engine
