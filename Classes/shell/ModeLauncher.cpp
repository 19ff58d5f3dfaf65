#include "shell/ModeLauncher.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "shell/AudioManager.h"
#include "shell/ModeSheets.h"

void ModeLauncher::launch(const SceneFactory& mode, const std::string& music) {
    ModeSheets::loadEasy();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(1.f, mode(), engine::Color3B::WHITE));
    startModeMusic(music);
}

void ModeLauncher::startModeMusic(const std::string& music) {
    if (!AudioManager::bMusic)
        return;
    engine::AudioEngine::stopAll();
    if (AudioManager::_audioID != engine::AudioEngine::kInvalidAudioId)
        AudioManager::_audioID = engine::AudioEngine::play2d(music, true, AudioManager::volumeBgMusic);
}
