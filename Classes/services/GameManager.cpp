/*
 * Puts ads, analytics, store links, sharing and the gallery behind one object, mostly by
 * forwarding to the ad and analytics singletons, to HostBridge or to the engine. Analytics calls
 * and ad shows first ask the host whether the device is online, while store, sharing and gallery
 * calls go out regardless. Ad calls work before initFirebase, because the ad manager is fetched on
 * demand. A deferred action is stored by one call and run by a later one, through the same public
 * methods a direct caller would use.
 */
#include "services/GameManager.h"

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/UrlEncoding.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/UserDefault.h"
#include "services/HostBridge.h"
#include "services/LocalClock.h"
#include "services/ServiceSettings.h"
#include "services/StoredCounter.h"
#include "services/ZorvikAds.h"
#include "services/ZorvikAnalytics.h"
#include "shell/GameEvents.h"
#include "shell/SettingsKeys.h"

namespace {

constexpr const char* kShareTitle = "Share via";
constexpr const char* kShareIcon = "icon/Icon.png";
constexpr const char* kAppStoreIdPath = "/app/id";
// Shared by the whole process, since setUpIOS is static; servicesStarted_, by contrast, belongs to
// each object.
bool platformSetUpDone = false;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

}  // namespace

GameManager* GameManager::getInstance() {
    // The lambda runs on the first call only, and later calls return the same pointer. The retain
    // offsets the release that the autorelease pool will make, without which the pointer would
    // dangle.
    static GameManager* instance = [] {
        GameManager* made = engine::createAutoreleased<GameManager>();
        made->retain();  // never placed in a scene; the process keeps it
        return made;
    }();
    return instance;
}

// --- Services ---------------------------------------------------------------------------------------

void GameManager::initFirebase() {
    if (servicesStarted_)
        return;
    // Set before the managers start, so a nested call made during their start-up returns at once
    // instead of starting them twice.
    servicesStarted_ = true;
    adManager_ = ZorvikAds::getInstance();
    adManager_->initAds();
    analytics_ = ZorvikAnalytics::getInstance();
    analytics_->initAnalytics();
}

void GameManager::setUpIOS() {
    if (platformSetUpDone)
        return;
    platformSetUpDone = true;
    HostBridge::IOS::Setup();
}

bool GameManager::isConnectedInternet() const {
    return HostBridge::Internet::checkInternet();
}

void GameManager::setLogEvent(const std::string& category, const std::string& action,
                              const std::string& label) {
    // Every event pays for a host query here. The singleton is used instead of analytics_, which
    // stays null until initFirebase has run.
    if (!isConnectedInternet())
        return;
    ZorvikAnalytics::getInstance()->setLogEvent(category, action, label);
}

void GameManager::setCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    if (!isConnectedInternet())
        return;
    ZorvikAnalytics::getInstance()->setCurrentScreen(screenName, screenClass);
}

// The fallback is not stored in adManager_, so that field is filled by initFirebase alone.
ZorvikAds* GameManager::adManager() {
    return adManager_ ? adManager_ : ZorvikAds::getInstance();
}

void GameManager::dispatchNoAd(const char* eventName) {
    // A local array, so the text is valid only until this function returns; a listener that needs
    // it later must copy it.
    char noAd[] = "0";
    getEventDispatcher()->dispatchCustomEvent(eventName, noAd);
}

// --- Ads --------------------------------------------------------------------------------------------

void GameManager::showRewardedVideo(const std::string& placement) {
    // Nothing is logged on this path, because setLogEvent would drop the event while offline. The
    // caller still gets its answer, so a screen waiting for the video's end can go on.
    if (!isConnectedInternet()) {
        dispatchNoAd(GameEvents::kRewardedVideoOver);
        return;
    }
    if (!adManager()->getRewardedVideoAvailable()) {
        setLogEvent("ads_show_video_no_ads", "", "");
        dispatchNoAd(GameEvents::kRewardedVideoOver);
        return;
    }
    // The count picks the log event. A stored 0 always gives the numbered form; after that only
    // multiples of ten do. With shown at 7 and nextShown at 20 the event is
    // "ads_show_video_at_20", while a nextShown of 21 gives the plain "ads_show_Video". This
    // method does not write the count back itself.
    const int shown = store()->getIntegerForKey(SettingsKeys::kAdsShowNumber, 0);
    const int nextShown = StoredCounter::next(shown);
    if (shown != 0 && nextShown % 10 != 0)
        setLogEvent("ads_show_Video", "", "");
    else
        setLogEvent("ads_show_video_at_" + std::to_string(nextShown), "", "");
    adManager()->showRewardedVideo();
    // The placement is sent as the event's category, and only on the path where a show was
    // requested.
    setLogEvent(placement, "", "");
}

bool GameManager::isInterAvailable() {
    return adManager()->getInterstitalAvailable();
}

bool GameManager::isRewardedAvailable() {
    return adManager()->getRewardedVideoAvailable();
}

void GameManager::showBanner(int position) {
    // The gate is consulted only when online. hideBanners has neither condition, so a banner can
    // still be taken down after the connection is lost.
    if (isConnectedInternet() && getIsValidate())
        adManager()->showBanner(position);
}

void GameManager::hideBanners() {
    adManager()->hideBanner();
}

bool GameManager::getIsShowBanner() const {
    // Goes to the singleton directly because adManager() is not const.
    return ZorvikAds::getInstance()->getIsShowBanner();
}

// --- Review gate ------------------------------------------------------------------------------------

bool GameManager::getIsValidate() const {
    // A stored true answers before the clock is read, so the date line is logged only when the
    // flag is false or absent.
    if (store()->getBoolForKey(reviewFlagKey_, false))
        return true;
    const std::tm now = LocalClock::now();
    engine::log("year:%d , month:%d, day:%d", now.tm_year, now.tm_mon, now.tm_mday);
    // In std::tm the year counts from 1900 and the month from 0, so 119 is 2019 and 4 is May,
    // while the day counts from 1.
    return now.tm_year > 119 || now.tm_mon > 4 || now.tm_mday > 28;
}

bool GameManager::isValid() const {
    const std::tm now = LocalClock::now();
    // For whole numbers, >= 120 equals the > 119 used in getIsValidate, so a change to one date
    // test needs the same change in the other.
    return now.tm_year >= 120 || now.tm_mon > 4 || now.tm_mday > 28;
}

// --- Store and social -------------------------------------------------------------------------------

void GameManager::openUrl(const std::string& url) {
    engine::DeviceServices::getInstance()->openURL(url);
}

void GameManager::openMoreGame() {
    // The query is encoded so that a space or an ampersand in it cannot cut the address short or
    // add a parameter.
    openUrl(storeSearchPrefix_ +
            engine::UrlEncoding::percentEncoded(store()->getStringForKey(playPublisherKey_, "")));
}

void GameManager::openAppOnStore(const std::string& storeId, const std::string& otherStoreId) {
    openAppOnPlayStore(storeId, otherStoreId);
}

void GameManager::openAppOnPlayStore(const std::string& storeId, const std::string& otherStoreId) {
    engine::log("openAppOnPlayStore adnroid id: %s, ios ID: %s", storeId.c_str(), otherStoreId.c_str());
    // The page opens even when offline; only the log event that follows depends on the connection.
    // The second id serves the debug line alone.
    HostBridge::Utils::openAppOnStore(storeId);
    setLogEvent("moreGameAND", "moregame", storeId);
}

void GameManager::openAppOnAppStore(const std::string& /*storeId*/, const std::string& otherStoreId) {
    // An id of 123 makes the address end in "/app/id123".
    openUrl(ServiceSettings::appStoreLinkBase() + kAppStoreIdPath +
            engine::UrlEncoding::percentEncoded(otherStoreId));
    setLogEvent("moreGameIOS", "moregame", otherStoreId);
}

void GameManager::openWebsite() {
    openUrl(ServiceSettings::websiteUrl());
}

void GameManager::openFanpage() {
    // A name or id that was never stored is passed on as an empty string.
    HostBridge::Facebook::openFacebookPage(store()->getStringForKey(SettingsKeys::kFanpageName, ""),
                                           store()->getStringForKey(SettingsKeys::kFanpageId, ""));
}

// --- Sharing and gallery ----------------------------------------------------------------------------

void GameManager::shareSocial(const std::string& text) {
    HostBridge::AndroidShare::AndroidShareText(kShareTitle, text, kShareIcon);
}

void GameManager::shareImage(const std::string& path) {
    const std::string text =
        ServiceSettings::displayName() + " game Download: " + ServiceSettings::downloadLink();
    HostBridge::AndroidShare::AndroidShareText(kShareTitle, text, path);
}

void GameManager::saveToAlbum(const std::string& fileName, const std::string& albumName) {
    HostBridge::Gallery::saveToAlbum(fileName, albumName);
}

bool GameManager::checkAppIstalled(const std::string& storeId, const std::string& /*otherStoreId*/) {
    return HostBridge::Utils::CheckAppIstalled(storeId);
}

// --- Deferred action --------------------------------------------------------------------------------

void GameManager::setActionAfterParentGate(ActionAfterOkParentGate action, const std::string& storeId,
                                           const std::string& otherStoreId) {
    // A new call replaces the earlier action and both ids together; there is no queue.
    gateAction_ = action;
    gateStoreId_ = storeId;
    gateOtherStoreId_ = otherStoreId;
}

void GameManager::runActionAfterParentGate() {
    // The calls are virtual, so a subclass's overrides run here. The initial kNoAction (-1) lies
    // outside the enum and falls to the default branch. The kept ids matter only for
    // OPEN_APP_ON_STORE.
    switch (gateAction_) {
        case OPEN_APP_ON_STORE:
            openAppOnStore(gateStoreId_, gateOtherStoreId_);
            break;
        case OPEN_MORE_GAME:
            openMoreGame();
            break;
        case SHARE_SOCIAL:
            shareSocial(ServiceSettings::shareLink());
            break;
        default:
            break;
    }
}
