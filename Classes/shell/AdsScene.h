#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class EventCustom;
class Scene;
class EventListenerCustom;
}  // namespace engine

class ZorvikManager;

// The layer every mode scene derives from: it hosts the ad manager, keeps the facade's pacing clock going
// and turns the ad services' events into calls the mode scenes override. The interstitial event is when a
// mode scene leaves; `homeRequested` tells it where to.
class AdsScene : public engine::Layer {
public:
    static constexpr float kAdsUpdateInterval = 0.2f;

    // A scene with a physics world whose gravity pulls `gravityUp` upwards (the ball game's balls rise),
    // holding a new `Mode` layer (none when its initialisation fails).
    template <class Mode>
    [[nodiscard]] static engine::Scene* createModeScene(float gravityUp) {
        engine::Scene* scene = createPhysicsScene(gravityUp);
        if (Mode* layer = Mode::create())
            addModeLayer(scene, layer);
        return scene;
    }

    // Called by every mode scene at the end of its initialisation.
    void initAdsScene();

    virtual void onAdmobInterstitialEvent(engine::EventCustom* event);
    virtual void onAdmobRewardedVideoEvent(engine::EventCustom* event);
    virtual void onTurnOffSoundEvent(engine::EventCustom* event);
    // Resumes every paused sound, with music on only.
    virtual void turnOnSound();
    // Feeds the facade's pacing clock.
    virtual void adsUpdate(float seconds);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The mode scenes put their per-frame step here.
    void update(float dt) override;

    // True: after the interstitial, back to the selection screen; false: a new level of the same mode.
    bool homeRequested = false;

protected:
    AdsScene() = default;
    // Counts a next press with the facade; true when this press is one that goes through an interstitial.
    bool countNextPress(int interstitialEvery);
    // Remembers where to go once the ad is over, then asks the facade for it at `placement`.
    void requestInterstitial(bool toSelection, const std::string& placement);
    // Back to the selection screen through a 1 s white fade; the music keeps playing.
    void leaveForSelection();
    // Where the interstitial's end leads: the selection screen when `homeRequested`, else a new level.
    void leaveAfterInterstitial();
    // After `delay`, leaves as leaveAfterInterstitial says, from a carrier node of its own so that nothing
    // else this layer runs can stop it; the carrier goes a second later.
    void leaveAfterInterstitialFromCarrier(float delay);
    // Replaces the running scene with a new level of this mode.
    virtual void replaceWithNewLevel() = 0;
    // Fades through white into `level` over `seconds` and lets the textures nobody uses go.
    static void replaceWithLevel(engine::Scene* level, float seconds);
    // Lets the textures nobody uses go first, then builds a level with `makeLevel` and fades through white
    // into it over `seconds`: the new level's pictures do not come in beside those.
    static void purgeThenReplaceWithLevel(engine::Scene* (*makeLevel)(), float seconds);
    ~AdsScene() override;

    ZorvikManager* zorvikManager_ = nullptr;

private:
    [[nodiscard]] static engine::Scene* createPhysicsScene(float gravityUp);
    static void fadeThroughWhiteInto(engine::Scene* level, float seconds);
    static void letTheAdsPicturesGo();
    static void addModeLayer(engine::Scene* scene, AdsScene* layer);
    engine::EventListenerCustom* listenTo(const char* eventName,
                                          void (AdsScene::*handler)(engine::EventCustom*));
    void removeListeners();

    engine::EventListenerCustom* interstitialListener_ = nullptr;
    engine::EventListenerCustom* rewardedVideoListener_ = nullptr;
    engine::EventListenerCustom* turnOffSoundListener_ = nullptr;
};
