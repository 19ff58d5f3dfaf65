/*
 * Shows a logo and a filling ring while resource groups are loaded, then fades over to the home
 * screen. Set-up starts the preloader and a repeating tick; a tick loads one group and moves the
 * ring, until the step counter reaches its end. Then the tick is removed and a closing animation
 * leads to the scene change.
 */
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
#include "engine/textures/TexturePreloader.h"
#include "shell/HomeScene.h"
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

// At 160 dpi and 800 wide, 0.5 is lifted to 0.6 and then becomes 0.72; at 1600 wide the same
// density ends at 1.2. At 480 dpi the result is 1.5 whatever the width.
float LoadScene::logoScale(float dpi, float visibleWidth) {
    float scale = std::max(dpi / 320.f, 0.6f);
    if (visibleWidth > 640.f && scale < 1.f)
        scale *= 1.2f;
    if (visibleWidth > 1500.f)
        scale = std::max(scale, 1.2f);
    return scale;
}

LoadScene::~LoadScene() = default;

bool LoadScene::init() {
    if (!Scene::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    const float scale = logoScale(engine::DeviceServices::getInstance()->getDPI(), visible.width);
    addBackground(visible);
    addLogo();
    addProgress(visible);
    // The ring's scale is set in addProgress, so that has to run first. Taking the smaller value
    // keeps the logo from being scaled up more than the ring.
    logo_->setScale(std::min(scale, progress_->getScale()));
    step_ = 0;
    preloader_ = std::make_unique<engine::TexturePreloader>();
    LoadingGroups::preload(*preloader_);
    ResourceManager::getInstance()->updateAssets(kManifestPath);
    schedule([this](float seconds) { loadNext(seconds); }, kTickSeconds, kLoadNextKey);
    return true;
}

void LoadScene::addBackground(const Size& visible) {
    background_ = engine::Sprite::create("Home/white.png");
    background_->setPosition(Vec2(visible.width / 2.f, visible.height / 2.f));
    const Size picture = background_->getContentSize();
    // The axes scale separately, so the picture fills the screen without keeping its proportions:
    // 1000 by 500 on a 1500 by 1000 screen gives 1.5 and 2.
    background_->setScale(scaleToSpan(visible.width, picture.width),
                          scaleToSpan(visible.height, picture.height));
    addChild(background_);
}

void LoadScene::addLogo() {
    logo_ = engine::Sprite::create("Home/loading.png");
    logo_->setNormalizedPosition(Vec2(0.5f, 0.5f));
    addChild(logo_);
}

void LoadScene::addProgress(const Size& visible) {
    engine::Sprite* picture = engine::Sprite::create("Home/loadingImg.png");
    progress_ = engine::ProgressTimer::create(picture);
    progress_->setType(engine::ProgressTimer::Type::Radial);
    progress_->setNormalizedPosition(Vec2(0.5f, 0.5f));
    progress_->setRotation(180.f);
    progress_->setPercentage(0.f);
    progress_->setScale(scaleToSpan(visible.width * 0.4f, picture->getContentSize().width));
    addChild(progress_);
}

// Loading a single group per tick lets the ring be redrawn between groups.
void LoadScene::loadNext(float /*seconds*/) {
    const auto& groups = LoadingGroups::all();
    // The second test keeps the index inside the table should it hold fewer groups than
    // kFinishingStep.
    if (step_ >= kFinishingStep || step_ >= static_cast<int>(groups.size())) {
        finish();
        return;
    }
    const LoadingGroup& group = groups[static_cast<size_t>(step_)];
    LoadingGroups::load(group);
    progress_->setPercentage(group.percentAfter);
    ++step_;
}

void LoadScene::onExit() {
    // Covers leaving before the last group; after finish the pointer is already empty and this
    // does nothing.
    preloader_.reset();
    Scene::onExit();
}

void LoadScene::finish() {
    preloader_.reset();
    progress_->setPercentage(100.f);
    // A tick left running would call finish again and queue a second scene change.
    unschedule(kLoadNextKey);
    ++step_;
    auto* grow = engine::Spawn::create(engine::ScaleTo::create(kFinishSeconds, kFinishScale),
                                       engine::FadeOut::create(kFinishSeconds));
    // Runs after 2 seconds, 1 of growing and fading plus 1 of delay. The home scene is built only
    // then, not when finish is called.
    auto* toHome = engine::CallFunc::create([] {
        Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kHomeFadeSeconds, HomeScene::createScene()));
    });
    progress_->runAction(engine::Sequence::create(grow, engine::DelayTime::create(kFinishSeconds), toHome));
    logo_->runAction(engine::FadeOut::create(kFinishSeconds));
}
