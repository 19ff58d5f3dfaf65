#pragma once

#include <cstdint>
#include <string>

// The four entry points through which the host's ad code reports back to the game.
// A host calls them on any thread; the receiver is responsible for reaching the main thread.
class HostAdCallbacks {
public:
    virtual ~HostAdCallbacks() = default;

    // The ad `name` finished loading.
    virtual void admobDidReceiveAdEvent(const std::string& name) = 0;
    // The full-screen ad `name` (an interstitial) was closed.
    virtual void admobDidDismissFullScreenEvent(const std::string& name) = 0;
    // The rewarded ad `name` was closed.
    virtual void admobDidDismissRewardedEvent(const std::string& name) = 0;
    // The rewarded ad `name` earned the player `amount`.
    virtual void admobRewardEvent(const std::string& name, int32_t amount) = 0;
};
