/*
 * Owns the scheduler, action manager and event dispatcher, and runs frames over one running scene
 * and an optional notification node. A scene request is only stored by replaceScene; mainLoop
 * performs the switch at the start of the next frame, so no scene is swapped out in the middle of
 * its own update. The director holds a counted reference to each scene, node and view it keeps.
 * Drawing always visits the tree, and the renderer then decides from the requested mode whether
 * the frame is worth drawing.
 */
#include "engine/director/Director.h"

#include <cmath>
#include <limits>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/TransitionScene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace engine {
namespace {

// Returned by reference so that getInstance can fill the pointer and destroyInstance can clear it.
Director*& instanceSlot() {
    static Director* instance = nullptr;
    return instance;
}

}  // namespace

Director* Director::getInstance() {
    Director*& slot = instanceSlot();
    if (!slot) {
        slot = new Director();
    }
    return slot;
}

void Director::destroyInstance() {
    Director*& slot = instanceSlot();
    if (!slot)
        return;
    // The slot is cleared only after the delete, so scene exit code that calls getInstance still
    // gets this director and does not create a second one.
    delete slot;
    slot = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate(actions, Scheduler::kSystemPriority, false,
                               [actions](float dt) { actions->update(dt); });
}

// Scenes leave while the scheduler and both managers still exist, since members are destroyed
// after this body. The second drain frees anything autoreleased while the actions were removed.
Director::~Director() {
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    setNotificationNode(nullptr);
    setOpenGLView(nullptr);
    AutoreleasePool::getInstance().drain();
    actionManager_->removeAllActions();
    AutoreleasePool::getInstance().drain();
}

// Retaining before releasing keeps a view alive when it is set again and the director holds its
// last reference.
void Director::keepView(GLView* view, Ref* hold) {
    if (hold)
        hold->retain();
    if (viewHold_)
        viewHold_->release();
    view_ = view;
    viewHold_ = hold;
}

void Director::setFrameSize(const Size& pixels) {
    frameSize_ = pixels;
    applyResolution();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
    designResolution_ = Size(width, height);
    applyResolution();
}

void Director::applyResolution() {
    // A frame without area keeps the previous scale and design size, which also avoids a division
    // by zero.
    if (frameSize_.width <= 0.f || frameSize_.height <= 0.f)
        return;
    // The small subtraction below stops ceil from adding a unit to a height that is whole except
    // for rounding error.
    scaleFactor_ = frameSize_.width / designResolution_.width;
    // Computed in double: 1080 × 1334 / 2400 must round up to 601, not drift on float error.
    const double height =
        std::ceil(static_cast<double>(frameSize_.height) * designResolution_.width / frameSize_.width - 1e-9);
    designSize_ = Size(designResolution_.width, static_cast<float>(height));
}

// Screen y runs down and design y runs up. With scale 2 and design height 750, pixel (100, 300)
// becomes (50, 600).
Vec2 Director::convertScreenToDesign(const Vec2& pixelTopLeft) const {
    return Vec2(pixelTopLeft.x / scaleFactor_, designSize_.height - pixelTopLeft.y / scaleFactor_);
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

// The last request before a frame wins. Retaining first lets the same scene be asked for twice
// without being freed in between.
void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    scene->retain();
    if (nextScene_)
        nextScene_->release();
    nextScene_ = scene;
}

void Director::setNotificationNode(Node* node) {
    if (notificationNode_) {
        notificationNode_->onExit();
        notificationNode_->cleanup();
        notificationNode_->release();
    }
    notificationNode_ = node;
    markFrameDirty();
    if (notificationNode_) {
        notificationNode_->retain();
        notificationNode_->onEnter();
        notificationNode_->onEnterTransitionDidFinish();
    }
}

// The reference taken by replaceScene passes to runningScene_ without another retain. Going from A
// through transition T to B: when T arrives, A is only released and T enters; when B arrives, T
// exits and is cleaned up, and B is not entered again. The transition is questioned before its
// release, which may free it.
void Director::setNextScene() {
    Scene* incoming = nextScene_;
    nextScene_ = nullptr;
    auto* runningTransition = dynamic_cast<TransitionScene*>(runningScene_);
    const bool runningIsTransition = runningTransition != nullptr;
    // Only the scene a transition brought in has entered already; any other replaces it cut short.
    const bool comesOutOfTransition = runningTransition && runningTransition->getInScene() == incoming;
    const bool incomingIsTransition = dynamic_cast<TransitionScene*>(incoming) != nullptr;
    if (runningScene_) {
        // A transition took the running scene over and exits it itself when it ends.
        if (!incomingIsTransition) {
            if (!runningIsTransition)
                runningScene_->onExitTransitionDidStart();
            runningScene_->onExit();
            runningScene_->cleanup();
        }
        runningScene_->release();
    }
    runningScene_ = incoming;
    if (!comesOutOfTransition) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
}

Scene* Director::getPresentedScene() const {
    if (auto* transition = dynamic_cast<TransitionScene*>(runningScene_)) {
        return transition->getInScene();
    }
    return runningScene_;
}

float Director::getSecondsUntilDue() {
    if (nextScene_ || frameDirty_)
        return 0.f;
    if (!animating_)
        return std::numeric_limits<float>::infinity();
    if (actionManager_->hasRunningActions())
        return 0.f;
    // The action manager's update is scheduled for every frame, so the check above answers for it
    // and its pointer is passed along here.
    return scheduler_->getSecondsUntilDue(actionManager_.get());
}

bool Director::mainLoop(float dt, Renderer* renderer) {
    // Remembered now because setNextScene clears the pointer, and an entering scene may already
    // request another.
    const bool sceneChanges = nextScene_ != nullptr;
    if (nextScene_) {
        setNextScene();
        markFrameDirty();
    }
    // While stopped, only the scheduler, total time and frame count stand still; scene changes and
    // drawing go on.
    if (animating_) {
        scheduler_->update(dt);
        totalTime_ += dt;
        ++frameCount_;
    }
    bool drawn = false;
    if (renderer) {
        if (frameDirty_)
            renderer->forgetLastFrame();
        // Cleared before drawing, so a mark made during the visit counts for the next frame.
        // Without a renderer the mark stays.
        frameDirty_ = false;
        drawn = drawScene(*renderer, FrameDraw::IfChanged);
    }
    AutoreleasePool::getInstance().drain();
    SpriteFrameCache::getInstance()->endFrame();
    TextureCache::getInstance()->endFrame();
    // Once the scene that left is freed.
    if (sceneChanges)
        HeapPolicy::returnFreePages();
    return drawn;
}

bool Director::drawScene(Renderer& renderer, FrameDraw draw) {
    renderer.beginFrame(Color4B{0, 0, 0, 255});
    const AffineTransform identity;
    if (runningScene_) {
        runningScene_->visit(renderer, identity);
    }
    if (notificationNode_) {
        // Above the scene whatever its global z-orders.
        renderer.flushQueued();
        notificationNode_->visit(renderer, identity);
    }
    return renderer.endFrame(draw);
}

}  // namespace engine
