#pragma once

#include <functional>

#include "engine/scene/LayerColor.h"

namespace engine {
class ProgressTimer;
class Touch;
}  // namespace engine

// The check a grown-up passes before a link leaves the game: a dimmed backdrop that takes every touch and
// the back key, a card with a padlock button whose ring fills while it is held, and a close button. Held
// for the whole time, it passes; let go early, the ring empties again. The close button or Escape cancel.
// It needs no words, so it reads the same in every language.
class GrownUpCheck : public engine::LayerColor {
public:
    static constexpr const char* kNodeName = "grownUpCheck";
    static constexpr const char* kPanelName = "grownUpPanel";
    static constexpr const char* kHoldButtonName = "grownUpHold";
    static constexpr const char* kHoldRingName = "grownUpRing";
    static constexpr const char* kCloseButtonName = "grownUpClose";

    // A check that runs `onPassed` once the button has been held `holdSeconds`, or `onCancelled` when it
    // is closed first; one of them runs, once.
    [[nodiscard]] static GrownUpCheck* create(float holdSeconds, std::function<void()> onPassed,
                                              std::function<void()> onCancelled);
    bool init(float holdSeconds, std::function<void()> onPassed, std::function<void()> onCancelled);

    [[nodiscard]] engine::Node* getHoldButton() const { return holdButton_; }
    [[nodiscard]] engine::Node* getCloseButton() const { return closeButton_; }
    // How far the hold has come, 0 to 1.
    [[nodiscard]] float getHeldShare() const;

protected:
    GrownUpCheck() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addHoldButton(engine::Node* panel);
    void listenForTouches();
    [[nodiscard]] static bool isTouching(const engine::Node* node, const engine::Touch* touch);
    void press();
    void letGo();
    void tickHold(float dt);
    void finish(bool passed);

    engine::Node* holdButton_ = nullptr;
    engine::ProgressTimer* ring_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    float holdSeconds_ = 0.f;
    float heldSeconds_ = 0.f;
    int holdingTouch_ = -1;
    bool finished_ = false;
    std::function<void()> onPassed_;
    std::function<void()> onCancelled_;
};
