/*
 * Runs a bar from 0 to 100 on a timer and hangs the work of a mode change on two of its ticks.
 * start notes the sequence in running_, queues the mode's pictures for decoding and starts the
 * timer; tick moves the bar, calls halfway at 50, where the sheets are loaded, and finish at 100,
 * where the mode is entered. The entrance takes the same path without a mode and ends by fading
 * the overlay out, which leaves its nodes in place for the next pick.
 */
#include "shell/MyLoadingInGame.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/CsbReader.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TexturePreloader.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr const char* kBackgroundName = "BG";
constexpr const char* kLayoutName = "LAYER";
constexpr float kLayoutDrop = 30.f;
constexpr float kUpright = -90.f;
constexpr float kHalfway = 50.f;
constexpr float kFull = 100.f;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kEntranceFadeSeconds = 0.3f;

}  // namespace

MyLoadingInGame* MyLoadingInGame::create() {
    return engine::createAutoreleased<MyLoadingInGame>();
}

MyLoadingInGame::~MyLoadingInGame() = default;

bool MyLoadingInGame::init() {
    if (!Node::init())
        return false;
    initData();
    return true;
}

void MyLoadingInGame::onExit() {
    preloader_.reset();
    Node::onExit();
}

void MyLoadingInGame::initData() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::Sprite* background = engine::Sprite::create("Loading/loading_bg.png");
    const engine::Size picture = background->getContentSize();
    background->setPosition(origin + engine::Vec2(visible.width / 2.f, visible.height / 2.f));
    // Each side is stretched on its own to cover the visible area: a 100 by 200 picture on a 400
    // by 600 screen gets the scales 4 and 3. An empty picture keeps its scale, which avoids a
    // division by zero.
    if (picture.width > 0.f && picture.height > 0.f) {
        background->setScaleX(visible.width / picture.width);
        background->setScaleY(visible.height / picture.height);
    }
    addChild(background, -1, kBackgroundName);

    engine::Node* layout = engine::CsbReader::createNode("res/LoadingLayer.csb");
    if (!layout) {
        // The log names the file; an overlay without its bar still runs its sequences on a bare bar.
        layout = engine::Node::create();
    }
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout->setPosition(origin + engine::Vec2(visible.width / 2.f, visible.height / 2.f - kLayoutDrop));
    // The fades reach the bar and its trough.
    layout->setCascadeOpacityEnabled(true);
    addChild(layout, 1, kLayoutName);

    if (engine::Node* preview = layout->getChildByName("loading_bg_3"))
        preview->removeFromParentAndCleanup(true);
    progressBar_ = layout->getChildByName<engine::LoadingBar>("LoadingBar");
    if (!progressBar_) {
        engine::log("MyLoadingInGame: res/LoadingLayer.csb has no LoadingBar");
        // start and tick use progressBar_ without a check, so there has to be a bar even when the
        // layout has none.
        progressBar_ = engine::LoadingBar::create();
        layout->addChild(progressBar_);
    }
    progressBar_->setPercent(0.f);
    progressBar_->setRotation(kUpright);
    if (engine::Node* shadow = layout->getChildByName("loading_shadow"))
        shadow->setRotation(kUpright);
}

void MyLoadingInGame::loadingHome() {
    start({std::nullopt, true});
}

void MyLoadingInGame::loadingEasy() {
    start({GameMode::Easy, true});
}

void MyLoadingInGame::loadingNormal() {
    start({GameMode::Normal, true});
}

void MyLoadingInGame::loadingHard() {
    start({GameMode::Hard, false});
}

void MyLoadingInGame::loadingHardest() {
    start({GameMode::Hardest, false});
}

void MyLoadingInGame::start(const Sequence& sequence) {
    running_ = sequence;
    // The entrance starts with the overlay already showing.
    if (sequence.mode) {
        fadeOverlay(true, kFadeInSeconds);
        // Nothing on screen shows the other kind's sheets now; they go before this mode's come in.
        ModeLauncher::releaseOtherSheets(*sequence.mode);
    }
    // Only a mode whose sheets are not all in the caches has pictures to decode.
    if (sequence.mode && ModeLauncher::hasSheetsToLoad(*sequence.mode)) {
        preloader_ = std::make_unique<engine::TexturePreloader>();
        ModeLauncher::preloadSheets(*sequence.mode, *preloader_);
    }
    progressBar_->setPercent(0.f);
    // The callback holds no sequence of its own and tick reads running_, so a mode picked during
    // the entrance takes over with the bar back at 0. A full run is 100 ticks of 0.01 seconds,
    // nominally one second.
    schedule([this](float) { tick(); }, kTickSeconds, kTickKey);
}

void MyLoadingInGame::tick() {
    const float percent = progressBar_->getPercent() + 1.f;
    progressBar_->setPercent(percent);
    // The equality holds because the bar starts at 0 and grows by 1, and a float keeps whole
    // numbers this small exact. Another step could jump over 50 and leave the sheets unloaded.
    if (percent == kHalfway)
        halfway();
    if (percent >= kFull)
        finish();
}

void MyLoadingInGame::halfway() {
    if (running_.reportsHalfway)
        engine::log("LOADING");
    if (running_.mode) {
        // The callback comes first, so that pictures it lets go are already unused when loadSheets
        // clears the texture cache.
        if (onScreenCovered_)
            onScreenCovered_();
        ModeLauncher::loadSheets(*running_.mode);
    }
    // Dropped only now, because loadSheets takes the decoded pictures from it.
    preloader_.reset();
    if (running_.reportsHalfway)
        engine::log("DONE");
}

void MyLoadingInGame::finish() {
    // Stopped first, so the bar does not tick past full while the fade-out or the scene change
    // runs.
    unschedule(kTickKey);
    if (!running_.mode) {
        fadeOverlay(false, kEntranceFadeSeconds);
        return;
    }
    ModeLauncher::enter(*running_.mode);
}

void MyLoadingInGame::fadeOverlay(bool in, float seconds) {
    for (const char* name : {kBackgroundName, kLayoutName}) {
        engine::Node* part = getChildByName(name);
        if (!part)
            continue;
        // A pick during the entrance's fade-out turns it round.
        part->stopAllActions();
        if (in)
            part->runAction(engine::FadeIn::create(seconds));
        else
            part->runAction(engine::FadeOut::create(seconds));
    }
}
