/*
 * Forwards the game's requests to the helper that handles each: ads, analytics, album, clipboard
 * or store pages. The only decisions made here are the ad ones, which depend on the house-ads and
 * offline switches.
 */
#include "host/DesktopHost.h"

#include "host/AnalyticsLog.h"
#include "host/ClipboardShare.h"
#include "host/PictureAlbum.h"
#include "host/StorePages.h"

void DesktopHost::initAdInfo(const std::string& configText) {
    ads_.declare(configText);
}

void DesktopHost::cacheAdmobAd(const std::string& name) {
    // Being offline stops loading only; an ad loaded earlier can still be shown and still counts
    // as available.
    if (houseAds_ && !offline_)
        ads_.load(name);
}

void DesktopHost::showAdmobAd(const std::string& name) {
    if (houseAds_)
        ads_.show(name);
}

bool DesktopHost::isAvailableAdmobAd(const std::string& name) {
    // The switch is tested as well, so turning house ads off hides an ad that is already loaded.
    return houseAds_ && ads_.isLoaded(name);
}

void DesktopHost::SendGAEvent(const std::string& category, const std::string& action,
                              const std::string& label) {
    AnalyticsLog::append(category, action, label);
}

void DesktopHost::saveToAlbum(const std::string& fileName, const std::string& albumName) {
    PictureAlbum::save(fileName, albumName, picturesFolder_);
}

// A desktop has no share sheet; the chooser title has nowhere to go.
void DesktopHost::AndroidShareText(const std::string& /*title*/, const std::string& text) {
    ClipboardShare::share(text);
}

void DesktopHost::openAppOnStore(const std::string& storeId) {
    StorePages::openAppPage(storeId);
}

void DesktopHost::openFacebookPage(const std::string& pageName, const std::string& pageId) {
    StorePages::openSocialPage(pageName, pageId);
}
