#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class AnimatedLabel;
class GameManager;

// The home screen's information popup: the maker, the social page, the game in the other platform's
// store and in this one, each a title and a tappable text in the current language, two share buttons
// and a cross. The line and the share button of this platform's store show only while the review gate
// is open. A tap beside the panel or on the cross closes the popup; a tap on the panel does not.
class InfoHome : public engine::Layer {
public:
    // The lines, top to bottom; also the content labels' tags less one.
    enum Line { Company, Fanpage, OtherStore, ThisStore, kLineCount };

    [[nodiscard]] static InfoHome* create();
    bool init() override;

    void createFace();
    void createLabel();
    void parAround();
    // A fresh home screen replaces the running one; the popup removes itself.
    void backHome();

    void companyLink();
    void fanpageLink();
    void iosLink();
    void androidLink();
    // On the touch-ended phase: share the game's link (or its download link).
    void shareLink(engine::Widget* sender, engine::Widget::TouchEventType type);
    void shareLinkAnd(engine::Widget* sender, engine::Widget::TouchEventType type);

    // Closes the popup whenever the touch count is odd.
    void update(float dt) override;

    [[nodiscard]] int getTotalClick() const { return totalClick; }
    [[nodiscard]] AnimatedLabel* getTitle(Line line) const { return titles[line]; }
    [[nodiscard]] AnimatedLabel* getContent(Line line) const { return contents[line]; }
    [[nodiscard]] engine::Button* getShareButton(int index) const { return shareButtons[index]; }

protected:
    InfoHome() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addPrincesses();
    void addClosingListeners();
    void countTouch(bool withClick, bool logCount);
    void addShareButtons();
    void listenToContent(AnimatedLabel* content);

    engine::Size visibleSize;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* popupBackground = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* closeCross = nullptr;
    engine::Sprite* princessLeft = nullptr;
    engine::Sprite* princessRight = nullptr;
    std::array<AnimatedLabel*, kLineCount> titles{};
    std::array<AnimatedLabel*, kLineCount> contents{};
    std::array<engine::Button*, 2> shareButtons{};
    int totalClick = 0;
    GameManager* facade = nullptr;
};
