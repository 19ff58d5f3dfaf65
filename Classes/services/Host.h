#pragma once

#include <cstdint>
#include <string>

#include "services/HostAdCallbacks.h"
#include "services/HostMethod.h"

// The app's host part as the game sees it: one virtual per static method of the host's bridge class.
// The game owns this interface and the program's host implements it; the game calls it only through
// HostBridge, on the main thread.
class Host {
public:
    virtual ~Host() = default;

    // Whether the host has `method`. The bridge skips a call to a missing method, and a missing query
    // answers false. A full host has them all.
    [[nodiscard]] virtual bool hasMethod(HostMethod /*method*/) const { return true; }

    // Where the host reports its ads from now on; null detaches. The receiver must outlive the host's use.
    void setAdCallbacks(HostAdCallbacks* callbacks) { adCallbacks_ = callbacks; }
    [[nodiscard]] HostAdCallbacks* getAdCallbacks() const { return adCallbacks_; }

    // Sets up the ads the configuration text names.
    virtual void initAdInfo(const std::string& configText) = 0;
    // Starts loading the ad `name`; the received callback follows when it is ready.
    virtual void cacheAdmobAd(const std::string& name) = 0;
    // Shows the ad `name`; a dismissal callback follows when it closes.
    virtual void showAdmobAd(const std::string& name) = 0;
    // True when the ad `name` is loaded and can be shown now.
    [[nodiscard]] virtual bool isAvailableAdmobAd(const std::string& name) = 0;
    // True when the device is online.
    [[nodiscard]] virtual bool isConnected() = 0;
    // Records one analytics event.
    virtual void SendGAEvent(const std::string& category, const std::string& action,
                             const std::string& label) = 0;
    // Copies `fileName` (relative to the writable folder) into the gallery album `albumName`.
    virtual void saveToAlbum(const std::string& fileName, const std::string& albumName) = 0;
    // Offers `text` to the platform's sharing, under the chooser title `title`.
    virtual void AndroidShareText(const std::string& title, const std::string& text) = 0;
    // Opens the store page of the game with store id `storeId`.
    virtual void openAppOnStore(const std::string& storeId) = 0;
    // Opens the social page `pageName` / `pageId`.
    virtual void openFacebookPage(const std::string& pageName, const std::string& pageId) = 0;
    // True when the game with store id `storeId` is installed on this device.
    [[nodiscard]] virtual bool checkAppInstalled(const std::string& storeId) = 0;

private:
    HostAdCallbacks* adCallbacks_ = nullptr;
};
