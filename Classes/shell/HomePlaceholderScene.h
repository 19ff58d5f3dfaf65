#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// Stands in for the home screen until it is built: where the loading screen hands over to, with a button
// into each of easy, normal and hard mode until the selection screen exists.
class HomePlaceholderScene : public engine::Layer {
public:
    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static HomePlaceholderScene* create();
    bool init() override;
    void onEnter() override;

protected:
    HomePlaceholderScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addModeButton(const char* picture, const engine::Vec2& at, std::function<void()> start);

    bool leaving = false;
};
