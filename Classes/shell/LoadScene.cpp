#include "shell/LoadScene.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/HomePlaceholderScene.h"
#include "shell/LoadingGroups.h"
#include "shell/ResourceManager.h"

using engine::Director;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kLoadNextKey = "loadNext";
constexpr float kFinishSeconds = 1.f;
constexpr float kFinishScale = 5.f;
constexpr float kHomeFadeSeconds = 0.4f;

// A missing picture has no size: keep it unscaled rather than dividing by zero.
float scaleToSpan(float span, float pictureSpan) {
    return pictureSpan > 0.f ? span / pictureSpan : 1.f;
}

}  // namespace

engine::Scene* LoadScene::createScene() {
    return LoadScene::create();
}

LoadScene* LoadScene::create() {
    return engine::createAutoreleased<LoadScene>();
}

float LoadScene::logoScale(float dpi, float visibleWidth) {
    float scale = std::max(dpi / 320.f, 0.6f);
    if (visibleWidth > 640.f && scale < 1.f)
        scale *= 1.2f;
    if (visibleWidth > 1500.f)
        scale = std::max(scale, 1.2f);
    return scale;
}

bool LoadScene::init() {
    if (!Scene::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    const float scale = logoScale(engine::DeviceServices::getInstance()->getDPI(), visible.width);
    addBackground(visible);
    addLogo();
    addProgress(visible);
    logo->setScale(std::min(scale, progress->getScale()));
    step = 0;
    ResourceManager::getInstance()->updateAssets(kManifestPath);
    schedule([this](float seconds) { loadNext(seconds); }, kTickSeconds, kLoadNextKey);
    return true;
}

void LoadScene::addBackground(const Size& visible) {
    background = engine::Sprite::create("Home/white.png");
    background->setPosition(Vec2(visible.width / 2.f, visible.height / 2.f));
    const Size picture = background->getContentSize();
    background->setScale(scaleToSpan(visible.width, picture.width),
                         scaleToSpan(visible.height, picture.height));
    addChild(background);
}

void LoadScene::addLogo() {
    logo = engine::Sprite::create("Home/loading.png");
    logo->setNormalizedPosition(Vec2(0.5f, 0.5f));
    addChild(logo);
}

void LoadScene::addProgress(const Size& visible) {
    engine::Sprite* picture = engine::Sprite::create("Home/loadingImg.png");
    progress = engine::ProgressTimer::create(picture);
    progress->setType(engine::ProgressTimer::Type::Radial);
    progress->setNormalizedPosition(Vec2(0.5f, 0.5f));
    progress->setRotation(180.f);
    progress->setPercentage(0.f);
    progress->setScale(scaleToSpan(visible.width * 0.4f, picture->getContentSize().width));
    addChild(progress);
}

void LoadScene::loadNext(float /*seconds*/) {
    const auto& groups = LoadingGroups::all();
    if (step >= kFinishingStep || step >= static_cast<int>(groups.size())) {
        finish();
        return;
    }
    const LoadingGroup& group = groups[static_cast<size_t>(step)];
    LoadingGroups::load(group);
    progress->setPercentage(group.percentAfter);
    ++step;
}

void LoadScene::finish() {
    progress->setPercentage(100.f);
    unschedule(kLoadNextKey);
    ++step;
    auto* grow = engine::Spawn::create(engine::ScaleTo::create(kFinishSeconds, kFinishScale),
                                       engine::FadeOut::create(kFinishSeconds));
    auto* toHome = engine::CallFunc::create([] {
        Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kHomeFadeSeconds, HomePlaceholderScene::createScene()));
    });
    progress->runAction(engine::Sequence::create(grow, engine::DelayTime::create(kFinishSeconds), toHome));
    logo->runAction(engine::FadeOut::create(kFinishSeconds));
}
