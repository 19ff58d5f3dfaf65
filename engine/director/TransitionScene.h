#pragma once

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the way from the running scene to a new one over `duration` seconds, then hands the
// director the new scene. Touches are off while it runs, so nothing starts a second scene change.
class TransitionScene : public Scene {
public:
    [[nodiscard]] Scene* getInScene() const { return inScene_; }
    [[nodiscard]] Scene* getOutScene() const { return outScene_; }
    [[nodiscard]] float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    // Takes the director's running scene as the outgoing one.
    bool initWithDuration(float seconds, Scene* scene);
    // Normalised progress in [0, 1].
    [[nodiscard]] float progress() const {
        return duration_ > 0.f ? std::min(elapsed_ / duration_, 1.f) : 1.f;
    }
    // Draws the transition at the current progress.
    virtual void drawTransition(Renderer& renderer, const AffineTransform& parentTransform) = 0;
    // Queues an untextured full-screen quad.
    void drawScreenQuad(Renderer& renderer, const Color4B& color) const;

    // Above anything a scene may put at a high global z.
    static constexpr float kOverlayGlobalZ = 1.0e6f;

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0.f;

private:
    void finish();

    float elapsed_ = 0.f;
    bool finished_ = false;
};

}  // namespace engine
