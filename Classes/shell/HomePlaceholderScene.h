#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

// Stands in for the home screen until it is built: where the loading screen hands over to, with a play
// button into the selection screen.
class HomePlaceholderScene : public engine::Layer {
public:
    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static HomePlaceholderScene* create();
    bool init() override;
    void onEnter() override;
    // The music the home screen plays when none has played yet in this run (and music is on).
    static void startHomeMusic();

protected:
    HomePlaceholderScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addPlayButton(const engine::Vec2& at);

    engine::Button* playButton = nullptr;
};
