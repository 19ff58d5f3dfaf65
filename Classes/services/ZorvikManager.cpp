/*
 * Stands between the game and its services: it paces interstitials, fetches two small remote files
 * into the settings store, keeps sound and language settings, logs usage and forwards button work
 * to ImageButton. An interstitial request passes the pacing clock, the online test and the ad
 * manager in turn, and a refusal at any of these is answered at once with the closing event, so
 * the caller need not wait. Each remote file has its own state, which goes from Idle to Requested
 * and then to Fetched, or back to Idle when the answer is unusable.
 */
#include "services/ZorvikManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "services/HostBridge.h"
#include "services/ImageButton.h"
#include "services/LocalClock.h"
#include "services/ServiceSettings.h"
#include "services/StoredCounter.h"
#include "services/ZorvikAds.h"
#include "shell/GameEvents.h"
#include "shell/GameUtils.h"

namespace {

constexpr const char* kRequestTag = "GET test1";
constexpr const char* kGameInfoFile = "temp.plist";
constexpr const char* kRewardedPlacement = "ads_show_video_popit";
constexpr const char* kPublisherPrefix = "pub:";
// Both remote files are a few lines; anything bigger is not ours.
constexpr uint64_t kRemoteFileMaxBytes = uint64_t{64} * 1024;
// The least number of fields accepted; further ones are ignored.
constexpr std::size_t kPublisherFields = 4;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// Built from the body's range and not as a C string, so a zero byte does not cut the text short
// and isPlainText can still reject it.
std::string textOf(const engine::HttpResponse& response) {
    return std::string(response.body.begin(), response.body.end());
}

// A transfer cut short or stopped at the size cap keeps the 200 it began with, but its text is only a part.
bool isComplete(const engine::HttpResponse& response, const char* file) {
    // Tests the transfer only; the callers have compared the status code with 200 before they come
    // here.
    if (response.succeeded)
        return true;
    engine::log("%s: the answer did not complete (%s); nothing changed", file, response.errorText.c_str());
    return false;
}

// A text file saved on a desktop ends in a newline; it must not become part of the last name.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    // A character that is not blank exists at this point, so the search from the end cannot fail.
    // For a space, "abc" and a newline, first is 1 and the last is 3, which gives a length of 3.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Names for links and pages: no control bytes (line ends aside), which no publisher name has.
bool isPlainText(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would pass
        // as less than 0x20; the cast keeps names with such letters acceptable.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7f;
    });
}

// A build without a remote server leaves the URL empty: then nobody is asked and what is stored stays.
bool hasRemoteUrl(const std::string& url, const char* what) {
    if (url.empty())
        engine::log("%s: no URL in the build settings; nothing asked, the stored values stay", what);
    return !url.empty();
}

void sendGet(const std::string& url, engine::HttpCallback callback) {
    engine::HttpRequest request;
    request.url = url;
    request.tag = kRequestTag;
    // Caps the body at 65536 bytes; an answer stopped there is turned away by isComplete.
    request.maxBodyBytes = kRemoteFileMaxBytes;
    request.callback = std::move(callback);
    engine::HttpClient::getInstance()->send(std::move(request));
}

}  // namespace

ZorvikManager* ZorvikManager::getInstance() {
    static ZorvikManager* instance = [] {
        ZorvikManager* made = engine::createAutoreleased<ZorvikManager>();
        made->retain();  // never placed in a scene; the process keeps it
        return made;
    }();
    return instance;
}

bool ZorvikManager::init() {
    if (!GameManager::init())
        return false;
    // An empty publisher entry marks the first run. The value written for it starts with "pub:",
    // so it is not empty afterwards even if the build setting is missing, and later starts keep
    // what is stored.
    if (store()->getStringForKey(playPublisherKey_, "").empty())
        writeFirstRunValues();
    return true;
}

void ZorvikManager::writeFirstRunValues() {
    store()->setBoolForKey(soundKey_, true);
    store()->setStringForKey(playPublisherKey_, kPublisherPrefix + ServiceSettings::playPublisherName());
    store()->setStringForKey(storePublisherKey_, ServiceSettings::appStorePublisherId());
    store()->setStringForKey(SettingsKeys::kFanpageName, ServiceSettings::fanpageName());
    store()->setStringForKey(SettingsKeys::kFanpageId, ServiceSettings::fanpageId());
    store()->setBoolForKey(SettingsKeys::kIsValidate, false);
    store()->setBoolForKey(SettingsKeys::kUsingAdmobVideo, true);
    store()->flush();
}

// --- Interstitial pacing ----------------------------------------------------------------------------

void ZorvikManager::update(float elapsedSeconds) {
    // With timerCount_ at 3, a call with 0.3 s adds 0.1, so three such calls move the clock by 0.3
    // in total. Counts of 1 and below add the time undivided, which also rules out a division by
    // zero.
    pacingClock_ += timerCount_ > 1 ? elapsedSeconds / static_cast<float>(timerCount_) : elapsedSeconds;
}

void ZorvikManager::showInterstial(const std::string& placement) {
    // The clock must be strictly past the interval: a reading equal to pacingInterval_ is still
    // answered with no ad.
    if (!(pacingClock_ > static_cast<float>(pacingInterval_))) {
        dispatchNoAd(GameEvents::kInterstitialOver);
        return;
    }
    // Restarted before the online and loading checks, so an attempt that fails at one of them also
    // has to wait out the full interval before the next.
    pacingClock_ = 0.f;
    if (!HostBridge::Internet::checkInternet()) {
        dispatchNoAd(GameEvents::kInterstitialOver);
        engine::log("ads_interstitial not internet");
        return;
    }
    // The host may let an ad expire between saying it is loaded and the show: then nothing shows and
    // nothing counts, and the caller is answered at once as if none had been loaded.
    const std::string ad = adManager()->getInterstitalAvailable() ? adManager()->getLoadedInterstitial() : "";
    if (ad.empty()) {
        setLogEvent("show_ads_error", "", "");
        dispatchNoAd(GameEvents::kInterstitialOver);
        return;
    }
    // Counted only once a loaded ad has been found, so refused requests do not move the
    // milestones.
    const int shown = StoredCounter::increment(SettingsKeys::kAdsShowNumber);
    // The first two ads and every tenth are the milestones the publisher's reports count.
    if (shown < 3 || shown % 10 == 0) {
        // The counts reported are 1, 2, 10, 20, 30 and so on; the tenth ad sends "show_ads_at_10"
        // and "show_ads_tier1_at_10".
        setLogEvent("show_ads_at_" + std::to_string(shown), "", "");
        setLogEvent("show_ads_tier1_at_" + std::to_string(shown), "", "");
    }
    // The name found above is passed on, so no second search can come up empty after the ad was
    // counted. The ad manager logs the ad's name itself; the placement follows as a separate
    // event.
    adManager()->showInterstitial(ad);
    setLogEvent(placement, "", "");
}

void ZorvikManager::showRewardedVideo() {
    GameManager::showRewardedVideo(kRewardedPlacement);
}

// --- Remote files -----------------------------------------------------------------------------------

void ZorvikManager::getGameInfo() {
    const std::string url = ServiceSettings::gameInfoUrl();
    // Only Idle lets a request out: a call while one is under way, or after a file was fetched,
    // does nothing.
    if (gameInfo_ != Download::Idle || !hasRemoteUrl(url, "game info"))
        return;
    gameInfo_ = Download::Requested;
    // The callback holds this object by plain pointer, which relies on getInstance keeping it
    // alive for the whole process.
    sendGet(url, [this](const engine::HttpResponse& response) { onGameInfo(response); });
}

void ZorvikManager::onGameInfo(const engine::HttpResponse& response) {
    // Reset first, so that each early return below leaves the download open for another try;
    // Fetched is set only after the file has been written.
    gameInfo_ = Download::Idle;
    if (response.statusCode != 200) {
        engine::log("load game false:%ld", response.statusCode);
        return;
    }
    if (!isComplete(response, "game info"))
        return;
    // A broken answer must not switch features off: keep the stored values and ask again next time.
    const std::string body = textOf(response);
    auto* files = engine::FileUtils::getInstance();
    std::string error;
    // Parsed in memory before anything is written, so an unusable answer does not replace the file
    // saved earlier.
    const auto parsed = files->parsePropertyList(body.data(), body.size(), error);
    if (!parsed || parsed->getType() != engine::Value::Type::Map) {
        engine::log("game info: the answer is not a property-list dictionary (%s); nothing changed",
                    parsed ? "not a dict" : error.c_str());
        return;
    }
    const std::string path = files->getWritablePath() + kGameInfoFile;
    if (!files->writeStringToFile(body, path)) {
        engine::log("game info: cannot write %s; nothing changed", path.c_str());
        return;
    }
    gameInfo_ = Download::Fetched;
    // The values are taken from the saved file, not from the parsed result above, which served
    // only as a check.
    storeGameInfo(files->getValueMapFromFile(path));
}

void ZorvikManager::storeGameInfo(const engine::ValueMap& info) {
    // A key absent from the dictionary reads as false, so a valid answer that leaves out a flag
    // switches it off.
    const auto flag = [&info](const char* key) {
        const auto found = info.find(key);
        return found != info.end() && found->second.asBool();
    };
    const bool usingVideo = flag("isUsingAdmobVideo");
    store()->setBoolForKey(SettingsKeys::kIsValidate, flag("isValid"));
    store()->setBoolForKey(SettingsKeys::kUsingAdmobVideo, usingVideo);
    engine::log("Updated TestBoolean %d", usingVideo ? 1 : 0);
    store()->flush();
}

void ZorvikManager::getPubId() {
    const std::string url = ServiceSettings::publisherInfoUrl();
    if (publisherInfo_ != Download::Idle || !hasRemoteUrl(url, "publisher info"))
        return;
    publisherInfo_ = Download::Requested;
    sendGet(url, [this](const engine::HttpResponse& response) { onPublisherInfo(response); });
}

void ZorvikManager::onPublisherInfo(const engine::HttpResponse& response) {
    // Back to Idle first, so a failed, partial or unreadable answer can be asked for again.
    publisherInfo_ = Download::Idle;
    if (response.statusCode != 200) {
        engine::log("publisher info: status %ld; nothing changed, asked again at the next call",
                    response.statusCode);
        return;
    }
    if (!isComplete(response, "publisher info"))
        return;
    const std::string body = textOf(response);
    // The whole body is checked before it is split, so one bad byte rejects all the fields and no
    // mix of old and new values is stored.
    if (!isPlainText(body)) {
        engine::log("publisher info: the answer is not plain text; nothing changed");
        return;
    }
    // From here the answer counts as received, even when it turns out to have too few fields, and
    // this object sends no further request.
    publisherInfo_ = Download::Fetched;
    std::vector<std::string> fields = GameUtils::getInstance()->split(body, ";");
    // Each field is trimmed on its own: "12; Maker ;Page;34" with a line end gives "12", "Maker",
    // "Page" and "34".
    std::transform(fields.begin(), fields.end(), fields.begin(), trimmed);
    if (fields.size() >= kPublisherFields) {
        // The order in the file differs from the order here: the other store's publisher id comes
        // first and the store name second, then the page name and the page id.
        store()->setStringForKey(SettingsKeys::kPlayPublisher, fields[1]);
        store()->setStringForKey(SettingsKeys::kAppStorePublisher, fields[0]);
        store()->setStringForKey(SettingsKeys::kFanpageName, fields[2]);
        store()->setStringForKey(SettingsKeys::kFanpageId, fields[3]);
    } else {
        engine::log("publisher info: %zu fields instead of %zu; nothing changed", fields.size(),
                    kPublisherFields);
    }
    store()->flush();
}

// --- Review gate ------------------------------------------------------------------------------------

bool ZorvikManager::getIsValidate() const {
    // Either source is enough: the flag stored by storeGameInfo or the date. isValid looks at the
    // date alone.
    return store()->getBoolForKey(SettingsKeys::kIsValidate, false) || dateOpensGate();
}

bool ZorvikManager::isValid() const {
    return dateOpensGate();
}

bool ZorvikManager::dateOpensGate() {
    const std::tm now = LocalClock::now();
    // tm_year counts from 1900 and tm_mon from 0, so the limits stand for 2020, March and the
    // 15th, and passing any one of them is enough. 10 February 2020 gives 120, 1 and 10 and passes
    // none.
    return now.tm_year > 120 || now.tm_mon > 2 || now.tm_mday > 15;
}

// --- Stored settings --------------------------------------------------------------------------------

void ZorvikManager::setSoundOn(bool on) {
    store()->setBoolForKey(soundKey_, on);
    store()->flush();
}

bool ZorvikManager::getSoundOn() const {
    // A missing entry reads as off; sound starts on because writeFirstRunValues stores true.
    return store()->getBoolForKey(soundKey_, false);
}

void ZorvikManager::setLanguage(const std::string& code) {
    store()->setStringForKey(languageKey_, code);
    store()->flush();
}

std::string ZorvikManager::getLanguage() const {
    return store()->getStringForKey(languageKey_, "");
}

// --- Logs -------------------------------------------------------------------------------------------

void ZorvikManager::logLanguage() {
    if (languageLogged_)
        return;
    // Set before the work, so the session is counted once per run however often this is called.
    languageLogged_ = true;
    // The cap is applied before adding one, so the sum cannot overflow and the number stays at
    // kMaxSessions once reached. A stored 0 gives session 1.
    const int session = std::min(store()->getIntegerForKey(SettingsKeys::kSession, 0), kMaxSessions - 1) + 1;
    store()->setIntegerForKey(SettingsKeys::kSession, session);
    setLogEvent("session_" + std::to_string(session), "", "");
    setLogEvent("language_" + getLanguage(), "", "");
    const int seenVersion = store()->getIntegerForKey(SettingsKeys::kIsUpdate, 0);
    // 0 means that no version has been stored yet. Both branches save the current one, so the
    // update event is sent once per raised kAppVersion; a stored version that is equal or higher
    // sends nothing.
    if (seenVersion == 0) {
        store()->setIntegerForKey(SettingsKeys::kIsUpdate, kAppVersion);
        setLogEvent("update_version_0", "", "");
    } else if (seenVersion < kAppVersion) {
        store()->setIntegerForKey(SettingsKeys::kIsUpdate, kAppVersion);
        setLogEvent("update_version_" + std::to_string(kAppVersion), "", "");
    }
}

void ZorvikManager::setLogAddMoreGame(const std::string& gameName, bool fromMenu) {
    const std::string name = gameName + (fromMenu ? "_MGSHOW_MENU" : "_MGSHOW");
    // The same text fills category, action and label; for a game "Foo" in the menu it is
    // "Foo_MGSHOW_MENU".
    setLogEvent(name, name, name);
}

void ZorvikManager::setLogClickMoreGame(const std::string& gameName, bool fromMenu) {
    // The key holds only the game's name, so clicks from the menu and from elsewhere add up in one
    // count, which setLogInstallMoreGame later reads and clears.
    StoredCounter::increment(SettingsKeys::kClickMenuPrefix + gameName);
    const std::string name = gameName + (fromMenu ? "_MGClick_MENU" : "_MGClick");
    setLogEvent(name, name, name);
}

void ZorvikManager::setLogInstallMoreGame(const std::string& gameName, bool fromMenu) {
    const std::string key = SettingsKeys::kClickMenuPrefix + gameName;
    const int clicks = store()->getIntegerForKey(key, 0);
    // Without a click on record the install is not logged.
    if (clicks <= 0)
        return;
    // Cleared so that one install is reported once: after 3 clicks on "Foo" the event is
    // "Foo_MGInstall_3", and a repeated call sends nothing until there is a new click.
    store()->setIntegerForKey(key, 0);
    setLogEvent(gameName + (fromMenu ? "_MGInstall_MENU_" : "_MGInstall_") + std::to_string(clicks), "", "");
}

// --- Links ------------------------------------------------------------------------------------------

void ZorvikManager::openWebsite(const std::string& url) {
    openUrl(url);
}

// --- Image buttons ----------------------------------------------------------------------------------

engine::Sprite* ZorvikManager::createButton2(const std::string& normal, const std::string& pressed,
                                             const std::string& disabled, const std::string& label,
                                             float width, float height, bool nineSlice) const {
    return ImageButton::createWithDisabled({normal, pressed, disabled, label}, engine::Size(width, height),
                                           nineSlice, scaleValue_);
}

engine::Sprite* ZorvikManager::createButton(const std::string& normal, const std::string& pressed,
                                            const std::string& label, float width, float height,
                                            bool nineSlice) const {
    // The names fill Images by position, so the disabled slot has to be given too; without it the
    // label would land there.
    return ImageButton::create({normal, pressed, "", label}, engine::Size(width, height), nineSlice,
                               scaleValue_);
}

engine::Sprite* ZorvikManager::createButton(const std::string& normal, const std::string& pressed,
                                            const std::string& label, float height) const {
    return ImageButton::createForHeight({normal, pressed, "", label}, height, scaleValue_);
}

void ZorvikManager::setLabelBtn(engine::Node* button, const std::string& label) const {
    // Tag 2 is the label only in buttons made by createButton. In one from createButton2 it is the
    // disabled image, which this call would replace.
    ImageButton::setLabel(button, label, ImageButton::kLabelTag, scaleValue_);
}

void ZorvikManager::setLabelBtn2(engine::Node* button, const std::string& label) const {
    // For buttons from createButton2, whose label has tag 3.
    ImageButton::setLabel(button, label, ImageButton::kLabelTagWithDisabled, scaleValue_);
}

void ZorvikManager::buttonDownHandle(engine::Node* button, bool animated) {
    ImageButton::buttonDownHandle(button, animated);
}

void ZorvikManager::buttonUpHandle(engine::Node* button) {
    ImageButton::buttonUpHandle(button);
}

// Suited to buttons from createButton2: this look and the enabled one switch the child tagged 2,
// which in the other kinds is the label.
void ZorvikManager::buttonDisableHandle(engine::Node* button) {
    ImageButton::buttonDisableHandle(button);
}

void ZorvikManager::buttonEnableHandle(engine::Node* button) {
    ImageButton::buttonEnableHandle(button);
}
