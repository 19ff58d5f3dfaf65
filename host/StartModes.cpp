#include "host/StartModes.h"

#include <map>

#include "dressup/HardMode.h"
#include "engine/audio/AudioEngine.h"
#include "host/CelebrationPreview.h"
#include "puzzle/EasyMode.h"
#include "puzzle/MainScene.h"
#include "shell/AudioManager.h"
#include "shell/HomePlaceholderScene.h"
#include "shell/LoadScene.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeSheets.h"

namespace {

// What the loading screens would have done before a mode: every sheet in, the mode's music on.
void prepareMode(const std::string& music) {
    LoadingGroups::loadAll();
    ModeSheets::loadEasy();
    if (AudioManager::bMusic)
        AudioManager::_audioID = engine::AudioEngine::play2d(music, true, AudioManager::volumeBgMusic);
}

engine::Scene* easyMode() {
    prepareMode(AudioManager::backgroundMusic);
    return EasyMode::createScene();
}

engine::Scene* normalMode() {
    prepareMode(AudioManager::backgroundMusic2);
    return MainScene::createScene();
}

engine::Scene* hardMode() {
    prepareMode(AudioManager::backgroundMusic3);
    AudioManager::choosedHard = true;
    return HardMode::createScene();
}

StartModes::SceneFactory celebration(CelebrationPreview::Variant variant) {
    return [variant] {
        prepareMode(AudioManager::backgroundMusic);
        return CelebrationPreview::createScene(variant);
    };
}

const std::map<std::string, StartModes::SceneFactory>& factories() {
    static const std::map<std::string, StartModes::SceneFactory> modes = {
        {"loading", LoadScene::createScene},
        {"home", HomePlaceholderScene::createScene},
        {"easy", easyMode},
        {"normal", normalMode},
        {"hard", hardMode},
        {"celebration-balls", celebration(CelebrationPreview::Variant::Balls)},
        {"celebration-effects", celebration(CelebrationPreview::Variant::Effects)},
        {"celebration-poppers", celebration(CelebrationPreview::Variant::Poppers)},
    };
    return modes;
}

}  // namespace

StartModes::SceneFactory StartModes::find(const std::string& mode) {
    const auto found = factories().find(mode);
    return found == factories().end() ? SceneFactory() : found->second;
}

std::vector<std::string> StartModes::names() {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories())
        all.push_back(name);
    return all;
}
