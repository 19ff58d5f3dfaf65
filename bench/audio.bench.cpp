// Starting a mode's music as entering a mode does (stop everything, play the loop): the main thread's time
// for it and the decoded samples held while it plays, on SDL's dummy sound device and on the silent
// backend (headless). Each start loads the track afresh, as a mode entry after a stop does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "PackWorld.h"
#include "engine/audio/AudioEngine.h"

using namespace engine;

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr const char* kModeMusic = "Music/normal.mp3";

void BM_ModeMusicStart(benchmark::State& state, bool withDevice) {
    static const bool packReady = (usePackWorld(), true);
    (void)packReady;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioEngine::init(withDevice);
    double seconds = 0.0;
    double sampleBytes = 0.0;
    for (auto _ : state) {
        AudioEngine::uncacheAll();
        const auto start = std::chrono::steady_clock::now();
        const int id = AudioEngine::play2d(kModeMusic, true, 0.5f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (id == AudioEngine::kInvalidAudioId)
            state.SkipWithError("the mode music did not play");
        sampleBytes = static_cast<double>(AudioEngine::getSampleBytesHeld());
        AudioEngine::stopAll();
    }
    state.counters["startMs"] = seconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["sampleMB"] = sampleBytes / kMegabyte;
    // The other benchmarks run silent.
    AudioEngine::init(false);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ModeMusicStart, device, true)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ModeMusicStart, silent, false)->Iterations(10)->Unit(benchmark::kMillisecond);
