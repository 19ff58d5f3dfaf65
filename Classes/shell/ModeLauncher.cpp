#include "shell/ModeLauncher.h"

#include <map>

#include "dressup/HardMode.h"
#include "dressup/HardModeUpdate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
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
};

const std::map<GameMode, ModeTraits>& traits() {
    static const std::map<GameMode, ModeTraits> table = {
        {GameMode::Easy, {"easy", &AudioManager::backgroundMusic, true}},
        {GameMode::Normal, {"normal", &AudioManager::backgroundMusic2, true}},
        {GameMode::Hard, {"hard", &AudioManager::backgroundMusic3, false}},
        {GameMode::Hardest, {"hardest", &AudioManager::backgroundMusic3, false}},
    };
    return table;
}

// The modes whose scenes exist; each further mode joins with its line here.
const std::map<GameMode, ModeLauncher::SceneFactory>& sceneMakers() {
    static const std::map<GameMode, ModeLauncher::SceneFactory> makers = {
        {GameMode::Easy, EasyMode::createScene},
        {GameMode::Normal, MainScene::createScene},
        {GameMode::Hard, HardMode::createScene},
        {GameMode::Hardest, HardModeUpdate::createScene},
    };
    return makers;
}

}  // namespace

const std::vector<GameMode>& ModeLauncher::all() {
    static const std::vector<GameMode> modes = {GameMode::Easy, GameMode::Normal, GameMode::Hard,
                                                GameMode::Hardest};
    return modes;
}

const char* ModeLauncher::name(GameMode mode) {
    return traits().at(mode).name;
}

const std::string& ModeLauncher::music(GameMode mode) {
    return *traits().at(mode).music;
}

ModeLauncher::SceneFactory ModeLauncher::sceneMaker(GameMode mode) {
    const auto found = sceneMakers().find(mode);
    return found == sceneMakers().end() ? SceneFactory() : found->second;
}

void ModeLauncher::loadSheets(GameMode mode) {
    if (traits().at(mode).needsPieceSheets)
        ModeSheets::loadEasy();
}

bool ModeLauncher::enter(GameMode mode) {
    const SceneFactory maker = sceneMaker(mode);
    if (!maker) {
        engine::log("ModeLauncher: %s mode is not in this build yet", name(mode));
        return false;
    }
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kEnterFadeSeconds, maker(), engine::Color3B::WHITE));
    startModeMusic(mode);
    return true;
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
