#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"

namespace engine {
class ProgressTimer;
}

// The full-screen card of a house ad: a dimmed backdrop that takes every touch and the back key, a
// rounded card promoting one of the maker's games (its picture and its name), and a round close button
// with a cross that appears once a ring round it has counted down. A tap on the button or Escape then
// closes it.
class HouseAdCard : public engine::LayerColor {
public:
    static constexpr const char* kNodeName = "houseAdCard";
    static constexpr const char* kPanelName = "houseAdPanel";
    static constexpr const char* kPictureName = "houseAdPicture";
    static constexpr const char* kGameNameName = "houseAdGameName";
    static constexpr const char* kCloseButtonName = "houseAdClose";
    static constexpr const char* kCountdownRingName = "houseAdCountdownRing";

    // What the card shows: files of the pack, each tried in turn until one exists.
    struct Promotion {
        std::string gameName;
        std::vector<std::string> pictures;
        std::string nameImage;
    };

    // A card for `promotion`. `onCountdownOver` runs when the close button appears after
    // `countdownSeconds`; `onClosed` when the button is tapped or Escape pressed after that.
    [[nodiscard]] static HouseAdCard* create(const Promotion& promotion, float countdownSeconds,
                                             std::function<void()> onCountdownOver,
                                             std::function<void()> onClosed);
    bool init(const Promotion& promotion, float countdownSeconds, std::function<void()> onCountdownOver,
              std::function<void()> onClosed);

    // True once the countdown is over and the close button is lit.
    [[nodiscard]] bool isClosable() const;
    [[nodiscard]] engine::Node* getCloseButton() const { return closeButton_; }

protected:
    HouseAdCard() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    void addPicture(engine::Node* panel, const std::vector<std::string>& pictures);
    void addGameName(engine::Node* panel, const std::string& nameImage);
    void addCloseButton(engine::Node* panel);
    void listenForTouches();
    void tickCountdown(float dt);
    void endCountdown();
    void close();

    engine::Node* closeButton_ = nullptr;
    engine::ProgressTimer* ring_ = nullptr;
    float countdownSeconds_ = 0.f;
    float countdownLeft_ = 0.f;
    bool countdownOver_ = false;
    bool closed_ = false;
    std::function<void()> onCountdownOver_;
    std::function<void()> onClosed_;
};
