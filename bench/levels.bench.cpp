// Resident memory over many normal-mode levels played as a child plays them: every piece dropped on its
// silhouette, the show watched, the next button pressed. Drawn on a headless device every few frames, so
// textures live where the game keeps them. Memory should stay flat after the first few levels.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <memory>

#include "PackWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"
#include "puzzle/MainScene.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeSheets.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kFramesPerDraw = 5;
constexpr int kSettlingLevels = 5;
constexpr double kMegabyte = 1024.0 * 1024.0;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

class LevelPlayer {
public:
    explicit LevelPlayer(RenderDevice* device) : device_(device), renderer_(device) {}

    void seconds(float span) {
        for (int i = 0; static_cast<float>(i) * kStep < span; ++i) {
            ++frame_;
            const bool draws = device_ && frame_ % kFramesPerDraw == 0;
            // Presented as the window does; offscreen, a read of one pixel also waits for the
            // rasteriser, which would otherwise queue frames without end.
            if (Director::getInstance()->mainLoop(kStep, draws ? &renderer_ : nullptr)) {
                device_->present();
                finishFrame();
            }
        }
    }

    void tap(const Vec2& point) {
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(0, point);
        seconds(kStep);
        dispatcher->dispatchTouchEnded(0, point);
        seconds(kStep);
    }

    void drag(const Vec2& from, const Vec2& to) {
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouchBegan(0, from);
        seconds(kStep);
        dispatcher->dispatchTouchMoved(0, to);
        seconds(kStep);
        dispatcher->dispatchTouchEnded(0, to);
        seconds(1.f);
    }

    // Plays the running level to its end and presses next; false when the level would not end.
    bool playLevel() {
        seconds(kStep);
        MainScene* level = runningLevel();
        if (!level)
            return false;
        seconds(1.2f);  // the drag gate opens after a second
        for (int guard = 0; !level->isFinished() && !level->getPieces().empty() && guard < 10; ++guard)
            drag(worldOf(level->getPieces()[0]), worldOf(level->getSilhouettes()[0]));
        seconds(13.f);  // the show, then the end buttons
        Node* next = level->getChildByTag(MainScene::kNextButtonTag);
        if (!next)
            return false;
        tap(next->getPosition());
        seconds(2.f);  // the fade into the next level
        return runningLevel() != level;
    }

private:
    void finishFrame() const {
        uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(device_->getSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    static Vec2 worldOf(const Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    static MainScene* runningLevel() {
        Scene* scene = Director::getInstance()->getPresentedScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<MainScene*>(scene->getChildren().front())
                                                      : nullptr;
    }

    RenderDevice* device_;
    Renderer renderer_;
    long frame_ = 0;
};

void BM_NormalModeResidentMemoryOverLevels(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    usePackWorld();
    AudioEngine::init(false);
    std::unique_ptr<RenderDevice> ownDevice;
    if (!RenderDevice::getCurrent())
        ownDevice = RenderDevice::create(RenderDeviceOptions{true, 1334, 750});
    LoadingGroups::loadAll();
    ModeSheets::loadEasy();
    for (auto _ : state) {
        LevelPlayer player(RenderDevice::getCurrent());
        Director::getInstance()->runWithScene(MainScene::createScene());
        double settled = 0.0;
        int played = 0;
        while (played < levels && player.playLevel()) {
            ++played;
            if (played == kSettlingLevels)
                settled = residentMegabytes();
        }
        const double last = residentMegabytes();
        state.counters["levels"] = played;
        state.counters["rssAfterSettlingMB"] = settled;
        state.counters["rssAtEndMB"] = last;
        state.counters["growthPercent"] = settled > 0.0 ? (last - settled) * 100.0 / settled : 0.0;
        state.counters["textureMB"] = static_cast<double>(Texture2D::getBytesAlive()) / kMegabyte;
        Director::getInstance()->runWithScene(Scene::create());
        player.seconds(kStep * 2);
    }
}

}  // namespace

BENCHMARK(BM_NormalModeResidentMemoryOverLevels)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
