/*
 * Runs one asset update at a time around a manager and a listener that are both retained here.
 * updateAssets drops what an earlier update left, creates the manager, and either finishes at once
 * or registers the listener and starts the update. From then on the manager's events drive
 * onUpdateEvent, which retries failures or ends through finishUpdate, where both objects are
 * released and EVENT_FINISHED goes out.
 */
#include "shell/ResourceManager.h"

#include "engine/assets/AssetsManager.h"
#include "engine/assets/EventListenerAssetsManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"

using engine::AssetsManagerEvent;

int ResourceManager::failedUpdates = 0;

ResourceManager* ResourceManager::getInstance() {
    // Created on the first call and kept until the process ends.
    static ResourceManager* instance = new ResourceManager();
    return instance;
}

void ResourceManager::updateAssets(const std::string& manifestPath) {
    const std::string storagePath = engine::FileUtils::getInstance()->getWritablePath() + kStorageFolder;
    engine::log("storage path = %s manifestPath=%s", storagePath.c_str(), manifestPath.c_str());
    releaseAssetsManager();
    assetsManager_ = engine::AssetsManager::create(manifestPath, storagePath);
    // Balanced by the release in releaseAssetsManager.
    assetsManager_->retain();
    if (!assetsManager_->isLocalManifestLoaded()) {
        engine::log("Fail to update assets, step skipped.");
        return;
    }
    if (const char* reason = reasonNotToAsk()) {
        engine::log("asset update: %s; the pack is taken as up to date", reason);
        finishUpdate();
        return;
    }
    listener_ = engine::EventListenerAssetsManager::create(
        assetsManager_, [this](const AssetsManagerEvent& event) { onUpdateEvent(event); });
    // Kept by this manager too: the dispatcher may be gone (tests restart it) before the listener is.
    listener_->retain();
    // Registered before update is called, so that its first events are heard too.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_, 1);
    assetsManager_->update();
}

void ResourceManager::onUpdateEvent(const AssetsManagerEvent& event) {
    engine::log("event->getEventCode():%d", static_cast<int>(event.code));
    switch (event.code) {
        case AssetsManagerEvent::Code::ALREADY_UP_TO_DATE:
        case AssetsManagerEvent::Code::UPDATE_FINISHED:
            finishUpdate();
            break;
        case AssetsManagerEvent::Code::UPDATE_FAILED:
            // Counts before comparing: with a limit of 4, failures one to four each download the
            // failed assets again, and the fifth sets the count back to 0 and stops retrying. The
            // count is static, so failures carry over into the next update unless they were reset
            // here.
            if (++failedUpdates > kMostFailedUpdates) {
                failedUpdates = 0;
                break;
            }
            assetsManager_->downloadFailedAssets();
            break;
        default:
            break;
    }
}

// A pack built without an update server, or a game told to stay offline, never asks anyone.
const char* ResourceManager::reasonNotToAsk() const {
    if (assetsManager_->getLocalManifest().remoteManifestUrl.empty())
        return "no update server in the manifest";
    if (engine::HttpClient::getInstance()->isOffline())
        return "offline";
    return nullptr;
}

void ResourceManager::finishUpdate() {
    // Released before the event goes out, so that an update started by one of its handlers is not
    // torn down afterwards.
    releaseAssetsManager();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_FINISHED);
}

void ResourceManager::releaseAssetsManager() {
    // The listener goes with its manager, so a later update never hears the old one's events.
    if (listener_) {
        if (listener_->isRegistered())
            engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
    }
    if (assetsManager_) {
        assetsManager_->release();
        assetsManager_ = nullptr;
    }
}
