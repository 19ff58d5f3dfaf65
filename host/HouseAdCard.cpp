/*
 * Shows a promotion card over the game that can be closed only after a countdown. init() builds
 * the panel and hangs the picture, the name, the close button and the ring on it, then starts the
 * listeners and the tick. The tick runs the ring down and ends in endCountdown(), which sets the
 * flag that both the touch and the back key handler ask for before they call close(). Missing
 * picture files leave a plainer card that works the same way.
 */
#include "host/HouseAdCard.h"

#include <algorithm>
#include <utility>

#include "engine/actions/CurveEase.h"
#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kCountdownKey = "houseAdCountdown";
constexpr const char* kPanelImage = "Desktop/ad-panel.png";
constexpr const char* kCloseImage = "Desktop/ad-close.png";
constexpr const char* kRingImage = "Desktop/ad-ring.png";
// The card's own layout, in the units of its 960 × 640 panel picture.
const Size kPanelSize(960.f, 640.f);
const Vec2 kPictureCentre(480.f, 372.f);
const Size kPictureBox(620.f, 390.f);
const Vec2 kNameCentre(480.f, 92.f);
const Vec2 kCloseCentre(886.f, 566.f);
constexpr float kNameWidth = 820.f;
constexpr float kCloseSize = 112.f;
constexpr float kPanelShare = 0.86f;
constexpr float kCloseAppearSeconds = 0.25f;
constexpr float kClosePopScale = 0.7f;
// While the ring runs, the button waits faded beneath it, so a grown-up sees where it will be.
constexpr uint8_t kWaitingCloseOpacity = 90;
const Color4B kBackdrop{40, 28, 64, 215};
const Color4B kPanelFill{255, 226, 238, 255};
const Color4B kCloseFill{236, 112, 160, 255};

// An empty name counts as missing, so a promotion may leave its name picture blank.
bool hasFile(const std::string& name) {
    return !name.empty() && engine::FileUtils::getInstance()->isFileExist(name);
}

// A picture when the pack has it, else a plain coloured rectangle of the same size and role.
Node* pictureOr(const std::string& file, const Color4B& fill, const Size& size) {
    if (hasFile(file))
        return engine::Sprite::create(file);
    LayerColor* plain = LayerColor::create(fill, size.width, size.height);
    // Placed by its centre, as a sprite is, so the callers' centre positions suit either kind of
    // node.
    plain->setIgnoreAnchorPointForPosition(false);
    plain->setAnchorPoint(Vec2(0.5f, 0.5f));
    return plain;
}

// The scale that makes `content` fit in `box`, never enlarging beyond `most`.
float fitScale(const Size& content, const Size& box, float most) {
    // An empty size has no scale that fits; 1 avoids dividing by zero.
    if (content.width <= 0.f || content.height <= 0.f)
        return 1.f;
    // The tightest limit wins: a 400 × 300 picture in the 620 × 390 box with most 2 gives min(2,
    // 1.55, 1.3) = 1.3.
    return std::min({most, box.width / content.width, box.height / content.height});
}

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
    setColor(engine::Color3B{kBackdrop.r, kBackdrop.g, kBackdrop.b});
    // The colour above carries no alpha, so the backdrop's see-through share is set here on its
    // own.
    setOpacity(kBackdrop.a);
    onCountdownOver_ = std::move(onCountdownOver);
    onClosed_ = std::move(onClosed);
    // A negative countdown counts as zero, and the first tick then ends it.
    countdownSeconds_ = std::max(0.f, countdownSeconds);
    countdownLeft_ = countdownSeconds_;
    // The panel comes first because the other parts are its children: they use its picture's units
    // and shrink with it.
    Node* panel = addPanel();
    addPicture(panel, promotion.pictures);
    addGameName(panel, promotion.nameImage);
    addCloseButton(panel);
    listenForTouches();
    listenForBackKey();
    schedule([this](float dt) { tickCountdown(dt); }, 0.f, kCountdownKey);
    return true;
}

Node* HouseAdCard::addPanel() {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    Node* panel = pictureOr(kPanelImage, kPanelFill, kPanelSize);
    panel->setName(kPanelName);
    panel->setPosition(visible.width / 2.f, visible.height / 2.f);
    // On a 1136 × 640 view the box is about 977 × 550, so the height decides and the scale is
    // 0.86. The limit of 1 keeps the panel at its own size on larger views.
    panel->setScale(
        fitScale(kPanelSize, Size(visible.width * kPanelShare, visible.height * kPanelShare), 1.f));
    addChild(panel);
    return panel;
}

void HouseAdCard::addPicture(Node* panel, const std::vector<std::string>& pictures) {
    // The order of the list is the order of preference; when none exists, the card goes without a
    // picture.
    const auto found = std::find_if(pictures.begin(), pictures.end(), hasFile);
    if (found == pictures.end())
        return;
    engine::Sprite* picture = engine::Sprite::create(*found);
    picture->setName(kPictureName);
    picture->setPosition(kPictureCentre);
    // Small pictures may grow to twice their size here, unlike the panel and the name, which only
    // shrink.
    picture->setScale(fitScale(picture->getContentSize(), kPictureBox, 2.f));
    panel->addChild(picture);
}

void HouseAdCard::addGameName(Node* panel, const std::string& nameImage) {
    if (!hasFile(nameImage))
        return;
    engine::Sprite* name = engine::Sprite::create(nameImage);
    name->setName(kGameNameName);
    name->setPosition(kNameCentre);
    // The height limit is the whole panel's, so for a wide name the width decides: 1640 × 200 is
    // scaled by 0.5.
    name->setScale(fitScale(name->getContentSize(), Size(kNameWidth, kPanelSize.height), 1.f));
    panel->addChild(name);
}

void HouseAdCard::addCloseButton(Node* panel) {
    closeButton_ = pictureOr(kCloseImage, kCloseFill, Size(kCloseSize, kCloseSize));
    closeButton_->setName(kCloseButtonName);
    closeButton_->setPosition(kCloseCentre);
    closeButton_->setOpacity(kWaitingCloseOpacity);
    // Above the picture and the name, with the ring one step higher so that it stays visible over
    // the button.
    panel->addChild(closeButton_, 10);
    // Without the ring picture ring_ stays null; the countdown still runs, and only the faded
    // button shows that it does.
    if (!hasFile(kRingImage))
        return;
    ring_ = engine::ProgressTimer::create(engine::Sprite::create(kRingImage));
    ring_->setName(kCountdownRingName);
    ring_->setType(engine::ProgressTimer::Type::Radial);
    ring_->setPercentage(100.f);
    ring_->setPosition(kCloseCentre);
    panel->addChild(ring_, 11);
}

void HouseAdCard::listenForTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The ad covers the game: no touch may reach what lies beneath it.
    listener->setSwallowTouches(true);
    // Claims each touch, even during the countdown, since an unclaimed one would pass to the game.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // Checked when the finger lifts, so one put down during the countdown and lifted on the
        // button after it does close the card.
        if (!isClosable())
            return;
        const Vec2 local = closeButton_->getParent()->convertToNodeSpace(touch->getLocation());
        if (closeButton_->getBoundingBox().containsPoint(local))
            close();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// The card hears the back key before the screen beneath it, which never hears it while the card shows.
void HouseAdCard::listenForBackKey() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        if (key != engine::EventKeyboard::KeyCode::Back)
            return;
        // Stopped before the countdown is checked, so a back key pressed too early is swallowed
        // and does not act on the screen beneath.
        event->stopPropagation();
        if (isClosable())
            close();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool HouseAdCard::isClosable() const {
    return countdownOver_;
}

void HouseAdCard::tickCountdown(float dt) {
    countdownLeft_ = std::max(0.f, countdownLeft_ - dt);
    // The ring shows the share still left: 2 of 5 seconds is 40 percent. A zero countdown gives 0
    // instead of a division by zero.
    if (ring_)
        ring_->setPercentage(countdownSeconds_ > 0.f ? 100.f * countdownLeft_ / countdownSeconds_ : 0.f);
    if (countdownLeft_ <= 0.f)
        endCountdown();
}

void HouseAdCard::endCountdown() {
    // Stops the tick first, so the countdown ends once and onCountdownOver_ is not called again on
    // the next frame.
    unschedule(kCountdownKey);
    if (ring_)
        ring_->setVisible(false);
    // Set before the callback, so code it runs already finds isClosable() true. The button also
    // takes taps while it is still popping up.
    countdownOver_ = true;
    closeButton_->setOpacity(255);
    closeButton_->setScale(kClosePopScale);
    // Grows from 0.7 to full size in a quarter of a second, swinging slightly past it before
    // settling.
    closeButton_->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kCloseAppearSeconds, 1.f)));
    if (onCountdownOver_)
        onCountdownOver_();
}

void HouseAdCard::close() {
    if (closed_)
        return;
    // Set before the callback, so a second tap or back key reports nothing more. The card does not
    // remove itself; that is left to onClosed_.
    closed_ = true;
    if (onClosed_)
        onClosed_();
}
