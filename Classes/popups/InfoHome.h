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

    [[nodiscard]] int getTotalClick() const { return totalClick_; }
    [[nodiscard]] AnimatedLabel* getTitle(Line line) const { return titles_[line]; }
    [[nodiscard]] AnimatedLabel* getContent(Line line) const { return contents_[line]; }
    [[nodiscard]] engine::Button* getShareButton(int index) const { return shareButtons_[index]; }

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

    engine::Size visibleSize_;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* popupBackground_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Sprite* closeCross_ = nullptr;
    engine::Sprite* princessLeft_ = nullptr;
    engine::Sprite* princessRight_ = nullptr;
    std::array<AnimatedLabel*, kLineCount> titles_{};
    std::array<AnimatedLabel*, kLineCount> contents_{};
    std::array<engine::Button*, 2> shareButtons_{};
    int totalClick_ = 0;
    GameManager* facade_ = nullptr;
};
