#pragma once

#include <cstddef>
#include <memory>

#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Ref;
class Scene;
class Scheduler;

// The fixed-width policy: the design width stays put; the design height follows the screen's shape.
enum class ResolutionPolicy { FixedWidth };

// Drives the running scene frame by frame. One per process (`getInstance`), main thread only.
// The per-frame order (`mainLoop`) is written once:
//   1. switch to the scene asked for by runWithScene/replaceScene;
//   2. scheduler update (posted functions, the action manager, per-frame updates, timers);
//   3. draw the running scene and then the notification node, unless that repeats the screen;
//   4. drain the autorelease pool, then drop the unused textures asked to go after this frame.
// Input events are dispatched by the application between frames.
class Director {
public:
    static Director* getInstance();
    // Ends the running scene and frees every engine object; the next getInstance starts anew (tests).
    static void destroyInstance();

    [[nodiscard]] Scheduler* getScheduler() const { return scheduler_.get(); }
    [[nodiscard]] ActionManager* getActionManager() const { return actionManager_.get(); }
    [[nodiscard]] EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // --- View ---------------------------------------------------------------------------------------
    // The platform view; the director keeps it. Null until the game's start hook creates one.
    [[nodiscard]] GLView* getOpenGLView() const { return view_; }
    // Keeps `view` and takes on its frame size. Written out where it is called, where the view's class
    // (engine/app, above the director) is known, so the director itself needs nothing of it.
    template <class View>
    void setOpenGLView(View* view) {
        keepView(view, view);
        if (view)
            setFrameSize(view->getFrameSize());
    }
    void setOpenGLView(std::nullptr_t) { keepView(nullptr, nullptr); }
    // The screen size in pixels; the design size follows from it and the design resolution.
    void setFrameSize(const Size& pixels);
    [[nodiscard]] const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size (design units) after the policy.
    [[nodiscard]] const Size& getWinSize() const { return designSize_; }
    [[nodiscard]] Size getVisibleSize() const { return designSize_; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {0.f, 0.f}; }
    // Pixels per design unit (screen width ÷ design width).
    [[nodiscard]] float getScaleFactor() const { return scaleFactor_; }
    [[nodiscard]] Vec2 convertScreenToDesign(const Vec2& pixelTopLeft) const;
    void setDisplayStats(bool show) { displayStats_ = show; }
    [[nodiscard]] bool isDisplayStats() const { return displayStats_; }

    // --- Time ---------------------------------------------------------------------------------------
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    [[nodiscard]] float getAnimationInterval() const { return animationInterval_; }
    // No frames and no schedules while stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    [[nodiscard]] bool isAnimating() const { return animating_; }
    [[nodiscard]] double getTotalTime() const { return totalTime_; }
    // Seconds until a frame would change anything by itself: 0 when the next one may (a running action,
    // a per-frame update, a posted function, a scene change, a frame to draw again), else the time to the
    // next timer (infinity for none, or while stopped). Touches, keys and window events are not foreseen.
    [[nodiscard]] float getSecondsUntilDue();
    [[nodiscard]] unsigned long getFrameCount() const { return frameCount_; }

    // --- Scenes -------------------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; the director keeps `scene`.
    void replaceScene(Scene* scene);
    [[nodiscard]] Scene* getRunningScene() const { return runningScene_; }
    // The scene that the running scene shows (a transition's incoming scene, else the running one).
    [[nodiscard]] Scene* getPresentedScene() const;
    // Asks the application to quit after this frame.
    void end() { ending_ = true; }
    [[nodiscard]] bool isEnding() const { return ending_; }
    // Drawn above every scene (house ads, notes); survives scene changes.
    [[nodiscard]] Node* getNotificationNode() const { return notificationNode_; }
    void setNotificationNode(Node* node);

    // --- Frame --------------------------------------------------------------------------------------
    // One frame of dt seconds; draws into `renderer` when given (null: update only) unless the frame
    // would repeat the last one drawn. True when it drew (the caller then presents).
    bool mainLoop(float dt, Renderer* renderer);
    // Draws the current scene without advancing time (screenshots: FrameDraw::Always); true when drawn.
    bool drawScene(Renderer& renderer, FrameDraw draw = FrameDraw::Always);
    // The screen may no longer show the last frame drawn (a window event, a touch, a key, a new
    // scene): the next frame is drawn whatever it holds. Anything that changes what the scene draws
    // needs no call: a frame of new triangles or new texture pixels is always drawn.
    void markFrameDirty() { frameDirty_ = true; }

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

private:
    Director();
    void setNextScene();
    void keepView(GLView* view, Ref* hold);
    void applyResolution();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;

    Size frameSize_{1334.f, 750.f};
    Size designResolution_{1334.f, 750.f};
    Size designSize_{1334.f, 750.f};
    float scaleFactor_ = 1.f;
    bool displayStats_ = false;

    float animationInterval_ = 1.f / 60.f;
    bool animating_ = true;
    bool ending_ = false;
    bool frameDirty_ = true;
    double totalTime_ = 0.0;
    unsigned long frameCount_ = 0;

    GLView* view_ = nullptr;
    // The same view as the reference the director holds.
    Ref* viewHold_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    Node* notificationNode_ = nullptr;
};

}  // namespace engine
