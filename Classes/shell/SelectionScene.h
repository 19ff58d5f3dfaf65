#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class Layer;
class ParticleSystemQuad;
class Scene;
class SkeletonAnimation;
class Sprite;
class Touch;
}  // namespace engine

class MyLoadingInGame;
class ZorvikManager;

// Between home and the games: four flapping winged signs, one per difficulty, titled in the player's
// language. A tap on a sign answers with a chime and a burst of hearts, and 1.2 s later the loading
// overlay takes the player into that mode.
class SelectionScene : public engine::Layer {
public:
    static constexpr int kSignCount = 4;
    static constexpr int kEasyTag = 20;
    static constexpr int kHomeButtonTag = 100;
    static constexpr float kStartDelaySeconds = 1.2f;

    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static SelectionScene* create();
    bool init() override;
    void update(float dt) override;

    void initBtn();
    void parClickLevel(const engine::Vec2& point);
    void easyMode();
    void imageNormalMode();
    void imgHardMode();
    void imgHardestMode();

    // The wings' skin for a stored language code.
    [[nodiscard]] static std::string skinForLanguage(const std::string& code);

    [[nodiscard]] engine::Layer* getSignLayer() const { return signLayer_; }
    [[nodiscard]] engine::SkeletonAnimation* getWing(int sign) const { return wings_[sign]; }
    [[nodiscard]] engine::Sprite* getTouchArea(int sign) const { return touchAreas_[sign]; }
    [[nodiscard]] MyLoadingInGame* getLoadingLayer() const { return loadingLayer_; }
    [[nodiscard]] engine::ParticleSystemQuad* getClickParticle() const { return clickParticle_; }

protected:
    SelectionScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addHomeButton();
    void addSigns();
    void addHardestSparkle();
    void applySkin();
    void startWings();
    void listenToSigns();
    bool onSignTouchBegan(engine::Touch* touch, engine::Sprite* area);
    // False for a sign already picked.
    bool pickSign(int sign);
    void leaveSigns();
    void removeSignLayer();
    [[nodiscard]] engine::Vec2 signPosition(int sign) const;

    engine::Size visibleSize_;
    engine::Button* homeButton_ = nullptr;
    MyLoadingInGame* loadingLayer_ = nullptr;
    engine::ParticleSystemQuad* clickParticle_ = nullptr;
    engine::Layer* signLayer_ = nullptr;
    std::array<engine::Sprite*, kSignCount> touchAreas_{};
    std::array<engine::SkeletonAnimation*, kSignCount> wings_{};
    std::array<int, kSignCount> tapCounts_{};
    ZorvikManager* zorvikManager_ = nullptr;
};
