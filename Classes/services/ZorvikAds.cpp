/*
 * Loads the declared ads through the host bridge, shows them and turns the host's reports into
 * game events. A repeating timer, alive while the node is in a scene, drives the loader on a clock
 * that moves only in autoLoadAds. Showing a full-screen ad pauses the sound and clears
 * noFullScreenAd_; the host's dismissal or failure report undoes both. An interstitial's closing
 * event comes from the dismissal or from a fallback timer, whichever is first, and
 * interstitialPending_ keeps the other from sending a second one.
 */
#include "services/ZorvikAds.h"

#include <iterator>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "services/AdConfigReader.h"
#include "services/HostBridge.h"
#include "services/LocalClock.h"
#include "services/ZorvikManager.h"
#include "shell/GameEvents.h"
#include "shell/SettingsKeys.h"

namespace {

constexpr const char* kConfigFile = "sdkbox_config.json";
constexpr const char* kAutoLoadKey = "ZorvikAds.autoLoad";
constexpr const char* kRewardCurrency = "Any";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

}  // namespace

ZorvikAds* ZorvikAds::getInstance() {
    static ZorvikAds* instance = [] {
        ZorvikAds* made = engine::createAutoreleased<ZorvikAds>();
        made->retain();  // the process keeps it, whichever scene holds it for now
        return made;
    }();
    return instance;
}

bool ZorvikAds::init() {
    if (!Layer::init())
        return false;
    configText_ = engine::FileUtils::getInstance()->getStringFromFile(kConfigFile);
    ads_ = AdConfigReader::read(configText_);
    // With no age stored, storedAge gives 10, which is below 13, so kid mode is the default. The
    // ads must already be read, since the removal works on ads_.
    designedForKids_ = storedAge() < kAdultAge;
    if (designedForKids_)
        removeAdsNotForFamilies();
    return true;
}

void ZorvikAds::onEnter() {
    Layer::onEnter();
    schedule([this](float elapsed) { autoLoadAds(elapsed); }, kAutoLoadInterval, kAutoLoadKey);
}

void ZorvikAds::onExit() {
    unschedule(kAutoLoadKey);
    Layer::onExit();
}

void ZorvikAds::initAds() {
    HostBridge::AdMob::initAdInfo(configText_);
}

int ZorvikAds::storedAge() {
    return store()->getIntegerForKey(SettingsKeys::kAge, kDefaultAge);
}

void ZorvikAds::removeAdsNotForFamilies() {
    // Removed ads are gone for the life of the object: they are neither loaded nor shown.
    std::erase_if(ads_, [](const auto& named) { return !named.second.designedForFamilies; });
}

int ZorvikAds::getAdTypeWithTypeName(const std::string& typeName) {
    return adTypeFromName(typeName);
}

int ZorvikAds::getAdTypeWithAdsName(const std::string& name) const {
    const auto found = ads_.find(name);
    return found == ads_.end() ? kAdTypeBanner : found->second.type;
}

std::string ZorvikAds::firstAvailable(int type) const {
    // The map is sorted by name, so among several loaded ads of one type the first in that order
    // wins.
    for (const auto& [name, entry] : ads_) {
        if (entry.type == type && HostBridge::AdMob::isAvailable(name))
            return name;
    }
    return "";
}

// --- Loading ----------------------------------------------------------------------------------------

void ZorvikAds::autoLoadAds(float elapsedSeconds) {
    // With steps of 1.5 s from 0 the clock reads 1.5, 3, 4.5 and 6, so the first requests go out
    // on the fourth step.
    clock_ += elapsedSeconds;
    if (clock_ - lastClose_ > kAppOpenPause && noFullScreenAd_)
        appOpenAllowed_ = true;

    // An older child's profile may be told adult ads apart from family ones; the family ones then wait.
    const bool skipFamilyAds = storedAge() >= kAdultAge;
    std::array<bool, kAdTypeCount> requested{};
    for (const auto& [name, entry] : ads_) {
        // The type indexes requested and lastLoadRequest_, so a value out of range must be dropped
        // before the checks below.
        if (entry.type < 0 || entry.type >= kAdTypeCount)
            continue;
        if ((entry.designedForFamilies && skipFamilyAds) ||
            clock_ - lastLoadRequest_[entry.type] < kReloadInterval)
            continue;
        if (HostBridge::AdMob::isAvailable(name))
            continue;
        if (entry.type == kAdTypeInterstitial)
            engine::log("AdMobAds autoLoadAds interstital ads with name: %s ", name.c_str());
        else if (entry.type == kAdTypeRewardedVideo)
            engine::log("AdMobAds autoLoadAds Rewarded ads with name: %s ", name.c_str());
        HostBridge::AdMob::cache(name);
        // Only noted here and stamped after the walk; stamping at once would make the interval
        // test skip a second ad of the same type in this pass.
        requested[entry.type] = true;
    }
    for (int type = 0; type < kAdTypeCount; ++type) {
        if (requested[type])
            lastLoadRequest_[type] = clock_;
    }
}

bool ZorvikAds::isAvailableOrLoad(int type) {
    if (!firstAvailable(type).empty())
        return true;
    // Moving the clock on by the full reload interval lets this pass ask at once, even if the type
    // was asked for a moment ago. Such queries make the clock run ahead of real time.
    autoLoadAds(kQueryLoadElapsed);
    return false;
}

bool ZorvikAds::getInterstitalAvailable() {
    return isAvailableOrLoad(kAdTypeInterstitial);
}

bool ZorvikAds::getRewardedVideoAvailable() {
    return isAvailableOrLoad(kAdTypeRewardedVideo);
}

// --- Showing ----------------------------------------------------------------------------------------

std::string ZorvikAds::getLoadedInterstitial() const {
    return firstAvailable(kAdTypeInterstitial);
}

bool ZorvikAds::showInterstitial() {
    const std::string name = getLoadedInterstitial();
    if (name.empty())
        return false;
    showInterstitial(name);
    return true;
}

void ZorvikAds::showInterstitial(const std::string& name) {
    engine::AudioEngine::pauseAll();
    // A host that never reports the close must not leave the screen waiting for its event.
    engine::Action* fallback =
        engine::Sequence::create(engine::DelayTime::create(kInterstitialFallback),
                                 engine::CallFunc::create([this] { sendInterstitialClosed(); }));
    // The tag lets sendInterstitialClosed stop the timer when the dismissal comes first.
    fallback->setTag(kClosingTimerTag);
    runAction(fallback);
    ZorvikManager::getInstance()->setLogEvent(name, "", "");
    // From here one closing event is owed. If the timer sends it first, the flag is cleared, and a
    // late dismissal only restores the sound and the full-screen state.
    interstitialPending_ = true;
    HostBridge::AdMob::show(name);
    appOpenAllowed_ = false;
    noFullScreenAd_ = false;
}

void ZorvikAds::sendInterstitialClosed() {
    stopActionByTag(kClosingTimerTag);
    interstitialPending_ = false;
    getEventDispatcher()->dispatchCustomEvent(GameEvents::kInterstitialOver, nullptr);
}

void ZorvikAds::showRewardedVideo() {
    if (!noFullScreenAd_)
        return;
    const std::string name = firstAvailable(kAdTypeRewardedVideo);
    if (name.empty())
        return;
    engine::AudioEngine::pauseAll();
    ZorvikManager::getInstance()->setLogEvent(name, "", "");
    HostBridge::AdMob::show(name);
    // An ad dismissed without a reward then reports 0 instead of the amount of the one before.
    rewardAmount_ = 0;
    appOpenAllowed_ = false;
    noFullScreenAd_ = false;
}

void ZorvikAds::dispatchRewardedVideoOver() {
    std::string amount = std::to_string(rewardAmount_);
    // The event carries a pointer into this local string, so a listener that needs the text later
    // must copy it.
    getEventDispatcher()->dispatchCustomEvent(GameEvents::kRewardedVideoOver, amount.data());
}

void ZorvikAds::showBanner(int /*position*/) {
    const std::string name = firstAvailable(kAdTypeBanner);
    if (name.empty())
        return;
    ZorvikManager::getInstance()->setLogEvent(name, "", "");
    HostBridge::AdMob::show(name);
    bannerShown_ = true;
}

void ZorvikAds::hideBanner() {
    if (firstAvailable(kAdTypeBanner).empty())
        bannerShown_ = false;
}

// --- Host reports -----------------------------------------------------------------------------------

void ZorvikAds::admobDidDismissFullScreenContent(const std::string& name) {
    // An undeclared name counts as a banner here: it sends no event but still releases the
    // full-screen state and the sound.
    const int type = getAdTypeWithAdsName(name);
    if (type == kAdTypeInterstitial && interstitialPending_)
        sendInterstitialClosed();
    else if (type == kAdTypeRewardedVideo)
        dispatchRewardedVideoOver();
    noFullScreenAd_ = true;
    lastClose_ = clock_;
    engine::AudioEngine::resumeAll();
}

void ZorvikAds::admobDidFailToPresentFullScreenContentWithError(const std::string& /*name*/) {
    // A failed interstitial still gets its closing event from the fallback timer started in
    // showInterstitial.
    engine::AudioEngine::resumeAll();
    noFullScreenAd_ = true;
}

void ZorvikAds::admobDidReceiveAd(const std::string& name) {
    engine::log("ads with name %s loaded", name.c_str());
}

void ZorvikAds::admobDidFailToReceiveAdWithError(const std::string& name, const std::string& error) {
    engine::log("ads with name %s load fail becase %s", name.c_str(), error.c_str());
}

void ZorvikAds::admobWillPresentScreen(const std::string& /*name*/) {}

void ZorvikAds::admobReward(const std::string& name, int32_t amount) {
    engine::log("AdMobAds with name %s rewarded amount: %d", name.c_str(), amount);
    giveReward(kRewardCurrency, amount);
}

void ZorvikAds::giveReward(const std::string& /*currency*/, int32_t amount) {
    engine::log("ads rewarded %d", amount);
    // Recorded before the early return, so the closing event carries the amount even when the
    // allowance is used up.
    rewardAmount_ = amount;
    const int allowance = store()->getIntegerForKey(SettingsKeys::kLimitAds, 0);
    if (amount < 1 || allowance < 1)
        return;
    // One reward takes one from the allowance whatever its amount: with 3 left, a reward of 10
    // leaves 2.
    store()->setIntegerForKey(SettingsKeys::kLimitAds, allowance - 1);
    store()->flush();
    store()->setIntegerForKey(SettingsKeys::kLimitAdsDay, LocalClock::now().tm_mday);
    store()->flush();
}
