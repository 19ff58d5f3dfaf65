/*
 * Shows four winged signs, one per game mode, and turns a touch on one into a mode change. The
 * touch runs through onSignTouchBegan, pickSign and, after a short delay, the start method in the
 * sign's row, which removes the sign layer and hands over to the loading overlay; the overlay
 * loads and changes the scene. The sign number ties the parts together: it is the index into
 * kSigns, wings_, touchAreas_ and tapCounts_, and the offset of an area's tag from kEasyTag.
 */
#include "shell/SelectionScene.h"

#include <map>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/HomeScene.h"
#include "shell/MyLoadingInGame.h"

using engine::Vec2;

namespace {

constexpr float kHomeButtonScale = 0.7f;
// The button's centre lies 0.44 of the picture's size in from the left and the top. A picture 100
// wide puts it at x = 44, and at scale 0.7 it reaches 35 to each side, which leaves a margin of 9.
constexpr float kHomeButtonInset = 0.8f * 0.55f;
constexpr float kHomeFadeSeconds = 0.1f;
constexpr float kWingScale = 0.9f;
constexpr int kWingZ = 50;
constexpr int kTouchAreaZ = 51;
constexpr engine::Size kTouchAreaFrameSize{16.f, 16.f};
// Over a frame of 16 by 16 these scales make an area of 368 by 224.
constexpr float kTouchAreaScaleX = 23.f;
constexpr float kTouchAreaScaleY = 14.f;
constexpr float kTouchAreaRise = 100.f;
constexpr float kBurstRise = 120.f;
constexpr int kBurstZ = 500;
constexpr float kSparkleRise = 100.f;
constexpr float kSparkleReach = 120.f;
constexpr float kSparkleStart = 100.f;
constexpr float kSparkleLegSeconds = 0.5f;
constexpr const char* kAnimation = "animation";
constexpr const char* kBackgroundName = "bg";
constexpr const char* kClickSound = "Music/click.mp3";
constexpr const char* kPickSound = "Music/clickLv.mp3";

struct Sign {
    const char* skeleton;
    const char* atlas;
    float rotation;
    // Position: (W / 2 + offsetX, H / 3 × heightThirds).
    float offsetX;
    float heightThirds;
    // The touch area sits beside the plaque's centre, towards the screen's middle.
    float areaShiftX;
    // Seconds the wing waits before its looped animation starts; the differing waits keep the
    // signs from all moving in step.
    float animationDelay;
    const char* screenName;
    void (SelectionScene::*start)();
};

constexpr int kEasy = 0, kNormal = 1, kHard = 2, kHardest = 3;

// The order of the rows is the numbering of kEasy to kHardest, and addHardestSparkle relies on it
// to find its wing.
const Sign kSigns[SelectionScene::kSignCount] = {
    {"res/Spine/wing_easy.json", "res/Spine/wing_easy.atlas", -12.f, -225.f, 1.6f, -30.f, 0.1f, "easyScreen",
     &SelectionScene::easyMode},
    {"res/Spine/wing_normal.json", "res/Spine/wing_normal.atlas", 12.f, 225.f, 1.6f, 30.f, 0.3f,
     "normalScreen", &SelectionScene::imageNormalMode},
    {"res/Spine/wing_hard.json", "res/Spine/wing_hard.atlas", -12.f, -190.f, 0.4f, -30.f, 0.5f, "hardScreen",
     &SelectionScene::imgHardMode},
    {"res/Spine/wing_hardest.json", "res/Spine/wing_hardest.atlas", 12.f, 190.f, 0.4f, 30.f, 0.1f,
     "hardestScreen", &SelectionScene::imgHardestMode},
};

// The loading screen's sheet holds the frame; without it (logged) an empty area of its size still works.
engine::Sprite* makeTouchArea() {
    if (engine::Sprite* area = engine::Sprite::createWithSpriteFrameName("shadow_bg.png"))
        return area;
    engine::Sprite* area = engine::Sprite::create();
    area->setContentSize(kTouchAreaFrameSize);
    return area;
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

engine::Scene* SelectionScene::createScene() {
    return engine::Scene::createHolding<SelectionScene>();
}

SelectionScene* SelectionScene::create() {
    return engine::createAutoreleased<SelectionScene>();
}

bool SelectionScene::init() {
    if (!Layer::init())
        return false;
    // Read first, because addHomeButton and initBtn place their nodes by it.
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    addHomeButton();
    engine::Sprite* background = engine::Sprite::create("Home/home.png");
    background->setPosition(engine::Director::getInstance()->getVisibleOrigin() +
                            Vec2(visibleSize_.width / 2.f, visibleSize_.height / 2.f));
    addChild(background, -1, kBackgroundName);
    loadingLayer_ = MyLoadingInGame::create();
    // The sign layer joins later at the default order 0, so the overlay covers it; the signs' own
    // orders of 50, 51 and 500 count only within that layer.
    addChild(loadingLayer_, 1);
    // The home button stays above the overlay; the background under it is never seen again.
    loadingLayer_->setOnScreenCovered([this] { removeChildByName(kBackgroundName); });
    loadingLayer_->loadingHome();
    clickParticle_ = nullptr;
    initBtn();
    engine::log("SELECTION SCENE");
    scheduleUpdate();
    zorvikManager_ = ZorvikManager::getInstance();
    zorvikManager_->setCurrentScreen("SelectionCar", "SelectionScene");
    return true;
}

void SelectionScene::update(float /*dt*/) {}

void SelectionScene::addHomeButton() {
    homeButton_ = engine::Button::create("Home/Home_bt.png", "Home/Home_bt.png", "Home/Home_bt.png");
    const engine::Size picture = homeButton_->getContentSize();
    homeButton_->setScale(kHomeButtonScale);
    homeButton_->setPosition(
        Vec2(picture.width * kHomeButtonInset, visibleSize_.height - picture.height * kHomeButtonInset));
    homeButton_->setTag(kHomeButtonTag);
    homeButton_->setPressedActionEnabled(true);
    homeButton_->addClickEventListener([this](engine::Widget*) {
        // A second click would replace the scene again while the first change is still running.
        homeButton_->setTouchEnabled(false);
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kHomeFadeSeconds, HomeScene::createScene()));
        AudioManager::playEffect(kClickSound);
        engine::TextureCache::getInstance()->removeUnusedTextures();
    });
    addChild(homeButton_, 100, "buttonHome");
}

// The order matters: addSigns fills wings_ and touchAreas_, which the steps after it go through,
// and the tags are set before the listeners because onSignTouchBegan works the sign out from the
// tag.
void SelectionScene::initBtn() {
    signLayer_ = engine::Layer::create();
    signLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    signLayer_->setContentSize(visibleSize_);
    signLayer_->setPosition(Vec2(0.f, 0.f));
    addChild(signLayer_);
    addSigns();
    addHardestSparkle();
    applySkin();
    startWings();
    for (int sign = 0; sign < kSignCount; ++sign)
        touchAreas_[sign]->setTag(kEasyTag + sign);
    listenToSigns();
}

// On a visible area of 640 by 960, easy lies at 320 - 225 = 95 across and 960 / 3 * 1.6 = 512 up;
// hard, with 0.4 thirds, lies at 130 across and 128 up.
Vec2 SelectionScene::signPosition(int sign) const {
    const Sign& look = kSigns[sign];
    return {visibleSize_.width / 2.f + look.offsetX, visibleSize_.height / 3.f * look.heightThirds};
}

void SelectionScene::addSigns() {
    for (int sign = 0; sign < kSignCount; ++sign) {
        touchAreas_[sign] = makeTouchArea();
        touchAreas_[sign]->setScaleY(kTouchAreaScaleY);
        touchAreas_[sign]->setScaleX(kTouchAreaScaleX);
        // Invisible, but still there for the hit test, which goes by the area's geometry alone.
        touchAreas_[sign]->setOpacity(0);
        signLayer_->addChild(touchAreas_[sign], kTouchAreaZ);
    }
    for (int sign = 0; sign < kSignCount; ++sign) {
        const Sign& look = kSigns[sign];
        // A broken file is logged by the loader; the sign's touch area still leads to its mode.
        wings_[sign] = engine::SkeletonAnimation::createWithJsonFile(look.skeleton, look.atlas, kWingScale);
        if (wings_[sign]) {
            wings_[sign]->setRotation(look.rotation);
            wings_[sign]->setPosition(signPosition(sign));
            signLayer_->addChild(wings_[sign], kWingZ);
        }
        touchAreas_[sign]->setPosition(signPosition(sign) + Vec2(look.areaShiftX, kTouchAreaRise));
    }
}

// The sparkle is a child of the wing, so it follows the wing's place and rotation, and there is
// none when the wing could not be made.
void SelectionScene::addHardestSparkle() {
    engine::SkeletonAnimation* hardest = wings_[kHardest];
    if (!hardest)
        return;
    const engine::Size size = hardest->getContentSize();
    const Vec2 middle(size.width / 2.f, size.height / 2.f);
    engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create("Particle/parSpecialHome.plist");
    sparkle->setBlendAdditive(true);
    sparkle->setPosition(middle + Vec2(kSparkleStart, kSparkleRise));
    hardest->addChild(sparkle, 1, "parSpecial");
    // The first leg runs from 100 right of the middle to 120 left of it. After that the sparkle
    // swings the full 240 each way in half a second, without a jump, because each round starts
    // where the last one ended.
    auto* swing = engine::Sequence::create(
        engine::MoveTo::create(kSparkleLegSeconds, middle + Vec2(-kSparkleReach, kSparkleRise)),
        engine::MoveTo::create(kSparkleLegSeconds, middle + Vec2(kSparkleReach, kSparkleRise)));
    sparkle->runAction(engine::RepeatForever::create(swing));
}

// Folds language codes that share a skin into one name and passes any other code through
// unchanged: "tw" gives "cn", "ja" gives "jp", and "fr" stays "fr".
std::string SelectionScene::skinForLanguage(const std::string& code) {
    static const std::map<std::string, std::string> kSharedSkins = {
        {"cn", "cn"}, {"zh", "cn"}, {"tw", "cn"}, {"jp", "jp"}, {"ja", "jp"}, {"id", "id"}, {"in", "id"},
    };
    const auto found = kSharedSkins.find(code);
    return found == kSharedSkins.end() ? code : found->second;
}

void SelectionScene::applySkin() {
    const std::string skin = skinForLanguage(AudioManager::languageCurrent);
    for (engine::SkeletonAnimation* wing : wings_) {
        if (wing)
            wing->setSkin(skin);
    }
}

void SelectionScene::startWings() {
    for (int sign = 0; sign < kSignCount; ++sign) {
        engine::SkeletonAnimation* wing = wings_[sign];
        if (!wing)
            continue;
        // The action runs on the wing itself, so the bare pointer in the callback is valid
        // whenever it is called.
        wing->runAction(engine::Sequence::create(
            engine::DelayTime::create(kSigns[sign].animationDelay),
            engine::CallFunc::create([wing] { wing->setAnimation(0, kAnimation, true); })));
    }
}

void SelectionScene::listenToSigns() {
    // Only a template: it is never registered itself, and each area gets a clone of its own.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onSignTouchBegan(touch, static_cast<engine::Sprite*>(event->getCurrentTarget()));
    };
    for (engine::Sprite* area : touchAreas_)
        dispatcher()->addEventListenerWithSceneGraphPriority(listener->clone(), area);
}

bool SelectionScene::onSignTouchBegan(engine::Touch* touch, engine::Sprite* area) {
    // The touch is brought into the area's own space, where the scale is undone, so the test is
    // against the plain content size and not the enlarged one on screen.
    const engine::Size size = area->getContentSize();
    if (!engine::Rect(0.f, 0.f, size.width, size.height)
             .containsPoint(area->convertToNodeSpace(touch->getLocation())))
        return false;
    AudioManager::playEffect(kClickSound);
    const int sign = area->getTag() - kEasyTag;
    if (sign < 0 || sign >= kSignCount)
        return true;
    if (pickSign(sign))
        leaveSigns();
    return true;
}

bool SelectionScene::pickSign(int sign) {
    if (tapCounts_[sign]++ != 0)
        return false;
    const Sign& look = kSigns[sign];
    zorvikManager_->setCurrentScreen(look.screenName, look.screenName);
    AudioManager::playEffect(kPickSound);
    parClickLevel(signPosition(sign) + Vec2(0.f, kBurstRise));
    // Run by the scene and not by signLayer_, because the start method removes that layer, and the
    // action would go with it in the middle of its own callback. The delay gives the burst time to
    // show before then.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kStartDelaySeconds),
                                 engine::CallFunc::create([this, start = look.start] { (this->*start)(); })));
    tapCounts_[sign] = 0;
    return true;
}

// No second sign can be picked once one is on its way.
void SelectionScene::leaveSigns() {
    // Only the areas lose their listeners, so the home button still answers during the delay.
    for (engine::Sprite* area : touchAreas_)
        dispatcher()->removeEventListenersForTarget(area);
}

void SelectionScene::parClickLevel(const Vec2& point) {
    engine::log("Par Home");
    if (clickParticle_)
        clickParticle_->removeFromParentAndCleanup(true);
    engine::Random::seedCRandFromClock();
    clickParticle_ = engine::ParticleSystemQuad::create("Particle/Home/timHome.plist");
    clickParticle_->setBlendAdditive(true);
    clickParticle_->setPosition(point);
    signLayer_->addChild(clickParticle_, kBurstZ);
}

// The signs go before the overlay starts, so they no longer hold their pictures when the loading
// clears unused textures halfway.
void SelectionScene::easyMode() {
    removeSignLayer();
    loadingLayer_->loadingEasy();
}

void SelectionScene::imageNormalMode() {
    removeSignLayer();
    loadingLayer_->loadingNormal();
}

void SelectionScene::imgHardMode() {
    // Set before the sequence starts, so it is already true when the mode's scene is built.
    AudioManager::choosedHard = true;
    removeSignLayer();
    loadingLayer_->loadingHard();
}

void SelectionScene::imgHardestMode() {
    AudioManager::choosedHardest = true;
    removeSignLayer();
    loadingLayer_->loadingHardest();
}

// The wings, areas and burst are children of the layer and go with it, so the bare pointers to
// them have to be cleared here as well. signLayer_ must not be null on entry, which allows one
// call per layer.
void SelectionScene::removeSignLayer() {
    signLayer_->removeFromParentAndCleanup(true);
    signLayer_ = nullptr;
    clickParticle_ = nullptr;
    wings_.fill(nullptr);
    touchAreas_.fill(nullptr);
}
