#pragma once

#include <cstdint>
#include <string>

#include "engine/events/EventKeyboard.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Button;
class EventCustom;
class EventListenerCustom;
class Layer;
class Node;
class ParticleSystemQuad;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class ZorvikManager;

// The title screen: the play button with the game's title, a princess who can be tapped to play too,
// the more-games corner, and a folding settings bar in the top-left corner (music and sound switches,
// the language chooser, the info page, sharing). Entering it writes the first-run settings, starts the
// music once per launch, reads the texts and starts the service facade's first remote requests. The
// back key closes the app on a second press within 300 ms.
class HomeScene : public engine::LayerColor {
public:
    // The touchable parts, told apart by tag in the one shared touch handler.
    static constexpr int kHelperTag = 3;
    static constexpr int kMusicTag = 4;
    static constexpr int kShareTag = 5;
    static constexpr int kSettingTag = 7;
    static constexpr int kMusicSwitchTag = 8;
    static constexpr int kSoundSwitchTag = 9;
    static constexpr int kLanguageTag = 10;
    static constexpr int kInfoTag = 11;
    static constexpr int kPrincessTag = 12;
    // The popups opened over the home layer.
    static constexpr int kLanguagePopupTag = 14;
    static constexpr int kLanguagePopupZ = 60;
    static constexpr int kInfoPopupTag = 15;
    static constexpr int kInfoPopupZ = 52;
    // A second back press within this many milliseconds closes the app.
    static constexpr int64_t kExitWindowMilliseconds = 300;

    static constexpr const char* kBarLayout = "Home/Home/SettingNode.csb";
    static constexpr const char* kBarName = "settingNode";

    [[nodiscard]] static engine::Scene* createScene();
    [[nodiscard]] static HomeScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // First-run settings, the music decision, the bar's parts, the princess and the listeners.
    void createSetting();
    void createListener();
    // A sparkle runs once over the princess picture along the layout "Home/Home/parS.csb".
    void createParSPrincess();
    // Unfold and fold the settings bar.
    void clickSettingOn();
    void clickSettingOFF();
    // The two switches slide out of the music button.
    void clickedMusic();
    // The "MoreGameClick" listener, while the home layer is on stage.
    void addListener();
    // Runs the action the more-games panel left with the facade.
    void moreGameEvent(engine::EventCustom* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    // What the bar's language and info buttons open (the chooser hides the content layer, the info page
    // leaves it); both fold the bar.
    void openLanguageChooser();
    void openInfo();

    // Starts one of the three tunes, looped, when the stored "bMusic" is on and no music has started in
    // this run; screens entered without the home screen (`--start`) call it too.
    static void startMusicOncePerLaunch();

    [[nodiscard]] engine::Layer* getContentLayer() const { return contentLayer_; }
    [[nodiscard]] engine::Button* getPlayButton() const { return playButton_; }
    [[nodiscard]] engine::Node* getSettingNode() const { return settingNode_; }
    // One of the bar's eight parts by its name in the layout, or null.
    [[nodiscard]] engine::Sprite* getBarPart(const std::string& name) const;
    [[nodiscard]] engine::Sprite* getSettingStrip() const { return settingStrip_; }
    [[nodiscard]] engine::Sprite* getPrincessPicture() const { return princessPicture_; }
    [[nodiscard]] engine::ParticleSystemQuad* getSettingParticleA() const { return settingParticleA_; }
    [[nodiscard]] engine::ParticleSystemQuad* getSettingParticleB() const { return settingParticleB_; }
    [[nodiscard]] bool isMusicOn() const { return musicOn_; }
    [[nodiscard]] bool isSoundOn() const { return soundOn_; }
    [[nodiscard]] int getSettingPressCount() const { return settingPressCount_; }

protected:
    HomeScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    // --- Set-up ---
    void addBackground();
    void addContentLayer();
    void addSettingBar();
    void addPlayButton();
    void tagTouchableParts();
    void addMoreGamesCorner();
    void startServices();
    void readStoredSettings();
    static void storeFirstRunSettings();
    void takeBarParts();
    void showStoredSwitches();
    void addPrincessPicture();
    void addSettingStrip();

    // --- Touches ---
    bool onSettingTouchBegan(engine::Touch* touch, engine::Node* node);
    void onPictureTouchEnded(engine::Node* node);
    void onMusicPressed();
    void onSettingPressed();
    void shareGame();
    void foldAfterAction();
    void switchMusic();
    void switchSound();
    // Closes both ways to the selection screen and takes one.
    void goToSelection(float fadeSeconds);

    // --- The bar ---
    void addSettingParticles();
    void removeSettingParticles();
    void hideSwitches();

    // --- The back key ---
    void showExitHint();

    engine::Size visibleSize_;
    engine::Layer* contentLayer_ = nullptr;
    engine::Button* playButton_ = nullptr;
    engine::Node* settingNode_ = nullptr;
    engine::Sprite* setting_ = nullptr;
    engine::Sprite* music_ = nullptr;
    engine::Sprite* musicSwitch_ = nullptr;
    engine::Sprite* soundSwitch_ = nullptr;
    engine::Sprite* info_ = nullptr;
    engine::Sprite* share_ = nullptr;
    engine::Sprite* language_ = nullptr;
    engine::Sprite* helper_ = nullptr;
    engine::Sprite* settingStrip_ = nullptr;
    engine::Sprite* princessPicture_ = nullptr;
    engine::ParticleSystemQuad* settingParticleA_ = nullptr;
    engine::ParticleSystemQuad* settingParticleB_ = nullptr;
    engine::ParticleSystemQuad* princessParticle_ = nullptr;
    engine::EventListenerCustom* moreGameListener_ = nullptr;
    bool musicOn_ = true;
    bool soundOn_ = true;
    int musicPressCount_ = 0;
    int settingPressCount_ = 0;
    bool backFirstPress_ = true;
    int64_t lastBackTime_ = 0;
    ZorvikManager* zorvikManager_ = nullptr;
};
