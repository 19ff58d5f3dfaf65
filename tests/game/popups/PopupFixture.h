#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/automation/SceneDumper.h"
#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "game/shell/ShellFixture.h"
#include "services/HostBridge.h"
#include "services/LocalClock.h"
#include "shell/HomeScene.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingGroups.h"
#include "support/RecordingHost.h"

// The home screen's popups on the real pack, over the home screen as its settings bar opens them, with a
// recording host behind the service facade.
class PopupFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        auto recording = std::make_unique<RecordingHost>();
        host = recording.get();
        HostBridge::setHost(std::move(recording));
        LoadingGroups::loadAll();
    }

    void TearDown() override {
        HostBridge::setHost(nullptr);
        LocalClock::setFixed(std::nullopt);
        ShellFixture::TearDown();
    }

    // The home screen, its texts read, with `popup` added over it at `z`.
    template <class Popup>
    Popup* openOverHome(int tag, int z) {
        LanguageManager::getInstance()->readFile();
        engine::Scene* scene = HomeScene::createScene();
        Popup* popup = Popup::create();
        popup->setTag(tag);
        scene->getChildren().front()->addChild(popup, z);
        runScene(scene);
        return popup;
    }

    [[nodiscard]] static std::string runningSceneClass() {
        return engine::SceneDumper::sceneClass(engine::Director::getInstance()->getRunningScene());
    }
    [[nodiscard]] static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // Where a node's centre is on screen.
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }

    RecordingHost* host = nullptr;
};
