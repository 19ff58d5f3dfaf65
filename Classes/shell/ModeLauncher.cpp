/*
 * Looks up what belongs to a mode in one table: its name, its music, the kind of sheets it needs,
 * the kind it can do without, and its scene factory. Entering a mode takes loadSheets first, so
 * that the scene finds its frames, and then enter, which builds the scene, changes to it and
 * starts the music. Releasing the other kind and preloading the mode's own may be done ahead of
 * loadSheets.
 */
#include "shell/ModeLauncher.h"

#include <map>

#include "dressup/HardMode.h"
#include "dressup/HardModeUpdate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/textures/TextureCache.h"
#include "puzzle/EasyMode.h"
#include "puzzle/MainScene.h"
#include "shell/AudioManager.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeSheets.h"

namespace {

constexpr float kEnterFadeSeconds = 1.f;

// One kind of sheets: the picture modes' pieces, or the dress-up modes' princesses and dolls. A mode
// brings its own kind in and lets the other go, so the caches never hold both.
struct SheetKind {
    void (*preload)(engine::TexturePreloader& preloader);
    void (*load)();
    void (*release)();
    bool (*isLoaded)();
};

const SheetKind kPieceSheets{ModeSheets::preloadEasy, ModeSheets::loadEasy, ModeSheets::releaseEasy,
                             ModeSheets::isEasyLoaded};
const SheetKind kDressUpSheets{LoadingGroups::preloadDressUp, LoadingGroups::loadDressUp,
                               LoadingGroups::releaseDressUp, LoadingGroups::isDressUpLoaded};

// The music is held by address, so the string is read when it is asked for, not when the table is
// built.
struct ModeTraits {
    const char* name;
    const std::string* music;
    const SheetKind* sheets;
    const SheetKind* otherSheets;
    engine::Scene* (*createScene)();
};

const std::map<GameMode, ModeTraits>& traits() {
    static const std::map<GameMode, ModeTraits> table = {
        {GameMode::Easy,
         {"easy", &AudioManager::backgroundMusic, &kPieceSheets, &kDressUpSheets, EasyMode::createScene}},
        {GameMode::Normal,
         {"normal", &AudioManager::backgroundMusic2, &kPieceSheets, &kDressUpSheets, MainScene::createScene}},
        {GameMode::Hard,
         {"hard", &AudioManager::backgroundMusic3, &kDressUpSheets, &kPieceSheets, HardMode::createScene}},
        {GameMode::Hardest,
         {"hardest", &AudioManager::backgroundMusic3, &kDressUpSheets, &kPieceSheets,
          HardModeUpdate::createScene}},
    };
    return table;
}

}  // namespace

const std::vector<GameMode>& ModeLauncher::all() {
    // The map is sorted by its key, so the modes come out in the order of the enum.
    static const std::vector<GameMode> modes = [] {
        std::vector<GameMode> inOrder;
        for (const auto& [mode, unused] : traits())
            inOrder.push_back(mode);
        return inOrder;
    }();
    return modes;
}

const char* ModeLauncher::name(GameMode mode) {
    // Here and in the other lookups, at throws for a mode without a row, so a new GameMode needs
    // its row first.
    return traits().at(mode).name;
}

const std::string& ModeLauncher::music(GameMode mode) {
    return *traits().at(mode).music;
}

ModeLauncher::SceneFactory ModeLauncher::sceneMaker(GameMode mode) {
    return traits().at(mode).createScene;
}

bool ModeLauncher::hasSheetsToLoad(GameMode mode) {
    return !traits().at(mode).sheets->isLoaded();
}

void ModeLauncher::preloadSheets(GameMode mode, engine::TexturePreloader& preloader) {
    traits().at(mode).sheets->preload(preloader);
}

void ModeLauncher::releaseOtherSheets(GameMode mode) {
    traits().at(mode).otherSheets->release();
}

void ModeLauncher::loadSheets(GameMode mode) {
    releaseOtherSheets(mode);
    // Pictures of the screens left behind that no node shows go before the sheets come in.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    traits().at(mode).sheets->load();
}

void ModeLauncher::enter(GameMode mode) {
    // The scene is built right here, before the fade starts, so the mode's sheets must be in the
    // caches by now.
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(
        kEnterFadeSeconds, traits().at(mode).createScene(), engine::Color3B::WHITE));
    startModeMusic(mode);
}

// With music off nothing is touched. With music on, whatever sounds is stopped first, and the
// audio id then decides whether the mode's own music follows.
void ModeLauncher::startModeMusic(GameMode mode) {
    if (!AudioManager::bMusic)
        return;
    engine::AudioEngine::stopAll();
    if (AudioManager::_audioID != engine::AudioEngine::kInvalidAudioId)
        playModeMusic(mode);
}

void ModeLauncher::playModeMusic(GameMode mode) {
    // The id is kept, so that the next startModeMusic sees that music has played.
    if (AudioManager::bMusic)
        AudioManager::_audioID = engine::AudioEngine::play2d(music(mode), true, AudioManager::volumeBgMusic);
}
