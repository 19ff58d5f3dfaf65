/*
 * Shows a pulsing logo and a play button, and leads to the selection screen. init() settles the
 * language and builds the picture, onEnter() starts the music if this run has had none, and the
 * button's listener replaces the scene. The music's id is shared through AudioManager, which keeps
 * this screen and the others from starting a second loop.
 */
#include "shell/HomePlaceholderScene.h"

#include "engine/actions/CurveEase.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/Button.h"
#include "shell/AudioManager.h"
#include "shell/LanguageManager.h"
#include "shell/SelectionScene.h"

using engine::Vec2;

namespace {
constexpr float kPlayFadeSeconds = 0.1f;
}  // namespace

// If the layer cannot be created, the caller still gets a scene, only an empty one.
engine::Scene* HomePlaceholderScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomePlaceholderScene* layer = HomePlaceholderScene::create())
        scene->addChild(layer);
    return scene;
}

HomePlaceholderScene* HomePlaceholderScene::create() {
    return engine::createAutoreleased<HomePlaceholderScene>();
}

bool HomePlaceholderScene::init() {
    if (!Layer::init())
        return false;
    // The home screen settles the interface language: the stored choice, else the desktop's.
    LanguageManager::getInstance()->readFile();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B{255, 228, 240, 255}));
    engine::Sprite* logo = engine::Sprite::create("Home/loading.png");
    logo->setPosition(Vec2(visible.width / 2.f, visible.height * 0.6f));
    addChild(logo);
    // A gentle pulse, so a child sees the game is alive.
    auto* pulse = engine::Sequence::create(engine::EaseSineInOut::create(engine::ScaleTo::create(1.f, 1.06f)),
                                           engine::EaseSineInOut::create(engine::ScaleTo::create(1.f, 1.f)));
    // One beat takes 2 s, one up to 1.06 and one back to 1. It ends at the scale it started from,
    // so the loop shows no jump.
    logo->runAction(engine::RepeatForever::create(pulse));
    addPlayButton(Vec2(visible.width / 2.f, visible.height * 0.22f));
    return true;
}

// The music waits for the screen to be entered: building the scene with createScene() makes no
// sound.
void HomePlaceholderScene::onEnter() {
    Layer::onEnter();
    startHomeMusic();
}

// Keeping the returned id is what makes later calls do nothing, so coming back to this screen
// leaves the running music alone.
void HomePlaceholderScene::startHomeMusic() {
    // Stands in for the home screen's music choice, so the modes' music follows.
    if (AudioManager::bMusic && AudioManager::_audioID == engine::AudioEngine::kInvalidAudioId)
        AudioManager::_audioID =
            engine::AudioEngine::play2d(AudioManager::backgroundMusic, true, AudioManager::volumeBgMusic);
}

void HomePlaceholderScene::addPlayButton(const Vec2& at) {
    playButton = engine::Button::create("Home/next_bt.png");
    playButton->setPosition(at);
    playButton->setPressedActionEnabled(true);
    playButton->addClickEventListener([this](engine::Widget*) {
        // One tap only: the scene is on its way out.
        playButton->setTouchEnabled(false);
        // The selection scene is built as an argument here, so it already exists when the unused
        // textures are dropped below.
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kPlayFadeSeconds, SelectionScene::createScene()));
        AudioManager::playEffect("Music/click.mp3");
        engine::TextureCache::getInstance()->removeUnusedTextures();
    });
    addChild(playButton);
}
