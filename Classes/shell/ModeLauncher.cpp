#include "shell/ModeLauncher.h"

#include <map>

#include "dressup/HardMode.h"
#include "dressup/HardModeUpdate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "puzzle/EasyMode.h"
#include "puzzle/MainScene.h"
#include "shell/AudioManager.h"
#include "shell/ModeSheets.h"

namespace {

constexpr float kEnterFadeSeconds = 1.f;

struct ModeTraits {
    const char* name;
    const std::string* music;
    bool needsPieceSheets;
    engine::Scene* (*createScene)();
};

const std::map<GameMode, ModeTraits>& traits() {
    static const std::map<GameMode, ModeTraits> table = {
        {GameMode::Easy, {"easy", &AudioManager::backgroundMusic, true, EasyMode::createScene}},
        {GameMode::Normal, {"normal", &AudioManager::backgroundMusic2, true, MainScene::createScene}},
        {GameMode::Hard, {"hard", &AudioManager::backgroundMusic3, false, HardMode::createScene}},
        {GameMode::Hardest, {"hardest", &AudioManager::backgroundMusic3, false, HardModeUpdate::createScene}},
    };
    return table;
}

}  // namespace

const std::vector<GameMode>& ModeLauncher::all() {
    static const std::vector<GameMode> modes = [] {
        std::vector<GameMode> inOrder;
        for (const auto& [mode, unused] : traits())
            inOrder.push_back(mode);
        return inOrder;
    }();
    return modes;
}

const char* ModeLauncher::name(GameMode mode) {
    return traits().at(mode).name;
}

const std::string& ModeLauncher::music(GameMode mode) {
    return *traits().at(mode).music;
}

ModeLauncher::SceneFactory ModeLauncher::sceneMaker(GameMode mode) {
    return traits().at(mode).createScene;
}

void ModeLauncher::preloadSheets(GameMode mode, engine::TexturePreloader& preloader) {
    if (traits().at(mode).needsPieceSheets)
        ModeSheets::preloadEasy(preloader);
}

void ModeLauncher::loadSheets(GameMode mode) {
    if (traits().at(mode).needsPieceSheets)
        ModeSheets::loadEasy();
}

void ModeLauncher::enter(GameMode mode) {
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(
        kEnterFadeSeconds, traits().at(mode).createScene(), engine::Color3B::WHITE));
    startModeMusic(mode);
}

void ModeLauncher::startModeMusic(GameMode mode) {
    if (!AudioManager::bMusic)
        return;
    engine::AudioEngine::stopAll();
    if (AudioManager::_audioID != engine::AudioEngine::kInvalidAudioId)
        playModeMusic(mode);
}

void ModeLauncher::playModeMusic(GameMode mode) {
    if (AudioManager::bMusic)
        AudioManager::_audioID = engine::AudioEngine::play2d(music(mode), true, AudioManager::volumeBgMusic);
}
