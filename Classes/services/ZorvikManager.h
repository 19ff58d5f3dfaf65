#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Value.h"
#include "services/GameManager.h"
#include "shell/SettingsKeys.h"

namespace engine {
struct HttpResponse;
}

// The service facade the screens, the ad manager and the mode scene base use: paces interstitials on
// its own clock, fetches the two remote files (feature switches, publisher names), keeps the count of
// next presses, and logs runs, language and promoted games. Everything else comes from GameManager.
class ZorvikManager : public GameManager {
public:
    // The facade, made on first use (the first run's stored values are written then); never destroyed.
    [[nodiscard]] static ZorvikManager* getInstance();

    bool init() override;

    // --- Interstitial pacing ------------------------------------------------------------------------
    // Advances the pacing clock by `elapsedSeconds`, divided by the timer count when that is above 1.
    void update(float elapsedSeconds) override;
    void startTimer() { ++timerCount_; }
    void stopTimer() { --timerCount_; }
    [[nodiscard]] float getPacingClock() const { return pacingClock_; }
    // The paced interstitial request at `placement`. Exactly one "admobInterstialEvent" follows: at once
    // (text "0") when the clock has not passed 30 s, when offline or when no interstitial is loaded (also
    // when the loaded one expired before the show, which is then not counted); from the ad manager when
    // the ad is over.
    void showInterstial(const std::string& placement);
    // The rewarded request at the placement "ads_show_video_popit".
    void showRewardedVideo();
    using GameManager::showRewardedVideo;

    // Next presses counted in the mode scenes (for this process only).
    [[nodiscard]] int getNumberOfPrincessPlayed() const { return numberOfPrincessPlayed_; }
    void setNumberOfPrincessPlayed(int count) { numberOfPrincessPlayed_ = count; }
    [[nodiscard]] bool getIsReplayMiniGame() const { return replayMiniGame_; }
    void setIsReplayMiniGame(bool replay) { replayMiniGame_ = replay; }

    // --- Remote files -------------------------------------------------------------------------------
    // Fetches the game-info property list and stores its two switches; once successful, never again.
    // A failed, incomplete (cut short, over the size cap) or malformed answer changes nothing and the
    // next call tries again.
    void getGameInfo();
    // Fetches the publisher-info text and stores its four names; once successful, never again. A failed
    // or incomplete answer changes nothing and the next call tries again.
    void getPubId();

    // --- Review gate --------------------------------------------------------------------------------
    // Open when the stored "GMIsValidate" is true, else by the date test of isValid.
    [[nodiscard]] bool getIsValidate() const;
    // Open from 2021 on, or from April on, or after the 15th of any month.
    [[nodiscard]] bool isValid() const;

    // --- Stored settings ----------------------------------------------------------------------------
    void setSoundOn(bool on);
    [[nodiscard]] bool getSoundOn() const;
    void setLanguage(const std::string& code);
    [[nodiscard]] std::string getLanguage() const;

    // --- Logs ---------------------------------------------------------------------------------------
    // Once per process: counts the run (at most 200), logs it, the facade's language and the update.
    void logLanguage();
    // A promoted game was shown (in the menu or in the panel).
    void setLogAddMoreGame(const std::string& gameName, bool fromMenu);
    // A promoted game was tapped: counted and logged.
    void setLogClickMoreGame(const std::string& gameName, bool fromMenu);
    // Logs and resets the taps counted since the last install log; nothing without taps.
    void setLogInstallMoreGame(const std::string& gameName, bool fromMenu);

    // --- Links --------------------------------------------------------------------------------------
    // Opens `url` (web and store links only).
    void openWebsite(const std::string& url);
    using GameManager::openWebsite;

    // --- Layout values (no screen of this game reads them but the button builders' scale) -----------
    [[nodiscard]] float getScaleValue() const { return scaleValue_; }
    void setScaleValue(float value) { scaleValue_ = value; }
    [[nodiscard]] int getGapValue() const { return gapValue_; }
    void setGapValue(int value) { gapValue_ = value; }
    [[nodiscard]] int getBtnHValue() const { return buttonHeightValue_; }
    void setBtnHValue(int value) { buttonHeightValue_ = value; }
    [[nodiscard]] int getAdsBanerHValue() const { return adBannerHeightValue_; }
    void setAdsBanerHValue(int value) { adBannerHeightValue_ = value; }
    [[nodiscard]] float getDURATIONValue() const { return durationValue_; }
    void setDURATIONValue(float value) { durationValue_ = value; }
    [[nodiscard]] float getActualWidthValue() const { return actualWidth_; }
    void setActualWidthValue(float value) { actualWidth_ = value; }
    [[nodiscard]] float getActualHeightValue() const { return actualHeight_; }
    void setActualHeightValue(float value) { actualHeight_ = value; }
    [[nodiscard]] int getFontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    [[nodiscard]] bool getIsMusicOn() const { return musicOn_; }
    [[nodiscard]] bool getIsSFXOn() const { return sfxOn_; }

    // --- Image buttons ------------------------------------------------------------------------------
    // Built by ImageButton, labels drawn at the scale value; no screen of this game uses them.
    // Normal, pressed, disabled and label frames on a `width` × `height` button; the label is tag 3.
    [[nodiscard]] engine::Sprite* createButton2(const std::string& normal, const std::string& pressed,
                                                const std::string& disabled, const std::string& label,
                                                float width, float height, bool nineSlice) const;
    // Normal, pressed and label frames on a `width` × `height` button; the label is tag 2.
    [[nodiscard]] engine::Sprite* createButton(const std::string& normal, const std::string& pressed,
                                               const std::string& label, float width, float height,
                                               bool nineSlice) const;
    // The same `height` points high, as wide as the normal frame scaled to it.
    [[nodiscard]] engine::Sprite* createButton(const std::string& normal, const std::string& pressed,
                                               const std::string& label, float height) const;
    // Replace the label (tag 2, tag 3) with the frame `label`.
    void setLabelBtn(engine::Node* button, const std::string& label) const;
    void setLabelBtn2(engine::Node* button, const std::string& label) const;
    static void buttonDownHandle(engine::Node* button, bool animated);
    static void buttonUpHandle(engine::Node* button);
    static void buttonDisableHandle(engine::Node* button);
    static void buttonEnableHandle(engine::Node* button);

protected:
    ZorvikManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    enum class Download { Idle, Requested, Fetched };

    static constexpr int kAppVersion = 2;
    static constexpr int kMaxSessions = 200;

    void writeFirstRunValues();
    void onGameInfo(const engine::HttpResponse& response);
    void storeGameInfo(const engine::ValueMap& info);
    void onPublisherInfo(const engine::HttpResponse& response);
    [[nodiscard]] static bool dateOpensGate();

    const std::string languageKey_ = SettingsKeys::kFacadeLanguage;
    const std::string soundKey_ = SettingsKeys::kSoundOn;

    float pacingClock_ = 0.f;
    int32_t pacingInterval_ = 30;
    int32_t timerCount_ = 0;
    Download publisherInfo_ = Download::Idle;
    Download gameInfo_ = Download::Idle;
    bool replayMiniGame_ = false;
    int32_t numberOfPrincessPlayed_ = 0;
    bool languageLogged_ = false;

    float scaleValue_ = 1.f;
    int32_t gapValue_ = 10;
    int32_t buttonHeightValue_ = 90;
    int32_t adBannerHeightValue_ = 100;
    float durationValue_ = 0.5f;
    float actualWidth_ = 0.f;
    float actualHeight_ = 0.f;
    int32_t fontSize_ = 30;
    bool musicOn_ = false;
    bool sfxOn_ = false;
};
