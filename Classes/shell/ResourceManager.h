#pragma once

#include <string>

namespace engine {
class AssetsManager;
class EventListenerAssetsManager;
struct AssetsManagerEvent;
}  // namespace engine

// Keeps the asset pack up to date in the background: one update from the pack's manifest into the
// writable "quendari/" folder, retried a few times, finished with a custom event. A manifest without an
// update server, or a game offline, finishes at once without a request.
class ResourceManager {
public:
    static constexpr const char* EVENT_PROGRESS = "__cc_Resource_Event_Progress";
    static constexpr const char* EVENT_FINISHED = "__cc_Resource_Event_Finished";
    static constexpr const char* kStorageFolder = "quendari/";
    static constexpr int kMostFailedUpdates = 4;

    static ResourceManager* getInstance();

    void updateAssets(const std::string& manifestPath);

    // Failed update attempts in this process, shared by every update.
    static int failedUpdates;

    [[nodiscard]] engine::AssetsManager* getAssetsManager() const { return assetsManager_; }

private:
    ResourceManager() = default;
    void onUpdateEvent(const engine::AssetsManagerEvent& event);
    // Why no update request may go out now, or null when one may.
    [[nodiscard]] const char* reasonNotToAsk() const;
    void finishUpdate();
    void releaseAssetsManager();

    engine::AssetsManager* assetsManager_ = nullptr;
    engine::EventListenerAssetsManager* listener_ = nullptr;
};
