#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/Node.h"
#include "shell/ModeLauncher.h"

namespace engine {
class LoadingBar;
class TexturePreloader;
}  // namespace engine

// The overlay the selection screen carries: a bar that fills upwards. On entering the screen it fills and
// fades away; when a mode is picked it fades back in, fills, loads what the mode needs halfway and changes
// into the mode through white when full.
class MyLoadingInGame : public engine::Node {
public:
    static constexpr const char* kTickKey = "unload";
    static constexpr float kTickSeconds = 0.01f;

    [[nodiscard]] static MyLoadingInGame* create();
    bool init() override;
    ~MyLoadingInGame() override;
    // Leaving the screen mid-sequence stops the decoding of the mode's sheets.
    void onExit() override;
    void initData();

    void loadingHome();
    void loadingEasy();
    void loadingNormal();
    void loadingHard();
    void loadingHardest();

    // Called at a mode sequence's halfway, before the mode's sheets come in: the overlay has covered the
    // whole screen since its fade-in and stays until the scene changes, so what lies under it is not seen
    // again and may let its pictures go.
    void setOnScreenCovered(std::function<void()> letGo) { onScreenCovered_ = std::move(letGo); }

    [[nodiscard]] engine::LoadingBar* getProgressBar() const { return progressBar_; }

protected:
    MyLoadingInGame() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    // One run of the bar: into a mode, or (no mode) the screen's entrance, which fades away when full.
    struct Sequence {
        std::optional<GameMode> mode;
        // Logs "LOADING" and "DONE" around what it loads halfway.
        bool reportsHalfway;
    };

    void start(const Sequence& sequence);
    void tick();
    void halfway();
    void finish();
    void fadeOverlay(bool in, float seconds);

    engine::LoadingBar* progressBar_ = nullptr;
    Sequence running_{};
    // Decodes the mode's sheets from the sequence's start until the halfway tick takes them.
    std::unique_ptr<engine::TexturePreloader> preloader_;
    std::function<void()> onScreenCovered_;
};
