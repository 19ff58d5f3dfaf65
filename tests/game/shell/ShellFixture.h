#pragma once

#include "engine/app/FileLoaders.h"
#include "engine/audio/AudioEngine.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineHarness.h"

// The game's screens on the real asset pack, silent, with the settings store and downloads in the test's
// writable folder.
class ShellFixture : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setResourceRoot(PRINCESS_RESOURCES_DIR);
        files->setWritablePath(writableDir());
        engine::FileLoaders::connect();
        engine::AudioEngine::init(false);
    }

    void TearDown() override {
        engine::HttpClient::destroyInstance();
        engine::FileLoaders::disconnect();
        EngineHarness::TearDown();
        engine::AudioEngine::end();
        engine::BuildSettings::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};
