#include "host/StartModes.h"

#include <map>

#include "engine/scene/Scene.h"
#include "host/CelebrationPreview.h"
#include "shell/AudioManager.h"
#include "shell/HomeScene.h"
#include "shell/LanguageManager.h"
#include "shell/LoadScene.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeLauncher.h"
#include "shell/SelectionScene.h"

namespace {

// What the loading screens would have done before a mode: every sheet in, the mode's music on.
void prepareMode(GameMode mode) {
    // The dress-up signs mark their pick before the overlay runs.
    AudioManager::choosedHard = AudioManager::choosedHard || mode == GameMode::Hard;
    AudioManager::choosedHardest = AudioManager::choosedHardest || mode == GameMode::Hardest;
    LoadingGroups::loadAll();
    ModeLauncher::loadSheets(mode);
    ModeLauncher::playModeMusic(mode);
}

StartModes::SceneFactory directMode(GameMode mode, ModeLauncher::SceneFactory maker) {
    return [mode, maker = std::move(maker)] {
        prepareMode(mode);
        return maker();
    };
}

engine::Scene* selection() {
    LoadingGroups::loadAll();
    LanguageManager::getInstance()->readFile();
    HomeScene::startMusicOncePerLaunch();
    return SelectionScene::createScene();
}

// The home screen as the loading screen leaves it: every sheet in (the settings bar's buttons among them).
engine::Scene* home() {
    LoadingGroups::loadAll();
    return HomeScene::createScene();
}

// The home screen with one of its popups open over it, opened by the bar's own code.
StartModes::SceneFactory homeWithPopup(void (HomeScene::*open)()) {
    return [open] {
        engine::Scene* scene = home();
        if (auto* homeLayer = dynamic_cast<HomeScene*>(scene->getChildren().front()))
            (homeLayer->*open)();
        return scene;
    };
}

StartModes::SceneFactory celebration(CelebrationPreview::Variant variant) {
    return [variant] {
        prepareMode(GameMode::Easy);
        return CelebrationPreview::createScene(variant);
    };
}

std::map<std::string, StartModes::SceneFactory> makeFactories() {
    std::map<std::string, StartModes::SceneFactory> modes = {
        {"loading", LoadScene::createScene},
        {"home", home},
        {"selection", selection},
        {"language-popup", homeWithPopup(&HomeScene::openLanguageChooser)},
        {"info-popup", homeWithPopup(&HomeScene::openInfo)},
        {"celebration-balls", celebration(CelebrationPreview::Variant::Balls)},
        {"celebration-effects", celebration(CelebrationPreview::Variant::Effects)},
        {"celebration-poppers", celebration(CelebrationPreview::Variant::Poppers)},
    };
    // Every mode under its own name.
    for (const GameMode mode : ModeLauncher::all())
        modes.emplace(ModeLauncher::name(mode), directMode(mode, ModeLauncher::sceneMaker(mode)));
    return modes;
}

const std::map<std::string, StartModes::SceneFactory>& factories() {
    static const std::map<std::string, StartModes::SceneFactory> modes = makeFactories();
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
