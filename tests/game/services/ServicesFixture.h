#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "services/HostBridge.h"
#include "services/LocalClock.h"
#include "shell/GameEvents.h"
#include "support/EngineHarness.h"
#include "support/RecordingHost.h"

// One row of a review-gate table: a local date and whether it opens the gate.
struct GateDate {
    int year, month, day;
    bool open;

    // Makes the services' local clock read this date.
    void makeToday() const { LocalClock::setFixed(LocalClock::date(year, month, day)); }
    [[nodiscard]] std::string text() const {
        return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
    }
};

// The services under test: a temporary writable folder and resources folder (with its own build
// settings), a recording host, the ad events the game hears, and the URLs the device was asked to open.
class ServicesFixture : public EngineHarness {
protected:
    // An interstitial, a rewarded video and a banner, all fit for families.
    static constexpr const char* kFamilyConfig = R"({"android":{"AdMob":{"ads":{
        "inter": {"type": "interstitial", "is_designed_for_families": true},
        "video": {"type": "rewarded_video", "is_designed_for_families": true},
        "banner": {"type": "banner", "is_designed_for_families": true}
    }}}})";

    void SetUp() override {
        EngineHarness::SetUp();
        // Sound is paused and resumed around ads: the silent backend keeps the states without a device.
        engine::AudioEngine::init(false);
        resourcesDir = writableDir() + "resources/";
        engine::FileUtils::getInstance()->setWritablePath(writableDir() + "data/");
        engine::FileUtils::getInstance()->setResourceRoot(resourcesDir);
        writeFile("resources/settings.json", kSettings);
        openedUrlsPath = writableDir() + "opened-urls.txt";
        setenv(engine::DeviceServices::kOpenUrlLogVariable, openedUrlsPath.c_str(), 1);
        auto recording = std::make_unique<RecordingHost>();
        host = recording.get();
        HostBridge::setHost(std::move(recording));
        listenFor(GameEvents::kInterstitialOver, interstitialEvents);
        listenFor(GameEvents::kRewardedVideoOver, rewardedEvents);
    }

    void TearDown() override {
        engine::HttpClient::destroyInstance();
        HostBridge::setHost(nullptr);
        LocalClock::setFixed(std::nullopt);
        unsetenv(engine::DeviceServices::kOpenUrlLogVariable);
        engine::AudioEngine::end();
        EngineHarness::TearDown();
    }

    // Puts the ad configuration into the resources folder (before the ad manager is first made).
    void writeAdConfig(const std::string& text) { writeFile("resources/sdkbox_config.json", text); }

    // Merges `json` over the build settings.
    void overrideSettings(const std::string& json) {
        const std::string path = writeFile("settings-override.json", json);
        engine::BuildSettings::getInstance()->loadOverrides(path);
    }

    // A running scene that holds `node` (the ad manager lives in the mode scenes the same way).
    engine::Scene* runSceneWith(engine::Node* node) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        return runScene(scene);
    }

    // Steps frames until `done` says so, for at most a generous wall-clock while (HTTP answers).
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    [[nodiscard]] std::vector<std::string> openedUrls() const {
        std::vector<std::string> urls;
        std::ifstream in(openedUrlsPath);
        for (std::string line; std::getline(in, line);)
            urls.push_back(line);
        return urls;
    }

    // The analytics categories the host received, in order.
    [[nodiscard]] std::vector<std::string> sentCategories() const {
        std::vector<std::string> categories;
        for (const HostCall& call : host->callsTo(HostMethod::SendGAEvent))
            categories.push_back(call.args.at(0));
        return categories;
    }

    [[nodiscard]] static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    RecordingHost* host = nullptr;
    std::string resourcesDir;
    std::string openedUrlsPath;
    // The user data of each event heard: its text, or "<none>".
    std::vector<std::string> interstitialEvents;
    std::vector<std::string> rewardedEvents;

private:
    static constexpr const char* kSettings = R"({
        "app": {"displayName": "Princess Test"},
        "store": {"otherStoreAppLinkBase": "https://apps.example.com",
                  "storeAppLinkBase": "https://play.example.com/store/apps/details?id="},
        "links": {"shareLink": "https://share.example.com/princess",
                  "downloadLink": "https://download.example.com/princess",
                  "makerWebsite": "https://www.example.org/studio"},
        "publisher": {"storeName": "Example Kids", "otherStoreId": "1450000000",
                      "socialPageName": "ExampleKids", "socialPageId": "1000001",
                      "socialPageBase": "https://social.example.com/"},
        "remote": {"gameInfoUrl": "http://127.0.0.1:9/number.plist",
                   "publisherInfoUrl": "http://127.0.0.1:9/pubinfo.txt"},
        "host": {"houseAdLoadSeconds": 0.5, "houseAdCountdownSeconds": 2.0, "houseAdReward": 5}
    })";

    void listenFor(const char* name, std::vector<std::string>& heard) {
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            name, [&heard](engine::EventCustom* event) {
                const auto* text = static_cast<const char*>(event->getUserData());
                heard.emplace_back(text ? text : "<none>");
            });
    }
};
