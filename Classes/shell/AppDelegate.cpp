/*
 * Brings the game up and pauses it while it is in the background. Launch makes sure there is a
 * view, sets its design size and only then runs the first scene; the two background and foreground
 * handlers stop and restart the animation and sound as a pair.
 */
#include "shell/AppDelegate.h"

#include "engine/app/GLContextAttrs.h"
#include "engine/app/GLView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/BuildSettings.h"
#include "shell/AudioManager.h"
#include "shell/LoadScene.h"

using engine::Director;

// An empty factory falls back to the loading scene, so the launch can call `firstScene_` without
// testing it.
AppDelegate::AppDelegate(SceneFactory firstScene)
    : firstScene_(firstScene ? std::move(firstScene) : SceneFactory(LoadScene::createScene)) {}

void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attributes);
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view set beforehand is kept, and the title is then not read.
    if (!director->getOpenGLView()) {
        const std::string title = engine::BuildSettings::getInstance()->getString("app.title", "Princess");
        director->setOpenGLView(engine::GLView::create(title));
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    if (engine::GLView* view = director->getOpenGLView())
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FixedWidth);
    // The factory runs here, not in the constructor, so the scene is built with the design size
    // already set.
    director->runWithScene(firstScene_());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    engine::AudioEngine::pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    // The pause above is unconditional, but with music off everything stays paused, as in
    // AdsScene::turnOnSound.
    if (AudioManager::bMusic)
        engine::AudioEngine::resumeAll();
}
