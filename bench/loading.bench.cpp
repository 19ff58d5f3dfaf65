// Main-thread work of the loading ticks on a headless device, uploads included: the loading screen's four
// groups and the in-game overlay's halfway sheets. Each is measured the way a tick ran it before (every
// picture decoded and uploaded inside the tick: `Inline`) and the way the scenes run it now (decoded
// ahead on worker threads, the tick waiting only for what is not done: `InScene`, frames paced at the
// 0.02 s interval as the window paces them, so the workers get the time they get in the game).
// PRINCESS_WINDOW=1 under a display draws them in a real window instead.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "PackWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/LoadingBar.h"
#include "shell/LoadScene.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeSheets.h"
#include "shell/MyLoadingInGame.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kStep = 0.02f;
constexpr auto kFrameInterval = std::chrono::milliseconds(20);
constexpr double kFrameBudgetMs = 20.0;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Headless, or a real window with PRINCESS_WINDOW=1 under a display (Xvfb, say).
bool wantsWindow() {
    const char* window = std::getenv("PRINCESS_WINDOW");
    return window && std::string(window) == "1" && std::getenv("DISPLAY");
}

RenderDevice* openDevice() {
    static const std::unique_ptr<RenderDevice> device = [] {
        usePackWorld();
        AudioEngine::init(false);
        HttpClient::getInstance()->setOffline(true);
        return RenderDevice::getCurrent()
                   ? nullptr
                   : RenderDevice::create(RenderDeviceOptions{!wantsWindow(), 1334, 750});
    }();
    (void)device;
    return RenderDevice::getCurrent();
}

// Nothing decoded, nothing uploaded; the texture key stays, as the first group leaves it.
void coldCaches() {
    Director::getInstance()->runWithScene(Scene::create());
    Director::getInstance()->mainLoop(kStep, nullptr);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::getInstance().drain();
}

// Frames as the window runs them: drawn, presented, the rasteriser waited for, the next one started on
// the interval. `frame` is called after each with the main thread's time for it.
class PacedFrames {
public:
    explicit PacedFrames(RenderDevice* device) : device_(device), renderer_(device) {}

    double run() {
        const Clock::time_point start = Clock::now();
        if (Director::getInstance()->mainLoop(kStep, device_ ? &renderer_ : nullptr) && device_)
            device_->present();
        const double busy = millisecondsSince(start);
        waitForRasteriser();
        std::this_thread::sleep_until(start + kFrameInterval);
        return busy;
    }

private:
    // Offscreen, reading one pixel waits for the rasteriser, which would otherwise queue frames.
    void waitForRasteriser() const {
        if (!device_)
            return;
        uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(device_->getSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    RenderDevice* device_;
    Renderer renderer_;
};

// What the main thread did in one loading run: the longest tick, the busiest frame, and how many frames
// went over the 20 ms budget.
struct LoadingRecord {
    double maxTickMs = 0.0;
    double maxFrameMs = 0.0;
    int framesOverBudget = 0;

    void noteTick(double busy) { maxTickMs = std::max(maxTickMs, busy); }
    void noteFrame(double busy) {
        maxFrameMs = std::max(maxFrameMs, busy);
        if (busy > kFrameBudgetMs)
            ++framesOverBudget;
    }
    void report(benchmark::State& state) const {
        state.counters["maxTickMs"] = maxTickMs;
        state.counters["maxFrameMs"] = maxFrameMs;
        state.counters["framesOver20ms"] = framesOverBudget;
    }
};

void timeInline(benchmark::State& state, const std::function<void()>& load) {
    openDevice();
    LoadingGroups::load(LoadingGroups::all().front());
    for (auto _ : state) {
        state.PauseTiming();
        coldCaches();
        state.ResumeTiming();
        load();
    }
    coldCaches();
}

// One loading screen's group decoded and uploaded inside its tick, as before.
void BM_LoadingTickInline(benchmark::State& state) {
    const LoadingGroup& group = LoadingGroups::all()[static_cast<size_t>(state.range(0))];
    timeInline(state, [&group] { LoadingGroups::load(group); });
}

// The overlay's halfway sheets decoded and uploaded inside its tick, as before.
void BM_OverlayHalfwayInline(benchmark::State& state) {
    timeInline(state, [] { ModeSheets::loadEasy(); });
}

// The loading screen from cold caches: `tickNMs` is the main thread's time in tick N. Its timer is
// swapped, before the first frame, for one that times the same call on the same interval.
void BM_LoadingScreenInScene(benchmark::State& state) {
    PacedFrames frames(openDevice());
    for (auto _ : state) {
        state.PauseTiming();
        coldCaches();
        state.ResumeTiming();
        LoadScene* scene = LoadScene::create();
        LoadingRecord record;
        scene->unschedule("loadNext");
        scene->schedule(
            [scene, &state, &record](float seconds) {
                const int step = scene->getStep();
                const Clock::time_point start = Clock::now();
                scene->loadNext(seconds);
                const double busy = millisecondsSince(start);
                record.noteTick(busy);
                if (step < LoadScene::kFinishingStep)
                    state.counters["tick" + std::to_string(step) + "Ms"] = busy;
            },
            LoadScene::kTickSeconds, "loadNext");
        Director::getInstance()->runWithScene(scene);
        while (scene->getStep() <= LoadScene::kFinishingStep)
            record.noteFrame(frames.run());
        record.report(state);
    }
    coldCaches();
}

// The overlay entering easy mode from cold caches: `halfwayMs` is the main thread's time between the
// halfway tick's "LOADING" and "DONE"; the run stops before the mode scene is built.
void BM_OverlayHalfwayInScene(benchmark::State& state) {
    PacedFrames frames(openDevice());
    constexpr float kStopBeforeTheMode = 90.f;
    for (auto _ : state) {
        state.PauseTiming();
        coldCaches();
        state.ResumeTiming();
        Scene* scene = Scene::create();
        MyLoadingInGame* overlay = MyLoadingInGame::create();
        scene->addChild(overlay);
        Director::getInstance()->runWithScene(scene);
        LoadingRecord record;
        Clock::time_point loading;
        const int sink = Log::addSink([&](const std::string& line) {
            if (line == "LOADING")
                loading = Clock::now();
            if (line == "DONE") {
                state.counters["halfwayMs"] = millisecondsSince(loading);
                record.noteTick(millisecondsSince(loading));
            }
        });
        overlay->loadingEasy();
        while (overlay->getProgressBar()->getPercent() < kStopBeforeTheMode)
            record.noteFrame(frames.run());
        Log::removeSink(sink);
        record.report(state);
    }
    coldCaches();
}

}  // namespace

BENCHMARK(BM_LoadingTickInline)->DenseRange(0, 3)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingScreenInScene)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlayHalfwayInline)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlayHalfwayInScene)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
