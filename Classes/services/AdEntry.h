#pragma once

#include <string>

// Ad types as the ad configuration names them; the numbers are what the ad manager reports.
enum AdType : int {
    kAdTypeBanner = 0,
    kAdTypeInterstitial = 1,
    kAdTypeRewardedVideo = 2,
    kAdTypeAppOpen = 3,
};

inline constexpr int kAdTypeCount = 4;

// One ad the configuration declares.
struct AdEntry {
    int type = kAdTypeBanner;
    bool designedForFamilies = false;
};

// "interstitial", "rewarded_video" and "appopen" name their types (exact, case-sensitive); anything else
// is a banner.
[[nodiscard]] inline int adTypeFromName(const std::string& typeName) {
    if (typeName == "interstitial")
        return kAdTypeInterstitial;
    if (typeName == "rewarded_video")
        return kAdTypeRewardedVideo;
    if (typeName == "appopen")
        return kAdTypeAppOpen;
    return kAdTypeBanner;
}
