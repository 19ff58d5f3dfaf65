#pragma once

#include <string>

#include "host/GrownUpGate.h"
#include "host/HouseAds.h"
#include "services/Host.h"

// The real host of the desktop game: no ads unless house ads are switched on (`--ads house` or the build
// setting), analytics as JSON lines in the data folder, the gallery as a folder of the user's pictures,
// sharing through the clipboard, and store and social pages opened as web links from the build settings.
// Every link that leaves the game, the host's own and those the game opens itself, waits behind a
// grown-up check while the host lives. Online unless set offline (`--offline`). Main thread only; destroy
// it before the director.
class DesktopHost : public Host {
public:
    explicit DesktopHost(bool offline = false) : offline_(offline), ads_(*this) {}

    // Offline, no ad loads and the game is told there is no connection.
    void setOffline(bool offline) { offline_ = offline; }
    [[nodiscard]] bool isOffline() const { return offline_; }
    // Off, no ad ever loads, so the game always takes its own no-ad path at once.
    void setHouseAds(bool on) { houseAds_ = on; }
    [[nodiscard]] bool hasHouseAds() const { return houseAds_; }
    // Where album copies go instead of the user's pictures folder ("" goes back to it).
    void setPicturesFolder(const std::string& folder) { picturesFolder_ = folder; }
    // The house ads (automation and tests look at the shown card through it).
    [[nodiscard]] HouseAds& getHouseAds() { return ads_; }
    // The gate links wait behind (automation and tests look at the shown check through it).
    [[nodiscard]] GrownUpGate& getGrownUpGate() { return gate_; }

    void initAdInfo(const std::string& configText) override;
    void cacheAdmobAd(const std::string& name) override;
    void showAdmobAd(const std::string& name) override;
    [[nodiscard]] bool isAvailableAdmobAd(const std::string& name) override;
    [[nodiscard]] bool isConnected() override { return !offline_; }
    void SendGAEvent(const std::string& category, const std::string& action,
                     const std::string& label) override;
    void saveToAlbum(const std::string& fileName, const std::string& albumName) override;
    void AndroidShareText(const std::string& title, const std::string& text) override;
    void openAppOnStore(const std::string& storeId) override;
    void openFacebookPage(const std::string& pageName, const std::string& pageId) override;
    // None of the maker's phone games is ever installed on a desktop.
    [[nodiscard]] bool checkAppInstalled(const std::string& /*storeId*/) override { return false; }

private:
    bool offline_ = false;
    bool houseAds_ = false;
    std::string picturesFolder_;
    HouseAds ads_;
    GrownUpGate gate_;
};
