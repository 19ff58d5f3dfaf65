#pragma once

// Names of the custom events through which the ad and promotion services talk to the screens.
struct GameEvents {
    static constexpr const char* kInterstitialOver = "admobInterstialEvent";
    static constexpr const char* kRewardedVideoOver = "admobRewardedVideoEvent";
    static constexpr const char* kTurnOffSound = "admobTurnOffSound";
    static constexpr const char* kMoreGameClick = "MoreGameClick";
};
