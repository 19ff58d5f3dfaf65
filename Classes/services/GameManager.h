#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "shell/SettingsKeys.h"

class ZorvikAds;
class ZorvikAnalytics;

// What the more-games panel leaves for the home scene to do.
enum ActionAfterOkParentGate {
    OPEN_APP_ON_STORE = 0,  // one game's store page
    OPEN_MORE_GAME = 1,     // the publisher's game list
    SHARE_SOCIAL = 2,       // share the game's link
};

// The service facade's base: the one door to ads, analytics, store links, sharing and the gallery.
// Never placed in a scene. `getInstance` keeps a plain GameManager, apart from the ZorvikManager.
class GameManager : public engine::Sprite {
public:
    // The plain facade object, made on first use and kept for the process.
    [[nodiscard]] static GameManager* getInstance();

    // --- Store and social ---------------------------------------------------------------------------
    // Opens the store's search for the publisher's games (the stored search query, encoded).
    virtual void openMoreGame();
    // Opens one game's store page through the host (see openAppOnPlayStore).
    virtual void openAppOnStore(const std::string& storeId, const std::string& otherStoreId);
    // Opens the other store's app page of `otherStoreId` and logs ("moreGameIOS", "moregame", id).
    virtual void openAppOnAppStore(const std::string& storeId, const std::string& otherStoreId);
    // Opens the store page of `storeId` through the host and logs ("moreGameAND", "moregame", id).
    virtual void openAppOnPlayStore(const std::string& storeId, const std::string& otherStoreId);
    // Opens the maker's web site.
    virtual void openWebsite();
    // Hands `text` to the host's sharing under the title "Share via".
    virtual void shareSocial(const std::string& text);
    // Opens the stored social page through the host.
    virtual void openFanpage();
    // Asks the host to put `fileName` (in the writable folder) into the album `albumName`.
    virtual void saveToAlbum(const std::string& fileName, const std::string& albumName);
    // Shares the game's name and download link; the picture at `path` never reaches the host.
    virtual void shareImage(const std::string& path);
    // True when the host reports the game `storeId` installed.
    [[nodiscard]] virtual bool checkAppIstalled(const std::string& storeId, const std::string& otherStoreId);
    // Nothing on this platform.
    virtual void showAppTrackingTransparencey() {}

    // --- Services -----------------------------------------------------------------------------------
    // Starts the ad manager (the host gets the ad configuration) and the analytics, once per object.
    void initFirebase();
    // The other platform's set-up, once per process; nothing happens here.
    static void setUpIOS();
    // True when the host reports the device online.
    [[nodiscard]] bool isConnectedInternet() const;
    // Online: sends the event to analytics. Offline: drops it.
    void setLogEvent(const std::string& category, const std::string& action, const std::string& label);
    // Online: sends a screen view. Offline: drops it.
    void setCurrentScreen(const std::string& screenName, const std::string& screenClass);

    // --- Ads ----------------------------------------------------------------------------------------
    // The rewarded request: exactly one "admobRewardedVideoEvent" follows ("0" at once when none shows).
    void showRewardedVideo(const std::string& placement);
    [[nodiscard]] bool isInterAvailable();
    [[nodiscard]] bool isRewardedAvailable();
    // Shows a banner only while online and the review gate is open.
    void showBanner(int position);
    void hideBanners();
    [[nodiscard]] bool getIsShowBanner() const;

    // --- Review gate --------------------------------------------------------------------------------
    // Open when the stored "GMIsValid" is true, or once the local date is past 2019-05-28 (each of the
    // year, month and day tests opens it alone).
    [[nodiscard]] bool getIsValidate() const;
    // The same date test without the stored flag, from the year 2020 on.
    [[nodiscard]] bool isValid() const;

    // --- Deferred action ----------------------------------------------------------------------------
    // Keeps `action` and its two ids for a later runActionAfterParentGate.
    void setActionAfterParentGate(ActionAfterOkParentGate action, const std::string& storeId,
                                  const std::string& otherStoreId);
    // Runs the kept action (it stays kept); nothing before the first setActionAfterParentGate.
    void runActionAfterParentGate();

protected:
    GameManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

    // The ad manager (made on demand when initFirebase has not run yet).
    [[nodiscard]] ZorvikAds* adManager();
    // Sends `eventName` with the text "0": the answer to a request that shows no ad.
    void dispatchNoAd(const char* eventName);
    // Opens `url` with the engine's open-URL (only web and store links are opened).
    static void openUrl(const std::string& url);

    const std::string reviewFlagKey_ = SettingsKeys::kIsValid;
    const std::string playPublisherKey_ = SettingsKeys::kPlayPublisher;
    const std::string storePublisherKey_ = SettingsKeys::kAppStorePublisher;
    const std::string storeSearchPrefix_ = "market://search?q=";

private:
    static constexpr int kNoAction = -1;

    ZorvikAds* adManager_ = nullptr;
    ZorvikAnalytics* analytics_ = nullptr;
    bool servicesStarted_ = false;
    int gateAction_ = kNoAction;
    std::string gateStoreId_;
    std::string gateOtherStoreId_;
};
