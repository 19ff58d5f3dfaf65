#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// Reveals the incoming scene through a rectangle that grows from the centre of the screen.
class TransitionProgressInOut : public TransitionScene {
public:
    [[nodiscard]] static TransitionProgressInOut* create(float seconds, Scene* scene);
    bool init(float seconds, Scene* scene) { return initWithDuration(seconds, scene); }

protected:
    TransitionProgressInOut() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    void drawTransition(Renderer& renderer, const AffineTransform& parentTransform) override;
};

}  // namespace engine
