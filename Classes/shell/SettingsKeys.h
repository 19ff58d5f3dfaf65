#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

// Every key the game keeps in the settings store, in one place.
struct SettingsKeys {
    // Home screen: first run and the two sound switches.
    static constexpr const char* kSettingDefault = "SETTING_DEFAULT";
    static constexpr const char* kMusic = "bMusic";
    static constexpr const char* kSpeaker = "bSpeaker";
    static constexpr const char* kMusicClicked = "bMusicClicked";
    static constexpr const char* kSpeakerClicked = "bSpeakerClicked";
    static constexpr const char* kVolumeBgMusic = "volumeBgMusic";
    static constexpr const char* kVolume = "volume";
    static constexpr const char* kDownload = "Download";
    static constexpr const char* kGuideEasyFirstRun = "GUIDE_EASY";
    static constexpr const char* kPrincessSelected = "PrincessSelected";
    static constexpr const char* kPrincessChoose = "PRINCESS_CHOOSE";

    // The guide hand, once done per mode.
    static constexpr const char* kGuideEasy = "GUI_EASY";
    static constexpr const char* kGuideNormal = "GUI_NORMAL";
    static constexpr const char* kGuideHard = "GUI_HARD";

    static constexpr const char* kLanguage = "LANGUAGE";

    // Ads.
    static constexpr const char* kAge = "ZV_AGE";
    static constexpr const char* kLimitAds = "LIMIT_ADS";
    static constexpr const char* kLimitAdsDay = "LIMIT_ADS_DAY";
    static constexpr const char* kAdsShowNumber = "GMADSShowNumber";

    // Service facade.
    static constexpr const char* kPlayPublisher = "GMPlayPubKey";
    static constexpr const char* kAppStorePublisher = "GMAppstorePubKey";
    static constexpr const char* kFanpageName = "fanpageNameKey";
    static constexpr const char* kFanpageId = "fanpageIDKey";
    static constexpr const char* kSoundOn = "GMSoundOn";
    static constexpr const char* kIsValidate = "GMIsValidate";
    static constexpr const char* kIsValid = "GMIsValid";
    static constexpr const char* kUsingAdmobVideo = "GMUsingAdmobVideo";
    static constexpr const char* kFacadeLanguage = "GMLanguage";

    // Analytics.
    static constexpr const char* kSession = "GMSession";
    static constexpr const char* kIsUpdate = "GMIsUpdate";
    // Followed by a promoted game's name: clicks on it.
    static constexpr const char* kClickMenuPrefix = "CLICK_MENU_";
    // A promoted game's own name is the key of its weight in the more-games panel.

    // The fixed keys above, for telling them from the names of promoted games.
    static constexpr const char* kFixedKeys[] = {kSettingDefault,
                                                 kMusic,
                                                 kSpeaker,
                                                 kMusicClicked,
                                                 kSpeakerClicked,
                                                 kVolumeBgMusic,
                                                 kVolume,
                                                 kDownload,
                                                 kGuideEasyFirstRun,
                                                 kPrincessSelected,
                                                 kPrincessChoose,
                                                 kGuideEasy,
                                                 kGuideNormal,
                                                 kGuideHard,
                                                 kLanguage,
                                                 kAge,
                                                 kLimitAds,
                                                 kLimitAdsDay,
                                                 kAdsShowNumber,
                                                 kPlayPublisher,
                                                 kAppStorePublisher,
                                                 kFanpageName,
                                                 kFanpageId,
                                                 kSoundOn,
                                                 kIsValidate,
                                                 kIsValid,
                                                 kUsingAdmobVideo,
                                                 kFacadeLanguage,
                                                 kSession,
                                                 kIsUpdate};

    // Whether `key` is one the game keeps for itself: a fixed key, or a click counter of a promoted game.
    [[nodiscard]] static bool isGameKey(std::string_view key) {
        return key.starts_with(kClickMenuPrefix) ||
               std::any_of(std::begin(kFixedKeys), std::end(kFixedKeys),
                           [key](const char* fixed) { return key == fixed; });
    }
};
