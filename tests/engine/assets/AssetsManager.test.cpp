/*
 * Runs whole updates through AssetsManager against a loopback HTTP server, with folders in the
 * harness's writable directory standing for the pack, the server and the storage. Manifests are
 * built from maps of path to content. A test typically creates a manager, calls run(), which pumps
 * the director's main loop until a closing event, and compares the recorded events with what lies
 * on disk. The resolver, the search path hook and the HTTP client are shared by the whole process,
 * so the fixture sets them up and takes them down around each test.
 */
#include "engine/assets/AssetsManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "engine/director/Director.h"
#include "engine/network/HttpClient.h"
#include "support/EngineHarness.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackSocket.h"
#include "support/UpdateManifests.h"

namespace fs = std::filesystem;
using engine::AssetsManager;
using engine::AssetsManagerEvent;
using update_manifests::manifestJson;
using Code = AssetsManagerEvent::Code;

namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string, so
// a missing file shows up as a content mismatch.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Tells run() when to stop pumping. ERROR_UPDATING is left out because it concerns one asset and
// UPDATE_FAILED still follows. A closing code missing from this list would make run() use up all
// its frames.
bool isClosing(Code code) {
    return code == Code::ALREADY_UP_TO_DATE || code == Code::UPDATE_FINISHED || code == Code::UPDATE_FAILED ||
           code == Code::ERROR_NO_LOCAL_MANIFEST || code == Code::ERROR_DOWNLOAD_MANIFEST ||
           code == Code::ERROR_PARSE_MANIFEST;
}

}  // namespace

// The pack holds version 1.0 of three files and one that never changes; the server offers 1.1 with
// two of them changed and one new file.
class AssetsManagerTest : public EngineHarness {
protected:
    // These contents only feed the pack's manifest. The files themselves are not written, so the
    // pack folder holds project.manifest alone.
    const std::map<std::string, std::string> packFiles_ = {
        {"Home/a.png", "old picture"}, {"Music/b.mp3", "old tune"}, {"same.txt", "never changes"}};
    // The space in "new/c file.json" cannot stand raw in a URL, so fetching that file also depends
    // on the path being escaped.
    std::map<std::string, std::string> serverFiles_ = {{"Home/a.png", "new picture, larger"},
                                                       {"Music/b.mp3", "new tune"},
                                                       {"new/c file.json", "{\"fresh\":true}"},
                                                       {"same.txt", "never changes"}};

    // The server has to be up before any manifest is written, because the URLs inside the
    // manifests come from it, and the folder it serves is created before that.
    void SetUp() override {
        EngineHarness::SetUp();
        fs::create_directories(writableDir() + "www");
        server_.emplace(writableDir() + "www");
        ASSERT_GT(server_->port(), 0);
        engine::HttpClient::getInstance()->setTimeouts(5, 10);
        const std::string packRoot = writableDir() + "pack/";
        // The resolver copies packRoot and does not depend on the fixture. The hook on the next
        // line captures `this`, so it must be cleared before the fixture is destroyed.
        AssetsManager::setResourceResolver([packRoot](const std::string& name) { return packRoot + name; });
        AssetsManager::setSearchPathHook([this](const std::string& path) { hookedPaths_.push_back(path); });
        writePackManifest("1.0", server_->url("project.manifest"));
        publish("1.1", serverFiles_);
    }
    // The manager goes first, while the client, the hooks and the server it may still be using
    // exist. The harness goes last, since SetUp started it first.
    void TearDown() override {
        manager_.reset();
        engine::HttpClient::destroyInstance();
        AssetsManager::setResourceResolver(nullptr);
        AssetsManager::setSearchPathHook(nullptr);
        server_.reset();
        EngineHarness::TearDown();
    }

    // The assets are always packFiles_, so tests vary only the version and the place where the
    // remote manifest is looked up.
    void writePackManifest(const std::string& version, const std::string& remoteUrl) {
        writeFile("pack/project.manifest",
                  manifestJson(version, remoteUrl, server_->url("files/"), packFiles_));
    }
    // Puts `files` and a manifest for them on the server.
    void publish(const std::string& version, const std::map<std::string, std::string>& files,
                 const std::string& packageUrl = "") {
        // Files of an earlier call stay in www/files unless they are overwritten; only the
        // manifest stops naming them.
        for (const auto& [path, content] : files)
            writeFile("www/files/" + path, content);
        // The exact text is kept so that a test can check that the stored manifest is a byte for
        // byte copy of the served one.
        remoteText_ = manifestJson(version, server_->url("project.manifest"),
                                   packageUrl.empty() ? server_->url("files/") : packageUrl, files);
        writeFile("www/project.manifest", remoteText_);
    }

    // The storage name must end with a slash, because stored() and the tests append paths to it
    // directly. The local manifest is already chosen and loaded when create() returns. The
    // callback is attached after that, so tests judge the creation step by the manifest, the hook
    // and the disk, not by events.
    AssetsManager* makeManager(const std::string& storageName = "quendari/") {
        storage_ = writableDir() + storageName;
        manager_ = AssetsManager::create("project.manifest", storage_);
        manager_->setEventCallback([this](const AssetsManagerEvent& event) { events_.push_back(event); });
        return manager_.get();
    }

    // Runs update() (or the retry) and frames until a closing event; returns the events of this run.
    std::vector<AssetsManagerEvent> run(bool retry = false) {
        // Without this, a closing event of the previous run would satisfy the condition below
        // before a single frame had run.
        events_.clear();
        retry ? manager_->downloadFailedAssets() : manager_->update();
        pumpUntil([this] { return !events_.empty() && isClosing(events_.back().code); });
        return events_;
    }

    // Checks the condition before each frame and gives up without an error after 2000 rounds, at
    // least ten seconds of sleeping, so callers must assert the outcome themselves. The sleep
    // gives the network real time to make progress between frames.
    template <class Done>
    void pumpUntil(Done done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine::Director::getInstance()->mainLoop(kStep, nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Sorts the ids because downloads may finish in any order. Duplicates are kept, so an asset
    // reported twice fails a comparison. Expected lists must be in byte order too, with capitals
    // before small letters: "Music/b.mp3" comes before "new/c file.json".
    static std::vector<std::string> idsOf(const std::vector<AssetsManagerEvent>& events, Code code) {
        std::vector<std::string> ids;
        for (const auto& event : events) {
            if (event.code == code)
                ids.push_back(event.assetId);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    [[nodiscard]] bool stored(const std::string& path) const { return fs::exists(storage_ + path); }
    // Counts the entries directly inside the download folder; a missing folder counts as 0. If the
    // folder vanishes between the check and the listing, the error code overload yields an end
    // iterator instead of throwing, which gives 0 as well.
    [[nodiscard]] std::size_t partialDownloads() const {
        std::error_code ignored;
        const fs::path folder = fs::path(storage_) / AssetsManager::kDownloadFolder;
        return fs::exists(folder) ? static_cast<std::size_t>(std::distance(
                                        fs::directory_iterator(folder, ignored), fs::directory_iterator()))
                                  : 0;
    }

    // Optional because it can only be built in SetUp, once its folder exists.
    std::optional<LoopbackHttpServer> server_;
    engine::RefPtr<AssetsManager> manager_;
    std::vector<AssetsManagerEvent> events_;
    std::vector<std::string> hookedPaths_;
    std::string storage_;
    std::string remoteText_;
};

TEST_F(AssetsManagerTest, SameOrOlderRemoteVersionIsUpToDate) {
    // The pack is at 1.0. "1.0.0" and "1" must compare equal to it, so missing trailing parts
    // count as zero. The served files do differ from the pack's, which shows that the version
    // alone decides.
    for (const char* version : {"1.0", "1.0.0", "0.9.9", "1"}) {
        publish(version, serverFiles_);
        makeManager();
        ASSERT_TRUE(manager_->isLocalManifestLoaded());
        const auto events = run();
        ASSERT_EQ(events.size(), 1u) << version;
        EXPECT_EQ(events[0].code, Code::ALREADY_UP_TO_DATE) << version;
        EXPECT_FALSE(stored("project.manifest")) << version;
        EXPECT_FALSE(stored("Home/a.png")) << version;
    }
    // The storage folder is passed to the search path hook even though nothing has been installed
    // there.
    EXPECT_EQ(hookedPaths_.front(), writableDir() + "quendari/");
}

TEST_F(AssetsManagerTest, NewVersionInstallsChangedFilesAndStoresTheManifest) {
    makeManager();
    const auto events = run();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().code, Code::NEW_VERSION_FOUND);
    EXPECT_EQ(events.front().message, "1.1");
    EXPECT_EQ(events.back().code, Code::UPDATE_FINISHED);
    EXPECT_EQ(idsOf(events, Code::ASSET_UPDATED),
              (std::vector<std::string>{"Home/a.png", "Music/b.mp3", "new/c file.json"}));
    EXPECT_TRUE(idsOf(events, Code::ERROR_UPDATING).empty());
    std::vector<float> percents;
    for (const auto& event : events) {
        if (event.code == Code::PROGRESS)
            percents.push_back(event.percent);
    }
    // One progress event for each changed file, all of equal weight: the sizes are 19, 8 and 14
    // bytes, so progress by bytes could not start at 33.33 whichever file came first.
    ASSERT_EQ(percents.size(), 3u);
    EXPECT_NEAR(percents[0], 100.f / 3, 0.01f);
    EXPECT_FLOAT_EQ(percents[2], 100.f);

    for (const char* path : {"Home/a.png", "Music/b.mp3", "new/c file.json"})
        EXPECT_EQ(readAll(storage_ + path), serverFiles_.at(path)) << path;
    EXPECT_FALSE(stored("same.txt")) << "unchanged files stay in the pack";
    EXPECT_EQ(readAll(storage_ + "project.manifest"), remoteText_);
    EXPECT_EQ(partialDownloads(), 0u);
    // The running manager has taken over the new manifest as its local one, without being created
    // again.
    EXPECT_EQ(manager_->getLocalManifest().version, "1.1");

    // Next start: the stored manifest is newer than the pack's and wins.
    makeManager();
    EXPECT_EQ(manager_->getLocalManifest().version, "1.1");
    EXPECT_EQ(run().back().code, Code::ALREADY_UP_TO_DATE);
}

TEST_F(AssetsManagerTest, BadDownloadsAreNotInstalledAndTheRetryFetchesOnlyThem) {
    struct Case {
        const char* name;
        std::optional<std::string> served;  // nothing: the file is missing on the server
    };
    // The manifest promises the 8 bytes of "new tune". "odd tune" has 8 bytes too, so only the
    // hash can tell it apart, while the next two cases already differ in length.
    const Case cases[] = {
        {"same size, other bytes", std::string("odd tune")},
        {"longer than promised", std::string("new tune and then some")},
        {"shorter than promised", std::string("new")},
        {"missing", std::nullopt},
    };
    int round = 0;
    for (const Case& c : cases) {
        publish("1.1", serverFiles_);
        const std::string served = writableDir() + "www/files/Music/b.mp3";
        // The file is spoiled after publish() has written the manifest, so the manifest still
        // describes the good content.
        if (c.served)
            writeFile("www/files/Music/b.mp3", *c.served);
        else
            fs::remove(served);
        // Each round gets its own storage folder; otherwise the 1.1 installed by the previous
        // round would make this one up to date.
        makeManager("storage" + std::to_string(round++) + "/");

        auto events = run();
        EXPECT_EQ(events.back().code, Code::UPDATE_FAILED) << c.name;
        EXPECT_EQ(idsOf(events, Code::ERROR_UPDATING), std::vector<std::string>{"Music/b.mp3"}) << c.name;
        EXPECT_EQ(idsOf(events, Code::ASSET_UPDATED).size(), 2u) << c.name;
        EXPECT_FALSE(stored("Music/b.mp3")) << c.name;
        EXPECT_FALSE(stored("project.manifest")) << c.name;
        EXPECT_FALSE(stored("Home/a.png")) << c.name << ": a failed round moves nothing into place";
        EXPECT_EQ(manager_->getFailedAssets(), std::vector<std::string>{"Music/b.mp3"}) << c.name;
        EXPECT_EQ(partialDownloads(), 2u) << c.name << ": the checked files wait for the retry";

        writeFile("www/files/Music/b.mp3", serverFiles_.at("Music/b.mp3"));
        // The retry reports only the file it fetched. The two files kept from the first round are
        // put in place now without a second ASSET_UPDATED.
        events = run(true);
        EXPECT_EQ(events.back().code, Code::UPDATE_FINISHED) << c.name;
        EXPECT_EQ(idsOf(events, Code::ASSET_UPDATED), std::vector<std::string>{"Music/b.mp3"}) << c.name;
        EXPECT_EQ(readAll(storage_ + "Music/b.mp3"), "new tune") << c.name;
        EXPECT_EQ(readAll(storage_ + "Home/a.png"), "new picture, larger") << c.name;
        EXPECT_EQ(readAll(storage_ + "project.manifest"), remoteText_) << c.name;
        EXPECT_EQ(partialDownloads(), 0u) << c.name;
    }
}

TEST_F(AssetsManagerTest, PathsLeavingTheStorageFolderAreRefused) {
    const std::string outside = writableDir() + "outside/";
    fs::create_directories(outside);
    makeManager();
    // The link needs its parent folder, which exists once makeManager() has run.
    // "link/escaped.txt" looks harmless as text; only the file system shows that it leads outside.
    fs::create_directory_symlink(outside, storage_ + "link");
    // Besides paths that climb out or are absolute, the list holds the manager's own manifest and
    // download folder in several spellings, and names that are not in plain form, such as "a/./b".
    // The NUL entry needs its explicit length of 12, since a string built from the literal alone
    // would stop at "nul".
    const std::vector<std::string> hostile = {"../escaped.txt",
                                              writableDir() + "absolute.txt",
                                              "deep/../../escaped.txt",
                                              "back\\slash.txt",
                                              std::string("nul\0byte.txt", 12),
                                              "link/escaped.txt",
                                              "project.manifest",
                                              std::string(AssetsManager::kDownloadFolder) + "/1.part",
                                              "double//slash.txt",
                                              ".",
                                              "./",
                                              "",
                                              "a/./b",
                                              "./project.manifest",
                                              "./.downloading/x",
                                              "sub/../project.manifest",
                                              "project.manifest/",
                                              ".downloading"};
    std::map<std::string, std::string> files = {{"ok.txt", "fine"}};
    for (const std::string& path : hostile)
        files[path] = "mischief";
    // Publishing the full map would make writeFile() itself write to paths such as
    // "../escaped.txt". So only ok.txt is put on the server, and the manifest is then replaced by
    // one that names everything.
    publish("2.0", {{"ok.txt", "fine"}});
    remoteText_ = manifestJson("2.0", server_->url("project.manifest"), server_->url("files/"), files);
    writeFile("www/project.manifest", remoteText_);
    // Served where a request for them would land, so a guard that let them through would install them.
    writeFile("www/escaped.txt", "mischief");
    writeFile("www/files/link/escaped.txt", "mischief");
    writeFile("www/files/project.manifest", "mischief");
    writeFile("www/files/.downloading/x", "mischief");

    const auto events = run();
    EXPECT_EQ(events.back().code, Code::UPDATE_FAILED);
    // A refused path does not stop the others: ok.txt is still fetched and checked, though the
    // failed round does not install it.
    EXPECT_EQ(idsOf(events, Code::ASSET_UPDATED), std::vector<std::string>{"ok.txt"});
    std::vector<std::string> expected = hostile;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(idsOf(events, Code::ERROR_UPDATING), expected);
    EXPECT_FALSE(fs::exists(writableDir() + "escaped.txt"));
    EXPECT_FALSE(fs::exists(writableDir() + "absolute.txt"));
    EXPECT_FALSE(fs::exists(outside + "escaped.txt"));
    EXPECT_FALSE(stored("project.manifest"));
    EXPECT_FALSE(stored("ok.txt")) << "a failed round moves nothing into place";
    // A lower bound, so logging the same path more than once is allowed.
    EXPECT_GE(countLogged("refused path"), static_cast<int>(hostile.size()));
}

TEST_F(AssetsManagerTest, AnUnreachableServerFailsTheUpdateSafely) {
    LoopbackSocket refusing(false);
    writePackManifest("1.0", refusing.url("project.manifest"));
    makeManager();
    // The second attempt shows that a failure leaves the manager idle and able to start again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto events = run();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, Code::ERROR_DOWNLOAD_MANIFEST);
        EXPECT_FALSE(events[0].message.empty());
        EXPECT_FALSE(manager_->isUpdating());
    }
    EXPECT_TRUE(logged("AssetsManager: cannot download the remote manifest"));

    // The manifest comes through but the files' server is down.
    writePackManifest("1.0", server_->url("project.manifest"));
    publish("1.1", serverFiles_, refusing.url("files/"));
    makeManager();
    const auto events = run();
    EXPECT_EQ(events.back().code, Code::UPDATE_FAILED);
    // All three changed files fail one by one. No manifest is stored, so the next start still
    // works from the pack's 1.0.
    EXPECT_EQ(idsOf(events, Code::ERROR_UPDATING).size(), 3u);
    EXPECT_FALSE(stored("project.manifest"));
}

TEST_F(AssetsManagerTest, MalformedRemoteManifestsAreRefused) {
    // A well-formed hash of 64 hex digits, so the cases about size can only fail because of the
    // size.
    const std::string sha(64, 'a');
    const std::string good = "\"remoteManifestUrl\":\"\",\"packageUrl\":\"\"";
    // Each JSON object breaks one rule: a version that is a number or has a letter in it, no
    // packageUrl, assets as an array, sizes of -1, 1e15 and 99999999999, a hash that is too short
    // or not hex, an asset that is no object. The last text opens 200000 arrays, which a parser
    // that recurses for each level must cut off before the stack runs out.
    const std::string cases[] = {
        "not json at all",
        "[1, 2, 3]",
        "{\"version\":2," + good + ",\"assets\":{}}",
        "{\"version\":\"1.x\"," + good + ",\"assets\":{}}",
        "{\"version\":\"2.0\",\"remoteManifestUrl\":\"\",\"assets\":{}}",
        "{\"version\":\"2.0\"," + good + ",\"assets\":[]}",
        "{\"version\":\"2.0\"," + good + ",\"assets\":{\"a\":{\"size\":-1,\"sha256\":\"" + sha + "\"}}}",
        "{\"version\":\"2.0\"," + good + ",\"assets\":{\"a\":{\"size\":1e15,\"sha256\":\"" + sha + "\"}}}",
        "{\"version\":\"2.0\"," + good + ",\"assets\":{\"a\":{\"size\":99999999999,\"sha256\":\"" + sha +
            "\"}}}",
        "{\"version\":\"2.0\"," + good + ",\"assets\":{\"a\":{\"size\":1,\"sha256\":\"abc\"}}}",
        "{\"version\":\"2.0\"," + good + ",\"assets\":{\"a\":{\"size\":1,\"sha256\":\"" +
            std::string(64, 'g') + "\"}}}",
        "{\"version\":\"2.0\"," + good + ",\"assets\":{\"a\":\"x\"}}",
        std::string(200000, '['),
    };
    makeManager();
    // One manager takes all the cases in turn, so each refusal must leave it ready for the next
    // update().
    for (const std::string& text : cases) {
        writeFile("www/project.manifest", text);
        const auto events = run();
        ASSERT_EQ(events.size(), 1u) << text.substr(0, 80);
        EXPECT_EQ(events[0].code, Code::ERROR_PARSE_MANIFEST) << text.substr(0, 80);
        EXPECT_FALSE(events[0].message.empty());
    }
    // Exactly one log line for each refused manifest.
    EXPECT_EQ(countLogged("AssetsManager: remote manifest refused"), static_cast<int>(std::size(cases)));
    EXPECT_FALSE(stored("project.manifest"));
}

TEST_F(AssetsManagerTest, WithoutALocalManifestTheUpdateIsRefused) {
    for (const char* content : {"", "{broken", "{\"version\":\"1.0\"}"}) {
        // An empty content string stands for no file at all, so the pack's manifest is removed
        // instead of written.
        if (*content)
            writeFile("pack/project.manifest", content);
        else
            fs::remove(writableDir() + "pack/project.manifest");
        hookedPaths_.clear();
        makeManager();
        EXPECT_FALSE(manager_->isLocalManifestLoaded()) << content;
        // Without a usable manifest the storage folder is not offered as a search path.
        EXPECT_TRUE(hookedPaths_.empty()) << content;
        const auto events = run();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, Code::ERROR_NO_LOCAL_MANIFEST);
    }
}

TEST_F(AssetsManagerTest, ANewerPackRemovesFilesOfAnOlderStoredUpdate) {
    // The stored 0.5 is older than the pack's 1.0, so the pack must win and the stale picture must
    // not hide the pack's own.
    writeFile("quendari/project.manifest",
              manifestJson("0.5", "", "", {{"Home/a.png", "stale"}, {"../../escape.txt", "x"}}));
    writeFile("quendari/Home/a.png", "stale");
    writeFile("escape.txt", "must survive");  // named by the stored manifest, outside the storage folder
    // The clean-up happens while the manager is created; no update() is needed.
    makeManager();
    EXPECT_EQ(manager_->getLocalManifest().version, "1.0");
    EXPECT_FALSE(stored("Home/a.png"));
    EXPECT_FALSE(stored("project.manifest"));
    EXPECT_TRUE(fs::exists(writableDir() + "escape.txt"));

    // The other way round: a stored 1.5 beats the pack even with no assets listed.
    writeFile("quendari/project.manifest", manifestJson("1.5", "", "", {}));
    makeManager();
    EXPECT_EQ(manager_->getLocalManifest().version, "1.5");
}

TEST_F(AssetsManagerTest, PartialDownloadsOfAnEarlierRunAreCleared) {
    // Checked downloads are kept only for a retry by the same manager. A new manager starts with
    // an empty download folder.
    writeFile(std::string("quendari/") + AssetsManager::kDownloadFolder + "/7.part", "half a file");
    makeManager();
    EXPECT_EQ(partialDownloads(), 0u);
}

TEST_F(AssetsManagerTest, ReleasingTheManagerMidUpdateIsSafe) {
    makeManager();
    manager_->update();
    // Waits for the first event, so that the manager is released with the update under way and not
    // before it has begun.
    pumpUntil([this] { return !events_.empty(); });
    ASSERT_EQ(events_.front().code, Code::NEW_VERSION_FOUND);
    const std::size_t seen = events_.size();
    manager_.reset();
    frames(2);
    pumpUntil([this] { return partialDownloads() == 0; });
    // These extra frames give a late callback or a late write the chance to show up before the
    // checks.
    frames(10);
    EXPECT_EQ(partialDownloads(), 0u);
    EXPECT_EQ(events_.size(), seen);
    EXPECT_FALSE(stored("project.manifest"));
}
