#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// Stands in for the home screen until it is built: where the loading screen hands over to.
class HomePlaceholderScene : public engine::Layer {
public:
    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static HomePlaceholderScene* create();
    bool init() override;

protected:
    HomePlaceholderScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);
};
