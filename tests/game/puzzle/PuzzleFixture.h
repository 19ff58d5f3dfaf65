#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/shell/ShellFixture.h"
#include "shell/LoadingGroups.h"
#include "shell/ModeSheets.h"

// A mode scene on the real pack, with the sheets loaded as the loading screens would.
class PuzzleFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        LoadingGroups::loadAll();
        ModeSheets::loadEasy();
    }

    // How often `file` was played since the last clear.
    static int timesPlayed(const std::string& file) {
        int count = 0;
        for (const engine::AudioPlay& play : engine::AudioEngine::getPlayLog())
            count += play.path == file ? 1 : 0;
        return count;
    }

    template <class Layer>
    static Layer* mainLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<Layer*>(scene->getChildren().front())
                                                      : nullptr;
    }
};
