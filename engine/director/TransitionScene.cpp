/*
 * Runs a scene that holds two others: it retains both at init, lets the incoming one enter while
 * the outgoing one is still on show, counts time in update and at the end gives the incoming scene
 * to the director. onExit and cleanup read finished_ to tell a completed change from one cut
 * short.
 */
#include "engine/director/TransitionScene.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

TransitionScene::~TransitionScene() {
    if (inScene_)
        inScene_->release();
    if (outScene_)
        outScene_->release();
}

bool TransitionScene::initWithDuration(float seconds, Scene* scene) {
    if (!scene || !Scene::init()) {
        return false;
    }
    duration_ = seconds;
    inScene_ = scene;
    inScene_->retain();
    outScene_ = Director::getInstance()->getRunningScene();
    if (!outScene_) {
        // Nothing to come from: an empty scene stands in.
        outScene_ = Scene::create();
    }
    outScene_->retain();
    // False when the scene asked for is the one already running; it has been retained twice by
    // then, and the destructor releases it twice.
    return outScene_ != inScene_;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_)
        return;
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        finish();
    }
}

void TransitionScene::finish() {
    // Set before replaceScene, because onExit and cleanup read it to spare the incoming scene.
    finished_ = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    getEventDispatcher()->setEnabled(true);
    outScene_->onExit();
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
        return;
    }
    // Replaced before it finished: the incoming scene never runs, so it leaves the stage with us.
    inScene_->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    outScene_->cleanup();
    // After a finished change the incoming scene lives on as the director's scene, so it must not
    // be cleaned up here.
    if (!finished_)
        inScene_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    drawTransition(renderer, parentTransform);
}

void TransitionScene::drawScreenQuad(Renderer& renderer, const Color4B& color) const {
    const Size size = Director::getInstance()->getVisibleSize();
    // Bottom-left, bottom-right, top-right, top-left.
    const Vertex quad[4] = {{{0.f, 0.f}, color, {0.f, 1.f}},
                            {{size.width, 0.f}, color, {1.f, 1.f}},
                            {{size.width, size.height}, color, {1.f, 0.f}},
                            {{0.f, size.height}, color, {0.f, 0.f}}};
    renderer.addQuad(nullptr, BlendMode::Normal, kOverlayGlobalZ, quad);
}

}  // namespace engine
