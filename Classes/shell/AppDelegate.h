#pragma once

#include <functional>

#include "engine/app/ApplicationDelegate.h"

namespace engine {
class Scene;
}

// The game's hooks into the application's life: the view, the frame rate, the design resolution and the
// first scene at start; sound paused in the background and resumed (with music on) in the foreground.
class AppDelegate : public engine::ApplicationDelegate {
public:
    static constexpr float kFrameInterval = 0.02f;
    static constexpr float kDesignWidth = 1334.f;
    static constexpr float kDesignHeight = 750.f;

    using SceneFactory = std::function<engine::Scene*()>;

    // The game starts with the loading scene; tests and `--start` may enter another screen directly.
    explicit AppDelegate(SceneFactory firstScene = {});

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    SceneFactory firstScene_;
};
