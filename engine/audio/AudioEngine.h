#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One play request as AudioEngine saw it; tests read these back.
struct AudioPlay {
    std::string path;
    bool loop = false;
    float volume = 1.f;
    // The id handed back, or AudioEngine::kInvalidAudioId when the file could not be played.
    int id = -1;
};

enum class AudioState { Error, Initializing, Playing, Paused, Stopped };

// The game's sound: effects and music alike, each play an id. Static, main thread only.
// Ids are never reused. Files load on first use (or preload) and stay cached, so playing again
// decodes nothing. Without a sound device the silent backend keeps the same ids and states.
class AudioEngine {
public:
    static constexpr int kInvalidAudioId = -1;

    // Starts the engine: with a device when `withDevice` and one opens, otherwise silent. Calling any
    // other function first starts it with a device. Returns false only when it had to fall back.
    static bool init(bool withDevice);
    // Stops every sound, frees every cached file and closes the device; init may follow again.
    static void end();
    // True when sounds are only timed, not heard (no device, or init(false)).
    [[nodiscard]] static bool isSilent();

    // Plays `path` (resolved through the path resolver) at `volume` in [0, 1]; returns its id, or
    // kInvalidAudioId (with a log line) when the file is missing or cannot be decoded.
    static int play2d(const std::string& path, bool loop = false, float volume = 1.f);
    // Decodes `path` into the cache now so the first play costs nothing; false if it cannot.
    static bool preload(const std::string& path);
    // Drops `path` from the cache, stopping its sounds first.
    static void uncache(const std::string& path);
    static void uncacheAll();
    // Bytes of decoded samples held. Short clips stay once decoded; a clip longer than ten seconds (music)
    // is streamed as it plays, so it holds none (unless it plays twice at once on a device).
    [[nodiscard]] static std::size_t getSampleBytesHeld();

    // Stop, pause and resume one sound or all; an id that is over (or never was) is ignored.
    static void stop(int id);
    static void stopAll();
    static void pause(int id);
    static void resume(int id);
    // Pauses every playing sound / resumes every paused one. The states change at once; with a device the
    // output fades out before the pause and back in after the resume, so neither clicks.
    static void pauseAll();
    static void resumeAll();
    // Changes a playing or paused sound's volume, clamped to [0, 1].
    static void setVolume(int id, float volume);
    // The volume of a sound still going, else 0.
    [[nodiscard]] static float getVolume(int id);
    // Playing or Paused while going; Stopped once stopped or finished; Error for ids never handed out.
    [[nodiscard]] static AudioState getState(int id);

    // The game clock (seconds) the silent backend times sounds by; set up with the director, whose clock
    // stops with the frame loop. Without one, sounds keep real time.
    static void setClock(std::function<double()> clock);

    // Maps a game path ("Music/click.mp3") to a file on disk; empty means not found. Identity at start.
    static void setPathResolver(std::function<std::string(const std::string&)> resolver);

    // The most recent play requests, oldest first (at most a few thousand are kept).
    [[nodiscard]] static const std::vector<AudioPlay>& getPlayLog();
    static void clearPlayLog();
};

}  // namespace engine
