/*
 * Keeps house ads moving through a small set of states: declare records the names, load puts a
 * name in loading_, a timer moves it to loaded_, and show takes it out again and puts up a card.
 * The card's two callbacks then lead to the reward and the dismissal. A name must be declared
 * before it can load and loaded before it can be shown, and card_ being set is what blocks a
 * second card. Each showing uses the ad up, so it has to be loaded again.
 */
#include "host/HouseAds.h"

#include <rapidjson/document.h>

#include <utility>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scheduler/Scheduler.h"
#include "host/HouseAdCard.h"
#include "host/NotificationLayer.h"
#include "host/OverlayParts.h"
#include "services/Host.h"

namespace {

constexpr const char* kLoadSecondsKey = "host.houseAdLoadSeconds";
constexpr const char* kCountdownSecondsKey = "host.houseAdCountdownSeconds";
constexpr const char* kRewardKey = "host.houseAdReward";
constexpr float kDefaultLoadSeconds = 1.f;
constexpr float kDefaultCountdownSeconds = 3.f;
constexpr int kDefaultReward = 1;
constexpr const char* kGameNameKey = "promotion.gameName";
constexpr const char* kPictureKey = "promotion.picture";
constexpr const char* kNameImageKey = "promotion.nameImage";
constexpr const char* kAppTitleKey = "app.title";
// Tried after the promoted game's own picture, so the card never lacks one.
constexpr const char* kFallbackPicture = "Desktop/promo-fallback.png";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// RapidJSON's FindMember may only be called on an object, so other values give null here. The
// pointer returned points into the document and is good only while that document lives.
const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

}  // namespace

HouseAds::HouseAds(Host& host) : host_(host) {}

// The load timers and the card's callbacks capture this object, so waiting loads are cancelled and
// the card leaves its parent before the members go.
HouseAds::~HouseAds() {
    scheduler()->unscheduleAllForTarget(this);
    if (card_)
        card_->removeFromParent();
}

void HouseAds::declare(const std::string& configText) {
    // Cleared before parsing, so a text that fails leaves no names from an earlier one.
    rewardedByName_.clear();
    rapidjson::Document document;
    std::string error;
    const bool parsed = engine::JsonText::parse(configText, document, error);
    // Each step passes null on to the next, so a failed parse or a missing level ends in the
    // single check below.
    const rapidjson::Value* android = parsed ? memberOf(document, "android") : nullptr;
    const rapidjson::Value* adMob = android ? memberOf(*android, "AdMob") : nullptr;
    const rapidjson::Value* ads = adMob ? memberOf(*adMob, "ads") : nullptr;
    if (!ads || !ads->IsObject()) {
        engine::log("house ads: the ad configuration names no ads");
        return;
    }
    for (auto ad = ads->MemberBegin(); ad != ads->MemberEnd(); ++ad) {
        // An ad without a string "type", or whose value is not an object, is still declared, just
        // as not rewarded.
        const rapidjson::Value* type = memberOf(ad->value, "type");
        const bool rewarded = type && type->IsString() && std::string(type->GetString()) == "rewarded_video";
        rewardedByName_[std::string(ad->name.GetString(), ad->name.GetStringLength())] = rewarded;
    }
}

void HouseAds::load(const std::string& name) {
    // An ad on screen has already left loaded_, so the next one under the same name may load while
    // the card is up.
    if (!rewardedByName_.contains(name) || loading_.contains(name) || loaded_.contains(name))
        return;
    loading_.insert(name);
    const float delay = engine::BuildSettings::getInstance()->getFloat(kLoadSecondsKey, kDefaultLoadSeconds);
    // The name is captured by value, as the timer fires after this call has returned. It is also
    // part of the timer's key, so that several ads can wait at once for the same target.
    scheduler()->schedule([this, name](float) { finishLoading(name); }, this, 0.f, 0, delay, false,
                          "houseAdLoad:" + name);
}

void HouseAds::finishLoading(const std::string& name) {
    // The sets change before the callback runs, so a receiver that asks isLoaded or calls show at
    // once finds the ad ready.
    loading_.erase(name);
    loaded_.insert(name);
    if (HostAdCallbacks* callbacks = host_.getAdCallbacks())
        callbacks->admobDidReceiveAdEvent(name);
}

void HouseAds::show(const std::string& name) {
    if (!loaded_.contains(name) || card_) {
        engine::log("house ads: %s cannot be shown now", name.c_str());
        return;
    }
    loaded_.erase(name);
    shownName_ = name;
    const float countdown =
        engine::BuildSettings::getInstance()->getFloat(kCountdownSecondsKey, kDefaultCountdownSeconds);
    const HouseAdCard::Promotion promoted = promotion();
    engine::log("house ads: %s shows %s", name.c_str(), promoted.gameName.c_str());
    card_ = HouseAdCard::create(
        promoted, countdown, [this] { onCountdownOver(); }, [this] { close(); });
    NotificationLayer::get()->addChild(card_.get(), NotificationLayer::kHouseAdZOrder);
}

// The one game the build promotes, named and pictured by the build settings.
HouseAdCard::Promotion HouseAds::promotion() {
    engine::BuildSettings* settings = engine::BuildSettings::getInstance();
    HouseAdCard::Promotion promoted;
    // The app's own title stands in when no promoted name is set.
    promoted.gameName = settings->getString(kGameNameKey, settings->getString(kAppTitleKey, ""));
    promoted.nameImage = settings->getString(kNameImageKey, "");
    promoted.pictures = {settings->getString(kPictureKey, ""), kFallbackPicture};
    return promoted;
}

// Runs with the card still up, so shownName_ still names its ad and the reward is reported ahead
// of the dismissal.
void HouseAds::onCountdownOver() {
    if (!rewardedByName_[shownName_])
        return;
    const int reward = engine::BuildSettings::getInstance()->getInt(kRewardKey, kDefaultReward);
    if (HostAdCallbacks* callbacks = host_.getAdCallbacks())
        callbacks->admobRewardEvent(shownName_, reward);
}

void HouseAds::close() {
    // The card's own handler may be running this, so the card is kept alive past its removal
    // before card_ lets go of it.
    OverlayParts::removeWhileRunning(card_.get());
    card_.reset();
    // The name moves to a local and card_ is already empty before any callback, so a receiver can
    // show another ad from inside the dismissal without its name being wiped afterwards.
    const std::string name = std::exchange(shownName_, "");
    HostAdCallbacks* callbacks = host_.getAdCallbacks();
    if (!callbacks)
        return;
    if (rewardedByName_[name])
        callbacks->admobDidDismissRewardedEvent(name);
    else
        callbacks->admobDidDismissFullScreenEvent(name);
}
