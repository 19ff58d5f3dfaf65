/*
 * Plays sounds by path and hands out integer ids, keeping the voice, volume and pause flag behind
 * each id in one process-wide state. A play resolves the path, finds or loads the clip, starts a
 * voice on the backend and files it under a new id. Nothing reports a sound's end; calls that
 * start or look up sounds first reap the finished ones. Sounds must be stopped before their clip
 * is unloaded, and both must happen before the backend goes. There is no locking, so calls must
 * not overlap across threads.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundLibraryLog.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kPlayLogLimit = 4096;

struct Sound {
    std::string fullPath;
    int voice = -1;
    float volume = 1.f;
    bool paused = false;
};

struct AudioEngineState {
    std::unique_ptr<AudioBackend> backend;
    // Keyed by resolved path, so sounds of the same file share one clip.
    std::unordered_map<std::string, AudioClip> clips;
    std::map<int, Sound> sounds;
    // Not reset by end(), so an id from before a restart is never handed to a new sound.
    int nextId = 0;
    std::vector<AudioPlay> playLog;
    std::function<std::string(const std::string&)> resolver;
    std::function<double()> clock;
};

AudioEngineState& state() {
    static AudioEngineState audio;
    return audio;
}

// Starts the engine on first use. init(true) falls back to the silent backend when no device
// opens, so there is a backend to return either way.
AudioBackend& backend() {
    if (!state().backend)
        AudioEngine::init(true);
    return *state().backend;
}

double gameTime() {
    const auto& clock = state().clock;
    if (clock)
        return clock();
    // Without a clock, time runs from the first call that gets here.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string resolve(const std::string& path) {
    const auto& resolver = state().resolver;
    return resolver ? resolver(path) : path;
}

// Closes a long clip's stream (its decoder and file) once no sound plays it; the next play opens it again.
void releaseIfStreamedAndIdle(const std::string& fullPath) {
    auto& clips = state().clips;
    const auto clip = clips.find(fullPath);
    // Clips decoded whole stay cached until they are uncached; only streams are closed when idle.
    if (clip == clips.end() || !clip->second.stream)
        return;
    const auto& sounds = state().sounds;
    if (std::any_of(sounds.begin(), sounds.end(),
                    [&](const auto& entry) { return entry.second.fullPath == fullPath; }))
        return;
    backend().unload(clip->second);
    clips.erase(clip);
}

// Stops a sound and forgets it; returns the sound after it.
std::map<int, Sound>::iterator stopSound(std::map<int, Sound>::iterator it) {
    backend().stop(it->second.voice);
    // Copied because erasing the entry destroys the string it holds.
    const std::string fullPath = it->second.fullPath;
    const auto next = state().sounds.erase(it);
    // Must follow the erase: while the sound is still listed, its stream would count as in use and
    // stay open.
    releaseIfStreamedAndIdle(fullPath);
    return next;
}

// Sounds that ran to their end give their voices back before anything else looks at them.
void reapFinished() {
    AudioBackend& device = backend();
    auto& sounds = state().sounds;
    // Stopping erases the entry, so the loop goes on from the iterator stopSound returns.
    for (auto it = sounds.begin(); it != sounds.end();)
        it = device.isFinished(it->second.voice) ? stopSound(it) : std::next(it);
}

// Null for an unknown id and for a sound that has just finished. The pointer holds only until that
// sound is stopped or reaped.
Sound* findSound(int id) {
    reapFinished();
    auto found = state().sounds.find(id);
    return found == state().sounds.end() ? nullptr : &found->second;
}

const AudioClip* clipFor(const std::string& fullPath, std::string& error) {
    auto& clips = state().clips;
    if (auto found = clips.find(fullPath); found != clips.end())
        return &found->second;
    // Passing an error code keeps the check from throwing; a path that cannot be examined counts
    // as not found.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(fullPath, missing)) {
        error = "file not found";
        return nullptr;
    }
    AudioClip clip;
    if (!backend().load(fullPath, clip, error))
        return nullptr;
    // Elements of an unordered_map stay put when it grows, so the pointer remains good until this
    // clip is erased.
    return &clips.emplace(fullPath, clip).first->second;
}

void record(const std::string& path, bool loop, float volume, int id) {
    auto& playLog = state().playLog;
    // A full log drops its oldest quarter at once: 4096 entries become 3072, so the costly shift
    // happens once per 1024 plays rather than on each.
    if (playLog.size() >= kPlayLogLimit)
        playLog.erase(playLog.begin(), playLog.begin() + kPlayLogLimit / 4);
    playLog.push_back(AudioPlay{path, loop, volume, id});
}

int startSound(const std::string& path, bool loop, float volume) {
    const std::string fullPath = resolve(path);
    // Preset for an empty resolved path, where clipFor is not called to set it.
    std::string error = "file not found";
    const AudioClip* clip = fullPath.empty() ? nullptr : clipFor(fullPath, error);
    if (!clip) {
        log("AudioEngine: cannot play %s: %s", path.c_str(), error.c_str());
        return AudioEngine::kInvalidAudioId;
    }
    const int voice = backend().start(*clip, loop, volume);
    if (voice < 0) {
        log("AudioEngine: no free voice for %s", path.c_str());
        return AudioEngine::kInvalidAudioId;
    }
    const int id = state().nextId++;
    state().sounds.emplace(id, Sound{fullPath, voice, volume, false});
    return id;
}

void pauseSound(Sound& sound) {
    backend().pause(sound.voice);
    sound.paused = true;
}

void resumeSound(Sound& sound) {
    backend().resume(sound.voice);
    sound.paused = false;
}

}  // namespace

bool AudioEngine::init(bool withDevice) {
    AudioEngineState& audio = state();
    // Loaded clips belong to the backend that made them, so the old one is emptied and closed
    // before another takes over.
    if (audio.backend)
        end();
    if (withDevice) {
        SoundLibraryLog::install();
        auto mixer = std::make_unique<MixerAudioBackend>();
        std::string error;
        if (mixer->open(error)) {
            audio.backend = std::move(mixer);
            return true;
        }
        log("AudioEngine: no sound device (%s)", error.c_str());
        warn("No sound device found: the game plays silently.");
    }
    audio.backend = std::make_unique<SilentAudioBackend>(gameTime);
    // Reports whether the caller got what it asked for: true for init(false), false when a device
    // was wanted but the silent backend stands in.
    return !withDevice;
}

void AudioEngine::end() {
    AudioEngineState& audio = state();
    if (!audio.backend)
        return;
    // The order matters: voices stop, then clips unload, while the backend still exists. After the
    // reset, backend() would start a new one.
    stopAll();
    uncacheAll();
    audio.backend.reset();
}

bool AudioEngine::isSilent() {
    return backend().isSilent();
}

int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
    // Frees the voices of finished sounds first, so the new one can have them.
    reapFinished();
    volume = std::clamp(volume, 0.f, 1.f);
    const int id = startSound(path, loop, volume);
    // Failed plays are logged too, with kInvalidAudioId, and the volume is the clamped one.
    record(path, loop, volume, id);
    return id;
}

bool AudioEngine::preload(const std::string& path) {
    const std::string fullPath = resolve(path);
    std::string error = "file not found";
    if (!fullPath.empty() && clipFor(fullPath, error))
        return true;
    log("AudioEngine: cannot preload %s: %s", path.c_str(), error.c_str());
    return false;
}

void AudioEngine::uncache(const std::string& path) {
    const std::string fullPath = resolve(path);
    auto& sounds = state().sounds;
    for (auto it = sounds.begin(); it != sounds.end();) {
        // Taken before stopSound erases the current entry; a map's other iterators survive that.
        auto next = std::next(it);
        if (it->second.fullPath == fullPath)
            stopSound(it);
        it = next;
    }
    auto& clips = state().clips;
    // Looked up only now, because stopping the last sound of a streamed clip has already unloaded
    // and erased it.
    if (auto found = clips.find(fullPath); found != clips.end()) {
        backend().unload(found->second);
        clips.erase(found);
    }
}

std::size_t AudioEngine::getSampleBytesHeld() {
    std::size_t bytes = backend().voiceSampleBytes();
    // Streamed clips have no chunk and add nothing.
    for (const auto& [path, clip] : state().clips)
        bytes += clip.chunk ? clip.chunk->alen : 0;
    return bytes;
}

void AudioEngine::uncacheAll() {
    stopAll();
    for (auto& [path, clip] : state().clips)
        backend().unload(clip);
    state().clips.clear();
}

void AudioEngine::stop(int id) {
    reapFinished();
    auto found = state().sounds.find(id);
    if (found != state().sounds.end())
        stopSound(found);
}

void AudioEngine::stopAll() {
    auto& sounds = state().sounds;
    // Starts again from the front each time, since every stop removes an entry.
    while (!sounds.empty())
        stopSound(sounds.begin());
}

void AudioEngine::pause(int id) {
    if (Sound* sound = findSound(id))
        pauseSound(*sound);
}

void AudioEngine::resume(int id) {
    if (Sound* sound = findSound(id))
        resumeSound(*sound);
}

void AudioEngine::pauseAll() {
    reapFinished();
    std::vector<int> voices;
    for (auto& [id, sound] : state().sounds) {
        sound.paused = true;
        voices.push_back(sound.voice);
    }
    backend().pauseAllFading(voices);
}

void AudioEngine::resumeAll() {
    reapFinished();
    std::vector<int> voices;
    for (auto& [id, sound] : state().sounds) {
        // Clears the flag on every sound, so one paused singly before pauseAll is resumed as well.
        sound.paused = false;
        voices.push_back(sound.voice);
    }
    backend().resumeAllFading(voices);
}

void AudioEngine::setVolume(int id, float volume) {
    if (Sound* sound = findSound(id)) {
        // Stored clamped, so after setVolume(id, 1.5f) getVolume gives 1.
        sound->volume = std::clamp(volume, 0.f, 1.f);
        backend().setVolume(sound->voice, sound->volume);
    }
}

float AudioEngine::getVolume(int id) {
    const Sound* sound = findSound(id);
    return sound ? sound->volume : 0.f;
}

AudioState AudioEngine::getState(int id) {
    // Tells ids never handed out from ended ones: with nextId at 3, -1 and 3 give Error, while 1
    // gives Stopped once its sound is gone.
    if (id < 0 || id >= state().nextId)
        return AudioState::Error;
    const Sound* sound = findSound(id);
    if (!sound)
        return AudioState::Stopped;
    return sound->paused ? AudioState::Paused : AudioState::Playing;
}

void AudioEngine::setClock(std::function<double()> clock) {
    state().clock = std::move(clock);
}

void AudioEngine::setPathResolver(std::function<std::string(const std::string&)> resolver) {
    state().resolver = std::move(resolver);
}

const std::vector<AudioPlay>& AudioEngine::getPlayLog() {
    return state().playLog;
}

void AudioEngine::clearPlayLog() {
    state().playLog.clear();
}

}  // namespace engine
