#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Layer.h"
#include "services/AdEntry.h"
#include "services/AdMobSonarListener.h"

// The ad manager: keeps the ads the configuration declares, has the host load them in the background,
// shows one on request with the game's sound paused, and tells the screens by a custom event when an
// interstitial or a rewarded video is over. It never decides when an ad appears; the facade paces that.
// One object for the process; the mode scenes adopt its node so that its timers run while they show.
class ZorvikAds : public engine::Layer, public AdMobSonarListener {
public:
    // The manager, made (configuration read, kid mode applied) on first use; never destroyed.
    [[nodiscard]] static ZorvikAds* getInstance();

    // Hands the configuration text to the host, which sets up the ads it names.
    void initAds();

    // True when a declared interstitial is loaded; when none is, asks for loading at once and says false.
    [[nodiscard]] bool getInterstitalAvailable();
    // The first declared interstitial the host reports loaded now, or "" (nothing is asked to load).
    [[nodiscard]] std::string getLoadedInterstitial() const;
    // Shows the first loaded interstitial and answers true; exactly one "admobInterstialEvent" follows (at
    // dismissal or at the latest 6.5 s later). Without a loaded one nothing happens, no event is sent and
    // the answer is false.
    bool showInterstitial();
    // Shows the interstitial `name`, found loaded by getLoadedInterstitial; its event follows as above.
    void showInterstitial(const std::string& name);
    // True when a declared rewarded video is loaded; when none is, asks for loading at once and says false.
    [[nodiscard]] bool getRewardedVideoAvailable();
    // Shows the first loaded rewarded video unless a full-screen ad is already up; its dismissal sends
    // "admobRewardedVideoEvent" with the reward amount as text. Otherwise nothing happens.
    void showRewardedVideo();

    // Shows the first loaded banner (the argument is unused); nothing without one.
    void showBanner(int position);
    // Forgets the shown banner when no banner is loaded.
    void hideBanner();
    [[nodiscard]] bool getIsShowBanner() const { return bannerShown_; }

    // The type a configuration type name stands for (unknown names: banner).
    [[nodiscard]] static int getAdTypeWithTypeName(const std::string& typeName);
    // The type of the declared ad `name`; 0 when it is not declared (or was removed for kid mode).
    [[nodiscard]] int getAdTypeWithAdsName(const std::string& name) const;
    // The declared ads by name, in the order they are walked.
    [[nodiscard]] const std::map<std::string, AdEntry>& getAds() const { return ads_; }
    // True while kid mode (a stored age under 13 at creation) is in force.
    [[nodiscard]] bool isDesignedForKids() const { return designedForKids_; }

    // One pass of the auto-loader after `elapsedSeconds` more of its clock: every declared ad whose type
    // was not asked for in the last 5 s of clock and that is not loaded is asked for.
    void autoLoadAds(float elapsedSeconds);

    // --- Host reports (through AdMobSonarListener, main thread) -------------------------------------
    void admobDidDismissFullScreenContent(const std::string& name) override;
    void admobDidFailToPresentFullScreenContentWithError(const std::string& name) override;
    void admobDidReceiveAd(const std::string& name) override;
    void admobDidFailToReceiveAdWithError(const std::string& name, const std::string& error) override;
    void admobWillPresentScreen(const std::string& name) override;
    void admobReward(const std::string& name, int32_t amount) override;

    bool init() override;
    // Entering a scene starts the auto-loader; leaving it stops the loader (the clock keeps its value).
    void onEnter() override;
    void onExit() override;

protected:
    ZorvikAds() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    static constexpr float kAutoLoadInterval = 1.5f;
    static constexpr float kQueryLoadElapsed = 5.f;
    static constexpr float kReloadInterval = 5.f;
    static constexpr float kAppOpenPause = 5.f;
    static constexpr float kInterstitialFallback = 6.5f;
    static constexpr int kClosingTimerTag = 999;
    static constexpr int kAdultAge = 13;
    static constexpr int kDefaultAge = 10;

    [[nodiscard]] static int storedAge();
    // The first declared ad of `type` the host reports loaded, or "".
    [[nodiscard]] std::string firstAvailable(int type) const;
    [[nodiscard]] bool isAvailableOrLoad(int type);
    void removeAdsNotForFamilies();
    void sendInterstitialClosed();
    void dispatchRewardedVideoOver();
    void giveReward(const std::string& currency, int32_t amount);

    std::string configText_;
    std::map<std::string, AdEntry> ads_;
    bool bannerShown_ = false;
    bool designedForKids_ = true;
    bool interstitialPending_ = false;
    int32_t rewardAmount_ = 0;
    float clock_ = 0.f;
    float lastClose_ = 0.f;
    std::array<float, kAdTypeCount> lastLoadRequest_{};
    bool appOpenAllowed_ = true;
    bool noFullScreenAd_ = true;
};
