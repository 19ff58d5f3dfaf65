// Our renderer drawing N sprites against raw SDL_RenderGeometry drawing the same triangles, in one run,
// and the engine-side cost alone (scene walk and batch building without drawing).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"

using namespace engine;

namespace {

constexpr int kScreenWidth = 1334;
constexpr int kScreenHeight = 750;
constexpr float kSpriteSize = 64.f;

// One headless device for the whole run, and a texture every sprite shares.
struct BenchWorld {
    std::unique_ptr<RenderDevice> device;
    RefPtr<Texture2D> texture;
    RefPtr<Texture2D> otherTexture;

    static BenchWorld& get() {
        static BenchWorld world;
        return world;
    }

private:
    BenchWorld() {
        Director::getInstance()->setFrameSize(Size(kScreenWidth, kScreenHeight));
        device = RenderDevice::create(RenderDeviceOptions{true, kScreenWidth, kScreenHeight});
        const int side = static_cast<int>(kSpriteSize);
        RgbaImage image{side, side, std::vector<uint8_t>(static_cast<std::size_t>(side) * side * 4, 200)};
        texture = Texture2D::createWithImage(image, "bench-a");
        otherTexture = Texture2D::createWithImage(image, "bench-b");
        AutoreleasePool::getInstance().drain();
    }
};

// A position spread over the screen, the same for every run.
Vec2 spotFor(int i) {
    return Vec2(static_cast<float>((i * 97) % (kScreenWidth - 64) + 32),
                static_cast<float>((i * 61) % (kScreenHeight - 64) + 32));
}

RefPtr<Node> makeScene(int count, bool alternateTextures) {
    BenchWorld& world = BenchWorld::get();
    RefPtr<Node> root(Node::create());
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithTexture(alternateTextures && i % 2 ? world.otherTexture.get()
                                                                              : world.texture.get());
        sprite->setPosition(spotFor(i));
        sprite->setOpacity(200);
        root->addChild(sprite);
    }
    AutoreleasePool::getInstance().drain();
    return root;
}

// Waits until the GPU side has finished the frame, the same way for both contenders.
void finishFrame(SDL_Renderer* sdl) {
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// One frame as the window runs it, presented when drawn; its time in microseconds.
double timeWindowFrame(Renderer& renderer, Node& scene, FrameDraw draw) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    renderer.beginFrame(Color4B{255, 255, 255, 255});
    scene.visit(renderer, AffineTransform::identity());
    if (renderer.endFrame(draw)) {
        BenchWorld::get().device->present();
        finishFrame(BenchWorld::get().device->getSdlRenderer());
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void drawWithOurRenderer(benchmark::State& state, bool alternateTextures) {
    BenchWorld& world = BenchWorld::get();
    const RefPtr<Node> scene = makeScene(static_cast<int>(state.range(0)), alternateTextures);
    Renderer renderer(world.device.get());
    for (auto _ : state) {
        renderer.beginFrame(Color4B{255, 255, 255, 255});
        scene->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
        finishFrame(world.device->getSdlRenderer());
    }
    state.counters["drawCalls"] = renderer.getLastFrameStats().drawCalls;
    state.counters["triangles"] = renderer.getLastFrameStats().triangles;
}

void BM_OurRendererOneTexture(benchmark::State& state) {
    drawWithOurRenderer(state, false);
}

void BM_OurRendererAlternatingTextures(benchmark::State& state) {
    drawWithOurRenderer(state, true);
}

// The same quads, built once and sent as one SDL_RenderGeometry call: the floor our renderer adds to.
void BM_RawSdlGeometry(benchmark::State& state) {
    BenchWorld& world = BenchWorld::get();
    SDL_Renderer* sdl = world.device->getSdlRenderer();
    const int count = static_cast<int>(state.range(0));
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const float half = kSpriteSize / 2.f;
    for (int i = 0; i < count; ++i) {
        const Vec2 p = spotFor(i);
        const float left = p.x - half, right = p.x + half;
        const float top = kScreenHeight - (p.y + half), bottom = kScreenHeight - (p.y - half);
        const SDL_Color color{255, 255, 255, 200};
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({{left, bottom}, color, {0.f, 1.f}});
        vertices.push_back({{right, bottom}, color, {1.f, 1.f}});
        vertices.push_back({{right, top}, color, {1.f, 0.f}});
        vertices.push_back({{left, top}, color, {0.f, 0.f}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    SDL_Texture* texture = world.texture->getSdlTexture();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        finishFrame(sdl);
    }
}

// Engine work alone: walking the tree, transforming quads, sorting and batching, no drawing.
void BM_SceneWalkAndBatchBuilding(benchmark::State& state) {
    const RefPtr<Node> scene = makeScene(static_cast<int>(state.range(0)), false);
    Renderer renderer(nullptr);
    for (auto _ : state) {
        renderer.beginFrame(Color4B{255, 255, 255, 255});
        scene->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
    }
    state.counters["drawCalls"] = renderer.getLastFrameStats().drawCalls;
}

// A static screen as the window runs it: a frame drawn and presented against a frame that repeats the
// one on the screen and is skipped (scene walk and comparison only). Both timed in every iteration;
// `unchangedShare` is the skipped frame's cost as a share of the drawn one.
void BM_StaticScreenUnchangedAgainstDrawn(benchmark::State& state) {
    const RefPtr<Node> scene = makeScene(static_cast<int>(state.range(0)), false);
    Renderer renderer(BenchWorld::get().device.get());
    const auto frame = [&](FrameDraw draw) { return timeWindowFrame(renderer, *scene, draw); };
    frame(FrameDraw::IfChanged);
    double drawn = 0.0;
    double unchanged = 0.0;
    for (auto _ : state) {
        drawn += frame(FrameDraw::Always);
        unchanged += frame(FrameDraw::IfChanged);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["drawnUs"] = drawn / iterations;
    state.counters["unchangedUs"] = unchanged / iterations;
    state.counters["unchangedShare"] = unchanged / drawn;
}

// A screen where only a sparkle moves, as the window runs it: the frame drawn in part into the kept frame
// and copied to the screen, against the same frame drawn whole. `partShare` is the first's cost as a share
// of the second's.
void BM_SmallChangeDrawnInPartAgainstWhole(benchmark::State& state) {
    BenchWorld& world = BenchWorld::get();
    const RefPtr<Node> scene = makeScene(static_cast<int>(state.range(0)), false);
    Sprite* sparkle = Sprite::createWithTexture(world.texture.get());
    sparkle->setScale(0.25f);
    scene->addChild(sparkle);
    Renderer renderer(world.device.get());
    int step = 0;
    const auto frame = [&](FrameDraw draw) {
        sparkle->setPosition(Vec2(static_cast<float>(200 + step % 40), 300.f));
        ++step;
        return timeWindowFrame(renderer, *scene, draw);
    };
    frame(FrameDraw::IfChanged);
    frame(FrameDraw::IfChanged);
    double part = 0.0;
    double whole = 0.0;
    for (auto _ : state) {
        part += frame(FrameDraw::IfChanged);
        whole += frame(FrameDraw::Always);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["partUs"] = part / iterations;
    state.counters["wholeUs"] = whole / iterations;
    state.counters["partShare"] = part / whole;
}

}  // namespace

BENCHMARK(BM_SmallChangeDrawnInPartAgainstWhole)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StaticScreenUnchangedAgainstDrawn)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurRendererOneTexture)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSdlGeometry)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurRendererAlternatingTextures)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneWalkAndBatchBuilding)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
