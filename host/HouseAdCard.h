#pragma once

#include <functional>
#include <string>

#include "engine/scene/LayerColor.h"

// The full-screen card of a house ad: a dimmed backdrop that takes every touch, a panel promoting one of
// the maker's games (its tile from the more-games list, or a drawn card when there is none yet), and a
// close button that appears once the countdown is over.
class HouseAdCard : public engine::LayerColor {
public:
    static constexpr const char* kNodeName = "houseAdCard";
    static constexpr const char* kPanelName = "houseAdPanel";
    static constexpr const char* kCloseButtonName = "houseAdClose";

    // A card promoting `gameName` ("" for the drawn card). `onCountdownOver` runs
    // when the close button appears after `countdownSeconds`; `onClosed` when it is tapped.
    [[nodiscard]] static HouseAdCard* create(const std::string& gameName, float countdownSeconds,
                                             std::function<void()> onCountdownOver,
                                             std::function<void()> onClosed);
    bool init(const std::string& gameName, float countdownSeconds, std::function<void()> onCountdownOver,
              std::function<void()> onClosed);

    // True once the close button shows.
    [[nodiscard]] bool isClosable() const;
    [[nodiscard]] engine::Node* getCloseButton() const { return closeButton_; }

protected:
    HouseAdCard() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addPanel(const std::string& gameName);
    void addPromotedGame(engine::Node* panel, const std::string& gameName);
    void addDrawnCard(engine::Node* panel);
    void addCloseButton(engine::Node* panel);
    void listenForTouches();
    void endCountdown();

    engine::Node* closeButton_ = nullptr;
    std::function<void()> onCountdownOver_;
    std::function<void()> onClosed_;
};
