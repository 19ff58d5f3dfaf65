// The software renderer (a machine without working GL) drawing the heavy moment of each scene on the
// real asset pack, at 1334 × 750 and 2400 × 1080. Every iteration draws one frame with the renderer's
// fill shortcuts off (everything blended, drawn and filled at the window's size, as before them) and one
// with them on, so `speedup` compares the two in one run; `fpsOff` and `fpsOn` are frames a second
// (the budget is 50) from the frame's wall-clock time, as the rasteriser draws on several threads;
// `cpuMsOn` is the CPU time all of them spent on a frame with the shortcuts on. Run it while the
// machine is otherwise idle. Needs the only render device of the process: run it on its own with
// `--benchmark_filter=Software`.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "PackWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "host/StartModes.h"
#include "puzzle/EasyMode.h"
#include "puzzle/MainScene.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kFramesPerRun = 30;

struct ScreenSize {
    const char* name;
    int width;
    int height;
};

constexpr ScreenSize kScreenSizes[] = {{"1334x750", 1334, 750}, {"2400x1080", 2400, 1080}};

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What drawing a frame cost: the time it took and the CPU time every thread spent on it.
struct FrameCost {
    double seconds = 0.0;
    double cpuSeconds = 0.0;

    FrameCost& operator+=(const FrameCost& other) {
        seconds += other.seconds;
        cpuSeconds += other.cpuSeconds;
        return *this;
    }
};

void frames(int count) {
    for (int i = 0; i < count; ++i)
        Director::getInstance()->mainLoop(kStep, nullptr);
}

Node* levelLayer() {
    return Director::getInstance()->getRunningScene()->getChildren().front();
}

void startMode(const std::string& mode) {
    Director::getInstance()->runWithScene(StartModes::find(mode)());
    frames(2);
}

// An easy level just won: the balls are up and floating, the sparkle and the star background run.
void easyWithBalls() {
    startMode("easy");
    auto* level = static_cast<EasyMode*>(levelLayer());
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const Vec2 from = level->getCorrectPiece()->getPosition();
    const Vec2 to = level->getSilhouette()->getPosition();
    dispatcher->dispatchTouchBegan(0, from);
    dispatcher->dispatchTouchMoved(0, to);
    dispatcher->dispatchTouchEnded(0, to);
    frames(150);
}

void ballGame() {
    startMode("celebration-balls");
    frames(50);
}

// A normal level won, its full-screen show a second in and still running while measured.
void normalShow() {
    startMode("normal");
    static_cast<MainScene*>(levelLayer())->particleWin();
    frames(50);
}

void hard() {
    startMode("hard");
    frames(50);
}

void hardest() {
    startMode("hardest");
    frames(50);
}

struct HeavyMoment {
    const char* name;
    void (*setUp)();
};

constexpr HeavyMoment kHeavyMoments[] = {{"EasyWithBalls", easyWithBalls},
                                         {"BallGame", ballGame},
                                         {"NormalShow", normalShow},
                                         {"Hard", hard},
                                         {"Hardest", hardest}};

// One headless software device for the run, the pack loaded through it, resized for each benchmark.
class SoftwareScreen {
public:
    // Null when another device is open (a benchmark of another file ran first in this process).
    static SoftwareScreen* get() {
        static SoftwareScreen screen;
        return screen.device_ && screen.device_->getRendererName() == "software" ? &screen : nullptr;
    }

    void resize(const ScreenSize& size) {
        device_->setPixelSize(size.width, size.height);
        Director::getInstance()->setFrameSize(
            Size(static_cast<float>(size.width), static_cast<float>(size.height)));
        Director::getInstance()->setDesignResolutionSize(1334.f, 750.f, ResolutionPolicy::FixedWidth);
    }

    // One update, then the frame drawn and presented; what the drawing cost.
    FrameCost frame(bool shortcuts) {
        Director::getInstance()->mainLoop(kStep, nullptr);
        renderer_->setFillShortcutsEnabled(shortcuts);
        const double start = wallSeconds();
        const double cpuStart = processCpuSeconds();
        Director::getInstance()->drawScene(*renderer_);
        device_->present();
        return FrameCost{wallSeconds() - start, processCpuSeconds() - cpuStart};
    }

private:
    SoftwareScreen() {
        if (RenderDevice::getCurrent())
            return;
        usePackWorld();
        AudioEngine::init(false);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        device_ = RenderDevice::create(RenderDeviceOptions{true, 1334, 750});
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (!device_)
            return;
        renderer_ = std::make_unique<Renderer>(device_.get());
        // Pictures cached before the device have no pixels to draw.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }

    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<Renderer> renderer_;
};

void BM_SoftwareHeavyMoment(benchmark::State& state, const HeavyMoment& moment, const ScreenSize& size) {
    SoftwareScreen* screen = SoftwareScreen::get();
    if (!screen) {
        state.SkipWithError("no software render device (another device is open: run this filter alone)");
        return;
    }
    screen->resize(size);
    moment.setUp();
    FrameCost off;
    FrameCost on;
    for (auto _ : state) {
        off += screen->frame(false);
        on += screen->frame(true);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["fpsOff"] = iterations / off.seconds;
    state.counters["fpsOn"] = iterations / on.seconds;
    state.counters["speedup"] = off.seconds / on.seconds;
    state.counters["cpuMsOn"] = on.cpuSeconds * 1e3 / iterations;
}

const bool softwareBenchmarks = [] {
    for (const ScreenSize& size : kScreenSizes) {
        for (const HeavyMoment& moment : kHeavyMoments) {
            const std::string name = std::string("BM_SoftwareHeavyMoment/") + moment.name + "/" + size.name;
            benchmark::RegisterBenchmark(name.c_str(), BM_SoftwareHeavyMoment, moment, size)
                ->Iterations(kFramesPerRun)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
