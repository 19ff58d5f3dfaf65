#pragma once

#include <array>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
class EventListenerTouchOneByOne;
class ListView;
class Sprite;
class Widget;
}  // namespace engine

// The popup in which the player picks the interface language by tapping a country flag in a scrolling
// list. The pick is stored under "LANGUAGE", the texts are read again and a fresh home screen replaces
// this one; the cross also goes back home. The popup covers the screen and takes every touch.
class LanguageChoose : public engine::Layer {
public:
    // The flags work as one group of radio buttons: a flag that becomes the picked one says Selected.
    enum class FlagEventType { Selected, Unselected };

    static constexpr int kLanguageCount = 15;
    static constexpr int kNoFlag = -1;

    [[nodiscard]] static LanguageChoose* create();
    bool init() override;

    // The code stored for the flag tagged `tag` (its place in the list), or "" outside the list.
    [[nodiscard]] static std::string codeOfFlag(int tag);
    // The flag of `code`, or kNoFlag when none of the fifteen has it.
    [[nodiscard]] static int flagOfCode(const std::string& code);

    // The flags' select handler: a Selected flag stores its code, reloads the texts and goes home.
    void onChangedRadioButtonSelect(engine::Button* button, FlagEventType type);
    // A fresh home screen replaces the running one; the popup removes itself.
    void backHome();
    // The sparkle round the panel and the twinkling stars over it.
    void parAround();

    // The flag picked when the popup opened, or kNoFlag.
    [[nodiscard]] int getSelectedFlag() const { return selectedFlag_; }
    [[nodiscard]] engine::ListView* getList() const { return list_; }
    [[nodiscard]] engine::Button* getFlag(int tag) const;
    [[nodiscard]] engine::Sprite* getPopupBackground() const { return popupBackground_; }
    [[nodiscard]] engine::Sprite* getLogo() const { return logo_; }
    [[nodiscard]] engine::Sprite* getCloseImage() const { return closeImage_; }

protected:
    LanguageChoose() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addCloseButton();
    void addPrincesses();
    void addFlagList();
    void selectStoredLanguage();
    void scrollToSelectedFlag();
    void showFlagPicked(int tag, bool picked);
    void onFlagTapped(engine::Button* flag);

    engine::Size visibleSize_;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* popupBackground_ = nullptr;
    engine::Sprite* logo_ = nullptr;
    engine::Sprite* closeImage_ = nullptr;
    engine::Sprite* princessLeft_ = nullptr;
    engine::Sprite* princessRight_ = nullptr;
    engine::ListView* list_ = nullptr;
    std::array<engine::Button*, kLanguageCount> flags_{};
    int selectedFlag_ = kNoFlag;
    bool leaving_ = false;
};
