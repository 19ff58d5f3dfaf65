#include "host/HouseAdCard.h"

#include <algorithm>
#include <utility>

#include "engine/actions/CurveEase.h"
#include "engine/actions/ScaleTo.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "host/OverlayParts.h"

using engine::LayerColor;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kCountdownKey = "houseAdCountdown";
constexpr const char* kRingImage = "Desktop/ad-ring.png";
// The card's own layout, in the units of its 960 × 640 panel picture.
const Vec2 kPictureCentre(480.f, 372.f);
const Size kPictureBox(620.f, 390.f);
const Vec2 kNameCentre(480.f, 92.f);
constexpr float kNameWidth = 820.f;
constexpr float kPanelShare = 0.86f;
constexpr float kCloseAppearSeconds = 0.25f;
constexpr float kClosePopScale = 0.7f;
// While the ring runs, the button waits faded beneath it, so a grown-up sees where it will be.
constexpr uint8_t kWaitingCloseOpacity = 90;
}  // namespace

HouseAdCard* HouseAdCard::create(const Promotion& promotion, float countdownSeconds,
                                 std::function<void()> onCountdownOver, std::function<void()> onClosed) {
    return engine::createAutoreleased<HouseAdCard>(promotion, countdownSeconds, std::move(onCountdownOver),
                                                   std::move(onClosed));
}

bool HouseAdCard::init(const Promotion& promotion, float countdownSeconds,
                       std::function<void()> onCountdownOver, std::function<void()> onClosed) {
    if (!LayerColor::init())
        return false;
    setName(kNodeName);
    OverlayParts::dim(this);
    onCountdownOver_ = std::move(onCountdownOver);
    onClosed_ = std::move(onClosed);
    countdownSeconds_ = std::max(0.f, countdownSeconds);
    countdownLeft_ = countdownSeconds_;
    Node* panel = OverlayParts::addPanel(this, kPanelName, kPanelShare);
    addPicture(panel, promotion.pictures);
    addGameName(panel, promotion.nameImage);
    addCloseButton(panel);
    listenForTouches();
    OverlayParts::listenForBackKey(this, [this] {
        if (isClosable())
            close();
    });
    schedule([this](float dt) { tickCountdown(dt); }, 0.f, kCountdownKey);
    return true;
}

void HouseAdCard::addPicture(Node* panel, const std::vector<std::string>& pictures) {
    const auto found = std::find_if(pictures.begin(), pictures.end(), OverlayParts::hasFile);
    if (found == pictures.end())
        return;
    engine::Sprite* picture = engine::Sprite::create(*found);
    picture->setName(kPictureName);
    picture->setPosition(kPictureCentre);
    picture->setScale(OverlayParts::fitScale(picture->getContentSize(), kPictureBox, 2.f));
    panel->addChild(picture);
}

void HouseAdCard::addGameName(Node* panel, const std::string& nameImage) {
    if (!OverlayParts::hasFile(nameImage))
        return;
    engine::Sprite* name = engine::Sprite::create(nameImage);
    name->setName(kGameNameName);
    name->setPosition(kNameCentre);
    name->setScale(
        OverlayParts::fitScale(name->getContentSize(), Size(kNameWidth, OverlayParts::kPanelHeight), 1.f));
    panel->addChild(name);
}

void HouseAdCard::addCloseButton(Node* panel) {
    closeButton_ = OverlayParts::addCloseButton(panel, kCloseButtonName);
    closeButton_->setOpacity(kWaitingCloseOpacity);
    if (!OverlayParts::hasFile(kRingImage))
        return;
    ring_ = engine::ProgressTimer::create(engine::Sprite::create(kRingImage));
    ring_->setName(kCountdownRingName);
    ring_->setType(engine::ProgressTimer::Type::Radial);
    ring_->setPercentage(100.f);
    ring_->setPosition(closeButton_->getPosition());
    panel->addChild(ring_, 11);
}

void HouseAdCard::listenForTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The ad covers the game: no touch may reach what lies beneath it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (!isClosable())
            return;
        const Vec2 local = closeButton_->getParent()->convertToNodeSpace(touch->getLocation());
        if (closeButton_->getBoundingBox().containsPoint(local))
            close();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool HouseAdCard::isClosable() const {
    return countdownOver_;
}

void HouseAdCard::tickCountdown(float dt) {
    countdownLeft_ = std::max(0.f, countdownLeft_ - dt);
    if (ring_)
        ring_->setPercentage(countdownSeconds_ > 0.f ? 100.f * countdownLeft_ / countdownSeconds_ : 0.f);
    if (countdownLeft_ <= 0.f)
        endCountdown();
}

void HouseAdCard::endCountdown() {
    unschedule(kCountdownKey);
    if (ring_)
        ring_->setVisible(false);
    countdownOver_ = true;
    closeButton_->setOpacity(255);
    closeButton_->setScale(kClosePopScale);
    closeButton_->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kCloseAppearSeconds, 1.f)));
    if (onCountdownOver_)
        onCountdownOver_();
}

void HouseAdCard::close() {
    if (closed_)
        return;
    closed_ = true;
    if (onClosed_)
        onClosed_();
}
