#pragma once

#include <cstdint>
#include <string>

// Receiver of the host's ad reports. The first object made becomes the one process-wide listener; the
// static relays hand copies of their strings to it, or do nothing while there is none.
class AdMobSonarListener {
public:
    // Registers this object as the listener unless one is already registered (the first stays).
    AdMobSonarListener();
    // Unregisters this object if it is the listener.
    virtual ~AdMobSonarListener();
    AdMobSonarListener(const AdMobSonarListener&) = delete;
    AdMobSonarListener& operator=(const AdMobSonarListener&) = delete;

    // Each does nothing unless overridden.
    virtual void admobDidDismissFullScreenContent(const std::string& /*name*/) {}
    virtual void admobDidFailToPresentFullScreenContentWithError(const std::string& /*name*/) {}
    virtual void admobDidReceiveAd(const std::string& /*name*/) {}
    virtual void admobDidFailToReceiveAdWithError(const std::string& /*name*/, const std::string& /*error*/) {
    }
    virtual void admobWillPresentScreen(const std::string& /*name*/) {}
    virtual void admobReward(const std::string& /*name*/, int32_t /*amount*/) {}

    // The registered listener, or null.
    [[nodiscard]] static AdMobSonarListener* getListener();

    // Relays: main thread only; each passes a copy of its strings to the listener's operation.
    static void admobDidReceiveAdEvent(const std::string& name);
    static void admobDidDismissFullScreenEvent(const std::string& name);
    static void admobRewardEvent(const std::string& name, int32_t amount);
    static void admobDidFailToReceiveAdEvent(const std::string& name, const std::string& error);
    static void admobDidFailToPresentFullScreenEvent(const std::string& name);
    static void admobWillPresentScreenEvent(const std::string& name);
};
