// What labels cost: making the info popup's eight lines from the pack's bitmap fonts, shaping Thai and
// Chinese through the TrueType path, and walking the eight lines each frame (scene walk and batch
// building, no drawing).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "PackWorld.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "popups/AnimatedLabel.h"

using namespace engine;

namespace {

constexpr int kMaxLineWidth = 667;
const std::vector<std::pair<std::string, std::string>> kInfoLines = {
    {"fonts/fnt_info1.fnt", "Made by:"},
    {"fonts/fnt_info2.fnt", "Example Kids Studio"},
    {"fonts/fnt_info1.fnt", "Our page:"},
    {"fonts/fnt_info2.fnt", "ExampleKidsStudio"},
    {"fonts/fnt_info1.fnt", "iPhone and iPad:"},
    {"fonts/fnt_info2.fnt", "Princess Puzzle Party on the App Store"},
    {"fonts/fnt_info1.fnt", "Android:"},
    {"fonts/fnt_info2.fnt", "Princess Puzzle Party on Google Play"},
};

// The library may call a benchmark function several times while it settles the iteration count, so
// the static lambda makes the pack setup run on the first call and be skipped afterwards.
void setUpOnce() {
    static const bool ready = [] {
        usePackWorld();
        return true;
    }();
    (void)ready;
}

// Builds the popup's lines under one root, top to bottom in table order: y starts at 700 and drops
// 50 per line, so the eighth sits at 350. The returned RefPtr keeps the tree alive when the caller
// drains the autorelease pool.
RefPtr<Node> infoLines() {
    RefPtr<Node> root(Node::create());
    float y = 700.f;
    for (const auto& [font, text] : kInfoLines) {
        AnimatedLabel* label =
            AnimatedLabel::createWithBMFont(font, text, TextHAlignment::Left, kMaxLineWidth, Vec2());
        label->setScale(0.7f);
        label->setPosition(400.f, y);
        root->addChild(label);
        y -= 50.f;
    }
    return root;
}

void BM_InfoLinesMade(benchmark::State& state) {
    setUpOnce();
    for (auto _ : state) {
        // The root is local to the loop body, so its release at the end of each pass is timed
        // along with the making.
        RefPtr<Node> root = infoLines();
        benchmark::DoNotOptimize(root.get());
        // Drained every pass, or autoreleased objects would pile up across iterations and memory
        // growth would skew the timing.
        AutoreleasePool::getInstance().drain();
    }
}

void BM_InfoLinesWalked(benchmark::State& state) {
    setUpOnce();
    // Built and drained before the loop, so only the walk is timed.
    RefPtr<Node> root = infoLines();
    AutoreleasePool::getInstance().drain();
    Renderer renderer(nullptr);
    for (auto _ : state) {
        renderer.beginFrame(Color4B{0, 0, 0, 255});
        root->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
    }
    state.counters["draw calls"] = renderer.getLastFrameStats().drawCalls;
}

void BM_TrueTypeLabelMade(benchmark::State& state) {
    setUpOnce();
    // Argument 0 picks Thai and 1 picks Chinese, matching the DenseRange(0, 1) registration below.
    const bool thai = state.range(0) == 0;
    const std::string font = thai ? "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"
                                  : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    const std::string text = thai ? "จิ๊กซอว์และแต่งตัวเจ้าหญิงแสนสนุก" : "一起来玩吧！公主拼图和换装游戏等你来！";
    for (auto _ : state) {
        Label* label = Label::createWithTTF(text, font, 32.f, Size(600.f, 0.f));
        benchmark::DoNotOptimize(label);
        // Nothing here retains the label, so it must not be used after this drain.
        AutoreleasePool::getInstance().drain();
    }
    state.SetLabel(thai ? "Thai" : "Chinese");
}

}  // namespace

BENCHMARK(BM_InfoLinesMade)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InfoLinesWalked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrueTypeLabelMade)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
