#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// Fades the outgoing scene into a colour (black unless given) over the first half, then the colour away
// from the incoming scene over the second half.
class TransitionFade : public TransitionScene {
public:
    [[nodiscard]] static TransitionFade* create(float seconds, Scene* scene);
    [[nodiscard]] static TransitionFade* create(float seconds, Scene* scene, const Color3B& color);
    bool init(float seconds, Scene* scene, const Color3B& color);

protected:
    TransitionFade() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    void drawTransition(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    Color3B color_ = Color3B::BLACK;
};

}  // namespace engine
