/*
 * Runs asset updates against a loopback HTTP server whose files, like the installed pack, lie in
 * the test's writable folder. A test publishes a version, calls updateAssets() and lets settle()
 * run frames until the manager is gone or idle; the outcome is read from the finished events, the
 * server's request counts and the files FileUtils then finds. Publishing has to come before the
 * update starts, because the manifest is what tells the manager whether there is anything to
 * fetch.
 */
#include "shell/ResourceManager.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/assets/AssetsManager.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "game/shell/ShellFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/UpdateManifests.h"

using update_manifests::manifestJson;

// A pack at version 1.0.0 in the writable folder's "pack/", and a server offering `published_`.
class ResourceManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Writing a file makes the www folder exist before the server is given it as its root.
        writeFile("www/.keep", "");
        server_.emplace(writableDir() + "www");
        ASSERT_TRUE(server_->isRunning());
        // Replaces the real pack that ShellFixture::SetUp() set as the resource root.
        engine::FileUtils::getInstance()->setResourceRoot(writableDir() + "pack");
        // Written after the server has started, since its own addresses go into the manifest.
        writeFile("pack/project.manifest",
                  manifestJson("1.0.0", server_->url("project.manifest"), server_->url("files/"), {}));
        // Counts events instead of setting a flag, so a finish reported twice would show as 2.
        finishedListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            ResourceManager::EVENT_FINISHED, [this](engine::EventCustom*) { ++finished_; });
        // The counter is static; a value left by another test would change how many retries
        // remain.
        ResourceManager::failedUpdates = 0;
    }

    void TearDown() override {
        server_.reset();
        ShellFixture::TearDown();
    }

    // Serves version `version` listing `listed`, while the files on disk hold `served`.
    void publish(const std::string& version, const std::map<std::string, std::string>& listed,
                 const std::map<std::string, std::string>& served) {
        // Only `listed` goes into the manifest, so a path whose `served` content differs from it
        // gives a download that fails its hash check.
        for (const auto& [path, content] : served)
            writeFile("www/files/" + path, content);
        writeFile("www/project.manifest",
                  manifestJson(version, server_->url("project.manifest"), server_->url("files/"), listed));
    }

    // Frames until the update has nothing left to do (or about ten seconds of real time).
    void settle() {
        for (int i = 0; i < 2000; ++i) {
            engine::AssetsManager* manager = ResourceManager::getInstance()->getAssetsManager();
            // The first six frames run even if the manager looks idle, which gives an update or a
            // retry that is just starting time to show itself.
            if (i > 5 && (!manager || !manager->isUpdating()))
                return;
            frames(1);
            // Downloads take real time, which stepping the engine's clock does not provide. 2000
            // rounds of 5 ms make the ten seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::optional<LoopbackHttpServer> server_;
    engine::EventListenerCustom* finishedListener_ = nullptr;
    int finished_ = 0;
};

TEST_F(ResourceManagerTest, UpToDateFinishesAndReleasesTheManager) {
    publish("1.0.0", {}, {});
    ResourceManager::getInstance()->updateAssets("project.manifest");
    EXPECT_TRUE(logged("storage path = " + writableDir() + "quendari/ manifestPath=project.manifest"));
    settle();
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(ResourceManager::getInstance()->getAssetsManager(), nullptr);
    EXPECT_TRUE(
        logged("event->getEventCode():" +
               std::to_string(static_cast<int>(engine::AssetsManagerEvent::Code::ALREADY_UP_TO_DATE))));
}

TEST_F(ResourceManagerTest, ANewVersionIsInstalledAndFoundBeforeThePack) {
    const std::map<std::string, std::string> files = {
        {"Home/white.png", "updated white"}, {"Music/click.mp3", "updated click"}, {"extra/new.json", "{}"}};
    // The same path exists in the pack with other content, so the lookup below has to prefer the
    // downloaded copy; extra/new.json covers a path the pack lacks.
    writeFile("pack/Home/white.png", "packaged white");
    publish("1.1.0", files, files);
    ResourceManager::getInstance()->updateAssets("project.manifest");
    settle();
    EXPECT_EQ(finished_, 1);
    engine::FileUtils* fileUtils = engine::FileUtils::getInstance();
    for (const auto& [path, content] : files) {
        EXPECT_EQ(fileUtils->fullPathForFilename(path), writableDir() + "quendari/" + path);
        EXPECT_EQ(fileUtils->getStringFromFile(path), content);
    }
}

TEST_F(ResourceManagerTest, AFileWithAWrongHashIsRetriedFourTimesThenGivenUp) {
    // The manifest describes one text and the server hands out another, so no download can match,
    // however often it is repeated.
    publish("1.1.0", {{"Home/white.png", "what the manifest promises"}},
            {{"Home/white.png", "something else"}});
    ResourceManager::getInstance()->updateAssets("project.manifest");
    // settle() may return between two tries, when the manager is idle for a moment. Eight rounds
    // leave room for all five tries and would also reveal a sixth.
    for (int attempt = 0; attempt < 8; ++attempt)
        settle();
    EXPECT_EQ(server_->requestsFor("files/Home/white.png"), 5) << "the first try and four retries";
    EXPECT_EQ(ResourceManager::failedUpdates, 0) << "the fifth failure resets the counter";
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile("Home/white.png"), "");
}

TEST_F(ResourceManagerTest, WithoutALocalManifestTheUpdateIsSkipped) {
    engine::FileUtils::getInstance()->removeFile(writableDir() + "pack/project.manifest");
    ResourceManager::getInstance()->updateAssets("project.manifest");
    EXPECT_TRUE(logged("Fail to update assets, step skipped."));
    settle();
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(server_->requestsFor("project.manifest"), 0);
}

TEST_F(ResourceManagerTest, NoServerOrOfflineIsTheUpToDatePathAtOnceWithoutARequest) {
    // A newer version is on offer, so an update that did contact the server would find something
    // to fetch.
    publish("1.1.0", {{"Home/white.png", "newer"}}, {{"Home/white.png", "newer"}});
    struct Case {
        const char* what;
        std::string manifestUrl;
        bool offline;
    };
    const Case cases[] = {
        {"no update server in the pack", "", false},
        {"offline", server_->url("project.manifest"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("pack/project.manifest", manifestJson("1.0.0", c.manifestUrl, server_->url("files/"), {}));
        engine::HttpClient::getInstance()->setOffline(c.offline);
        // finished_ goes on counting across the cases, so each is measured against its own start.
        const int finishedBefore = finished_;
        ResourceManager::getInstance()->updateAssets("project.manifest");
        EXPECT_EQ(finished_, finishedBefore + 1) << "reported before the next frame";
        EXPECT_EQ(ResourceManager::getInstance()->getAssetsManager(), nullptr);
        // Frames after the immediate answer would bring out a late request or a second finished
        // event.
        settle();
        EXPECT_EQ(server_->requestsFor("project.manifest"), 0);
        EXPECT_EQ(finished_, finishedBefore + 1);
    }
}
