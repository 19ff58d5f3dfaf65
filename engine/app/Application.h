#pragma once

#include <memory>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/automation/AutomationTarget.h"

union SDL_Event;

namespace engine {

class ApplicationDelegate;
class CommandQueue;
class GLView;
class ScriptRunner;

// The frame loop around the director: window events in, frames out, and the automation target scripts
// drive. Headless, game time moves only in fixed 0.02 s steps when a script asks for it; in a window it
// follows the clock at the director's frame interval.
class Application : public AutomationTarget {
public:
    Application(ApplicationDelegate& delegate, AppOptions options);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Starts the game through the delegate and runs until the game ends, the window closes or the script
    // quits. Returns the exit status (non-zero after a failed script line or a failed start).
    int run();

    // AutomationTarget
    void advance(float seconds, const std::function<void(float fraction)>& eachFrame) override;
    void touchBegan(const Vec2& designPoint) override;
    void touchMoved(const Vec2& designPoint) override;
    void touchEnded(const Vec2& designPoint) override;
    void keyBack() override;
    bool screenshot(const std::string& path) override;
    void quit() override { quitRequested_ = true; }
    [[nodiscard]] bool isEnding() const override;

    static constexpr float kHeadlessStep = 0.02f;

private:
    // A frame that took longer than this (a breakpoint, a stalled window) still advances the game by
    // this much.
    static constexpr float kLongestFrame = 0.1f;

    bool start();
    int runScript(ScriptRunner& runner);
    void runFreely();
    // One frame of `dt` seconds, drawn and shown unless headless (headless draws only for screenshots).
    void frame(float dt);
    void pumpEvents();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_Event& event);
    void toggleFullscreen();
    void handlePointer(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    // Sleeps what is left of the frame interval since the last frame (window only).
    void pace();
    // Paces, then sleeps on until the director's next due time unless an event comes first.
    void sleepUntilDue();
    void wakeOnPostedFunctions();
    [[nodiscard]] float timeSinceLastFrame() const;
    [[nodiscard]] GLView* view() const;
    [[nodiscard]] Vec2 windowToDesign(int x, int y) const;

    ApplicationDelegate& delegate_;
    AppOptions options_;
    std::unique_ptr<CommandQueue> commands_;
    bool quitRequested_ = false;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    unsigned long long lastFrameTicks_ = 0;
    // The next frame's dt is capped at this: longer after a planned sleep.
    float longestFrame_ = kLongestFrame;
    // The event a posted function pushes to wake a sleeping loop; (Uint32)-1 before the window runs.
    unsigned wakeEvent_ = static_cast<unsigned>(-1);
};

}  // namespace engine
