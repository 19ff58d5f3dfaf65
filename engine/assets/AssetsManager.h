#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPathGuard.h"
#include "engine/assets/AssetsManagerEvent.h"
#include "engine/assets/Manifest.h"
#include "engine/base/Ref.h"

namespace engine {

class EventDispatcher;
class Scheduler;
struct HttpResponse;

// Brings the asset pack up to date from a remote manifest: fetches it, downloads every file that is new
// or changed (each checked for size and SHA-256), moves them into the storage folder only once every
// one is in, and then stores the new manifest. Main thread only; transfers run on the HTTP
// client's workers and every event arrives on the main thread. Releasing the manager mid-update is safe:
// late transfers clean up after themselves.
class AssetsManager : public Ref {
public:
    using EventCallback = std::function<void(const AssetsManagerEvent&)>;
    // Holds the partial downloads; never a name the game asks for.
    static constexpr const char* kDownloadFolder = ".downloading";

    // A manager for the pack's manifest `manifestPath` (found through the resource resolver) that
    // keeps downloads in `storagePath`. Never null; check isLocalManifestLoaded.
    [[nodiscard]] static AssetsManager* create(const std::string& manifestPath,
                                               const std::string& storagePath);
    // Creates the storage folder, clears partial downloads left by an earlier run and loads the local
    // manifest: the stored copy when it is at least as new as the pack's, else the pack's (and then files
    // of the older stored version are removed). On success the search-path hook gets the storage folder.
    bool init(const std::string& manifestPath, const std::string& storagePath);
    ~AssetsManager() override;

    [[nodiscard]] bool isLocalManifestLoaded() const { return localLoaded_; }
    // The manifest the installed files match (the new one after UPDATE_FINISHED).
    [[nodiscard]] const Manifest& getLocalManifest() const { return local_; }
    // The storage folder, ending in '/'.
    [[nodiscard]] const std::string& getStoragePath() const { return storagePath_; }
    // True from update() or downloadFailedAssets() until their closing event.
    [[nodiscard]] bool isUpdating() const { return phase_ != Phase::Idle; }
    // The assets that failed in the last round.
    [[nodiscard]] const std::vector<std::string>& getFailedAssets() const { return failed_; }

    // Every event is also sent through the main event dispatcher under this name, with the
    // AssetsManagerEvent as user data, for EventListenerAssetsManager.
    [[nodiscard]] const std::string& getEventName() const { return eventName_; }
    // Receives every event; replacing it mid-update is fine.
    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }
    // Checks the remote manifest and downloads what changed. Ends in ALREADY_UP_TO_DATE, UPDATE_FINISHED,
    // UPDATE_FAILED or one of the ERROR_*_MANIFEST events (ERROR_NO_LOCAL_MANIFEST at once, the rest on a
    // later frame). Ignored while an update runs.
    void update();
    // Downloads again only the assets that failed in the last round; ends like update().
    void downloadFailedAssets();

    // Called with the storage folder whenever a manager starts with a local manifest, so it can go first
    // in the file search path.
    static void setSearchPathHook(std::function<void(const std::string& storagePath)> hook);
    // Maps the pack's manifest path to a file on disk (identity at start).
    static void setResourceResolver(std::function<std::string(const std::string&)> resolver);
    // The director's scheduler (events of a later frame) and event dispatcher (every event), asked for at
    // each use; set up with the director, which this module sits below. Without them, later-frame events
    // are dropped and events reach only the callback, each with a log line.
    static void setMainThread(std::function<Scheduler*()> scheduler,
                              std::function<EventDispatcher*()> dispatcher);

protected:
    AssetsManager() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    enum class Phase { Idle, FetchingManifest, Downloading };

    void loadLocalManifest(const std::string& manifestPath);
    void removeStaleFiles(const Manifest& stored);
    void onManifestResponse(const HttpResponse& response);
    [[nodiscard]] std::vector<std::string> changedAssets() const;
    void startRound(const std::vector<std::string>& paths);
    void startDownload(const std::string& path);
    void refuse(const std::string& path, const std::string& reason);
    void onAssetDone(const std::string& path, const std::string& tempPath, const HttpResponse& response);
    void fail(const std::string& path, const std::string& reason);
    // Whether the download matches the manifest's size and SHA-256.
    bool verify(const std::string& path, const HttpResponse& response, std::string& reason) const;
    // Keeps a checked download in the download folder until its round is complete.
    void stage(const std::string& path, const std::string& tempPath);
    void dropStaged();
    bool moveIntoPlace(const std::string& path, const std::string& tempPath, std::string& reason) const;
    void finishRound();
    [[nodiscard]] std::string nextTempPath() const;
    [[nodiscard]] float percent() const;
    void emit(AssetsManagerEvent::Code code, const std::string& assetId, const std::string& message);

    std::string storagePath_;
    std::filesystem::path storageRoot_;
    std::string manifestName_;
    std::unique_ptr<AssetPathGuard> guard_;
    Manifest local_;
    bool localLoaded_ = false;
    Manifest remote_;
    std::string remoteText_;
    Phase phase_ = Phase::Idle;
    std::vector<std::string> failed_;
    // Asset path → its checked download, waiting for the round to complete.
    std::map<std::string, std::string> staged_;
    std::size_t roundTotal_ = 0;
    std::size_t roundDone_ = 0;
    bool manifestUnwritten_ = false;
    EventCallback callback_;
    std::string eventName_;
    // Transfers still running when the manager goes hold only a weak view of this.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
