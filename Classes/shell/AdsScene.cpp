#include "shell/AdsScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "services/ZorvikAds.h"
#include "services/ZorvikManager.h"
#include "shell/AudioManager.h"
#include "shell/GameEvents.h"
#include "shell/SelectionScene.h"

namespace {

constexpr const char* kAdsUpdateKey = "adsUpdate";
constexpr int kListenerPriority = 1;

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

// A scene dropped without leaving the stage (a transition cut short) must not leave its listeners behind.
AdsScene::~AdsScene() {
    removeListeners();
}

void AdsScene::initAdsScene() {
    // The ad manager lives in whichever mode scene runs, so its timers run there.
    ZorvikAds* ads = ZorvikAds::getInstance();
    engine::RefPtr<ZorvikAds> keep(ads);
    if (ads->getParent())
        ads->removeFromParentAndCleanup(false);
    addChild(ads);
    zorvikManager_ = ZorvikManager::getInstance();
    zorvikManager_->initFirebase();
    zorvikManager_->setUpIOS();
    schedule([this](float seconds) { adsUpdate(seconds); }, kAdsUpdateInterval, kAdsUpdateKey);
    scheduleUpdate();
}

void AdsScene::onEnter() {
    Layer::onEnter();
    interstitialListener_ = listenTo(GameEvents::kInterstitialOver, &AdsScene::onAdmobInterstitialEvent);
    rewardedVideoListener_ = listenTo(GameEvents::kRewardedVideoOver, &AdsScene::onAdmobRewardedVideoEvent);
    turnOffSoundListener_ = listenTo(GameEvents::kTurnOffSound, &AdsScene::onTurnOffSoundEvent);
}

void AdsScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The screen this one came in over is let go by the frame's end; its pictures no node shows go then.
    engine::TextureCache::getInstance()->removeUnusedTexturesAfterFrame();
}

void AdsScene::onExit() {
    Layer::onExit();
    unschedule(kAdsUpdateKey);
    removeListeners();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    // This scene and its pictures are still held by the transition that ends now.
    engine::TextureCache::getInstance()->removeUnusedTexturesAfterFrame();
}

engine::EventListenerCustom* AdsScene::listenTo(const char* eventName,
                                                void (AdsScene::*handler)(engine::EventCustom*)) {
    auto* listener = engine::EventListenerCustom::create(
        eventName, [this, handler](engine::EventCustom* event) { (this->*handler)(event); });
    dispatcher()->addEventListenerWithFixedPriority(listener, kListenerPriority);
    return listener;
}

void AdsScene::removeListeners() {
    for (engine::EventListenerCustom** listener :
         {&interstitialListener_, &rewardedVideoListener_, &turnOffSoundListener_}) {
        if (*listener)
            dispatcher()->removeEventListener(*listener);
        *listener = nullptr;
    }
}

void AdsScene::onAdmobInterstitialEvent(engine::EventCustom* /*event*/) {
    turnOnSound();
    letTheAdsPicturesGo();
}

void AdsScene::onAdmobRewardedVideoEvent(engine::EventCustom* /*event*/) {
    turnOnSound();
    letTheAdsPicturesGo();
}

// The ad's card has left the screen (it is gone by the frame's end); its pictures do not wait for the
// next level to come in beside them.
void AdsScene::letTheAdsPicturesGo() {
    engine::TextureCache::getInstance()->removeUnusedTexturesAfterFrame();
}

void AdsScene::onTurnOffSoundEvent(engine::EventCustom* /*event*/) {
    engine::AudioEngine::pauseAll();
}

void AdsScene::turnOnSound() {
    if (AudioManager::bMusic)
        engine::AudioEngine::resumeAll();
}

void AdsScene::adsUpdate(float seconds) {
    if (zorvikManager_)
        zorvikManager_->update(seconds);
}

void AdsScene::update(float /*dt*/) {}

bool AdsScene::countNextPress(int interstitialEvery) {
    const int played = zorvikManager_->getNumberOfPrincessPlayed() + 1;
    zorvikManager_->setNumberOfPrincessPlayed(played);
    return interstitialEvery > 0 && played % interstitialEvery == 0;
}

void AdsScene::requestInterstitial(bool toSelection, const std::string& placement) {
    homeRequested = toSelection;
    zorvikManager_->showInterstial(placement);
}

void AdsScene::leaveForSelection() {
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(1.f, SelectionScene::createScene(), engine::Color3B::WHITE));
    // Marks the music as started, so the next mode's loading plays its own.
    AudioManager::_audioID = 30;
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

engine::Scene* AdsScene::createPhysicsScene(float gravityUp) {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity(engine::Vec2(0.f, gravityUp));
    return scene;
}

void AdsScene::addModeLayer(engine::Scene* scene, AdsScene* layer) {
    scene->addChild(layer);
}

void AdsScene::leaveAfterInterstitialFromCarrier(float delay) {
    constexpr float kCarrierLingerSeconds = 1.f;
    engine::Sprite* carrier = engine::Sprite::create();
    addChild(carrier);
    carrier->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([this] { leaveAfterInterstitial(); }),
        engine::DelayTime::create(kCarrierLingerSeconds), engine::RemoveSelf::create()));
}

void AdsScene::replaceWithLevel(engine::Scene* level, float seconds) {
    fadeThroughWhiteInto(level, seconds);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void AdsScene::purgeThenReplaceWithLevel(engine::Scene* (*makeLevel)(), float seconds) {
    engine::TextureCache::getInstance()->removeUnusedTextures();
    fadeThroughWhiteInto(makeLevel(), seconds);
}

void AdsScene::fadeThroughWhiteInto(engine::Scene* level, float seconds) {
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(seconds, level, engine::Color3B::WHITE));
}

void AdsScene::leaveAfterInterstitial() {
    if (homeRequested)
        leaveForSelection();
    else
        replaceWithNewLevel();
}
