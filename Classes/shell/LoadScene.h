#pragma once

#include <memory>

#include "engine/scene/Scene.h"

namespace engine {
class ProgressTimer;
class Sprite;
class TexturePreloader;
}  // namespace engine

// The first screen: the logo over white with a radial indicator while the first sprite sheets load, one
// group per tick, and the asset update starts in the background. Then it hands over to the home screen.
class LoadScene : public engine::Scene {
public:
    static constexpr float kTickSeconds = 0.033f;
    static constexpr int kFinishingStep = 4;
    static constexpr const char* kManifestPath = "project.manifest";

    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static LoadScene* create();
    bool init() override;
    ~LoadScene() override;
    // Leaving, even before the last tick, stops the decoding of what is not yet loaded.
    void onExit() override;

    // One loading tick: the group of the current step, then the indicator.
    void loadNext(float seconds);
    // The logo's scale before the indicator caps it, from the screen density and the visible width.
    [[nodiscard]] static float logoScale(float dpi, float visibleWidth);

    [[nodiscard]] int getStep() const { return step_; }
    [[nodiscard]] engine::Sprite* getLogo() const { return logo_; }
    [[nodiscard]] engine::ProgressTimer* getProgress() const { return progress_; }

protected:
    LoadScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addBackground(const engine::Size& visible);
    void addLogo();
    void addProgress(const engine::Size& visible);
    void finish();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* logo_ = nullptr;
    engine::ProgressTimer* progress_ = nullptr;
    int step_ = 0;
    // Decodes every group's pictures from the start, so a tick only waits for what is not yet done.
    std::unique_ptr<engine::TexturePreloader> preloader_;
};
