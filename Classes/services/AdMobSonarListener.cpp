/*
 * Keeps one process-wide pointer to a listener and turns each static ad report into a call of the
 * matching virtual method on it. Construction and destruction maintain the pointer, and a report
 * that arrives while it is null is dropped.
 */
#include "services/AdMobSonarListener.h"

namespace {

AdMobSonarListener* registeredListener = nullptr;

}  // namespace

// A second object made while the first lives is not queued: when the first dies the pointer goes
// null, and only a newly constructed object can fill it.
AdMobSonarListener::AdMobSonarListener() {
    if (!registeredListener)
        registeredListener = this;
}

// The comparison keeps the death of an unregistered object from detaching the one in use.
AdMobSonarListener::~AdMobSonarListener() {
    if (registeredListener == this)
        registeredListener = nullptr;
}

AdMobSonarListener* AdMobSonarListener::getListener() {
    return registeredListener;
}

void AdMobSonarListener::admobDidReceiveAdEvent(const std::string& name) {
    if (registeredListener)
        registeredListener->admobDidReceiveAd(std::string(name));
}

void AdMobSonarListener::admobDidDismissFullScreenEvent(const std::string& name) {
    if (registeredListener)
        registeredListener->admobDidDismissFullScreenContent(std::string(name));
}

void AdMobSonarListener::admobRewardEvent(const std::string& name, int32_t amount) {
    if (registeredListener)
        registeredListener->admobReward(std::string(name), amount);
}

void AdMobSonarListener::admobDidFailToReceiveAdEvent(const std::string& name, const std::string& error) {
    if (registeredListener)
        registeredListener->admobDidFailToReceiveAdWithError(std::string(name), std::string(error));
}

void AdMobSonarListener::admobDidFailToPresentFullScreenEvent(const std::string& name) {
    if (registeredListener)
        registeredListener->admobDidFailToPresentFullScreenContentWithError(std::string(name));
}

void AdMobSonarListener::admobWillPresentScreenEvent(const std::string& name) {
    if (registeredListener)
        registeredListener->admobWillPresentScreen(std::string(name));
}
