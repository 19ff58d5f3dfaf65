// Engine work per frame in the real mode scenes on the real asset pack: one update (actions, schedules,
// physics, particles) plus the scene walk with batch building, without rasterising. The budget is 20 ms.
// Also the loading screen's groups, each of which must fit in its 0.033 s tick.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "PackWorld.h"
#include "engine/app/FileLoaders.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "host/StartModes.h"
#include "puzzle/EasyMode.h"
#include "puzzle/MainScene.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeSheets.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

void setUpOnce() {
    static const bool ready = [] {
        usePackWorld();
        AudioEngine::init(false);
        LoadingGroups::loadAll();
        ModeSheets::loadEasy();
        return true;
    }();
    (void)ready;
}

void frames(int count) {
    for (int i = 0; i < count; ++i)
        Director::getInstance()->mainLoop(kStep, nullptr);
}

void dragAcross(const Vec2& from, const Vec2& to) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(0, from);
    dispatcher->dispatchTouchMoved(0, to);
    dispatcher->dispatchTouchEnded(0, to);
}

void measureFrames(benchmark::State& state) {
    Renderer renderer(nullptr);
    for (auto _ : state) {
        Director::getInstance()->mainLoop(kStep, nullptr);
        Director::getInstance()->drawScene(renderer);
    }
    state.counters["triangles"] = static_cast<double>(renderer.getLastFrameStats().triangles);
    state.counters["drawCalls"] = static_cast<double>(renderer.getLastFrameStats().drawCalls);
}

// An easy level just won: the balls are up and floating, the sparkle and the star background run.
void BM_EasyModeWithBallGame(benchmark::State& state) {
    setUpOnce();
    Director::getInstance()->runWithScene(EasyMode::createScene());
    frames(2);
    auto* level = static_cast<EasyMode*>(Director::getInstance()->getRunningScene()->getChildren().front());
    dragAcross(level->getCorrectPiece()->getPosition(), level->getSilhouette()->getPosition());
    frames(150);
    measureFrames(state);
}

// A normal level won: the effect buttons and a full-screen show.
void BM_NormalModeWithEffectShow(benchmark::State& state) {
    setUpOnce();
    Director::getInstance()->runWithScene(MainScene::createScene());
    frames(2);
    static_cast<MainScene*>(Director::getInstance()->getRunningScene()->getChildren().front())->particleWin();
    frames(50);
    measureFrames(state);
}

// One loading tick's group from cold caches (pixels decoded, no GPU upload here).
void BM_LoadingGroup(benchmark::State& state) {
    setUpOnce();
    const LoadingGroup& group = LoadingGroups::all()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        state.PauseTiming();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        state.ResumeTiming();
        LoadingGroups::load(group);
    }
    AutoreleasePool::getInstance().drain();
}

// Texture bytes while each `--start` screen runs: everything the game holds then (`textureMB`: the
// loading screen's groups stay cached), and what its nodes and sprite frames still use once the unused
// are dropped (`inUseMB`). Pixel sizes only: the pack's sheets as they are on the device.
void BM_TextureBytesPerMode(benchmark::State& state, const std::string& mode) {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    usePackWorld();
    AudioEngine::init(false);
    for (auto _ : state) {
        Director::getInstance()->runWithScene(Scene::create());
        frames(2);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        Director::getInstance()->runWithScene(StartModes::find(mode)());
        frames(25);
        state.counters["textureMB"] = static_cast<double>(Texture2D::getBytesAlive()) / kMegabyte;
        SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        TextureCache::getInstance()->removeUnusedTextures();
        frames(1);
        state.counters["inUseMB"] = static_cast<double>(Texture2D::getBytesAlive()) / kMegabyte;
    }
}

const bool textureBenchmarks = [] {
    for (const std::string& mode : StartModes::names()) {
        benchmark::RegisterBenchmark(("BM_TextureBytesPerMode/" + mode).c_str(), BM_TextureBytesPerMode, mode)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK(BM_EasyModeWithBallGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormalModeWithEffectShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadingGroup)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
