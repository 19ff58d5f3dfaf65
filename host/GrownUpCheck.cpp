/*
 * Shows a card over the game and reports one of two outcomes, passed or cancelled. The touch
 * callbacks only record which finger holds the button; tickHold() turns that into held time, moves
 * the ring and decides the pass. The close button and the back key skip the timing and go straight
 * to finish(), where a pass ends too. The touch callbacks use both buttons, so init() builds those
 * before it starts listening.
 */
#include "host/GrownUpCheck.h"

#include <algorithm>
#include <utility>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "host/OverlayParts.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kHoldKey = "grownUpHold";
constexpr const char* kHoldImage = "Desktop/gate-hold.png";
constexpr const char* kRingImage = "Desktop/gate-ring.png";
// The card's layout, in the units of its panel picture.
const Vec2 kHoldCentre(480.f, 320.f);
constexpr float kHoldSize = 340.f;
constexpr float kPanelShare = 0.72f;
constexpr float kPressedScale = 0.94f;
// Let go early, the ring runs back faster than it filled, so a child's taps never add up to a pass.
constexpr float kDrainSpeed = 3.f;
// The same -1 that holdingTouch_ starts with in the header, so a new check begins with no finger
// holding.
constexpr int kNoTouch = -1;
const engine::Color4B kHoldFill{191, 155, 255, 255};

}  // namespace

GrownUpCheck* GrownUpCheck::create(float holdSeconds, std::function<void()> onPassed,
                                   std::function<void()> onCancelled) {
    return engine::createAutoreleased<GrownUpCheck>(holdSeconds, std::move(onPassed), std::move(onCancelled));
}

bool GrownUpCheck::init(float holdSeconds, std::function<void()> onPassed,
                        std::function<void()> onCancelled) {
    if (!LayerColor::init())
        return false;
    setName(kNodeName);
    OverlayParts::dim(this);
    // A negative time counts as zero; the first tick with a finger on the button then passes.
    holdSeconds_ = std::max(0.f, holdSeconds);
    onPassed_ = std::move(onPassed);
    onCancelled_ = std::move(onCancelled);
    Node* panel = OverlayParts::addPanel(this, kPanelName, kPanelShare);
    addHoldButton(panel);
    closeButton_ = OverlayParts::addCloseButton(panel, kCloseButtonName);
    listenForTouches();
    OverlayParts::listenForBackKey(this, [this] { finish(false); });
    schedule([this](float dt) { tickHold(dt); }, 0.f, kHoldKey);
    return true;
}

void GrownUpCheck::addHoldButton(Node* panel) {
    holdButton_ = OverlayParts::pictureOr(kHoldImage, kHoldFill, Size(kHoldSize, kHoldSize));
    holdButton_->setName(kHoldButtonName);
    holdButton_->setPosition(kHoldCentre);
    panel->addChild(holdButton_);
    // Without the ring picture ring_ stays null and the hold works unseen; tickHold() tests for
    // that.
    if (!OverlayParts::hasFile(kRingImage))
        return;
    ring_ = engine::ProgressTimer::create(engine::Sprite::create(kRingImage));
    ring_->setName(kHoldRingName);
    ring_->setType(engine::ProgressTimer::Type::Radial);
    ring_->setPercentage(0.f);
    ring_->setPosition(kHoldCentre);
    panel->addChild(ring_, 1);
}

// The check covers the game: no touch may reach what lies beneath it.
void GrownUpCheck::listenForTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // The first finger on the button owns the hold; a second one cannot take it over or end
        // it, as its id differs.
        if (holdingTouch_ == kNoTouch && isTouching(holdButton_, touch)) {
            holdingTouch_ = touch->getId();
            press();
        }
        // Claimed wherever it lands, or the close button would get no onTouchEnded and the game
        // beneath would get the touch.
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // Sliding off ends the hold, and sliding back does not resume it: only a new touch sets
        // holdingTouch_.
        if (touch->getId() == holdingTouch_ && !isTouching(holdButton_, touch))
            letGo();
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // Closing is judged by where the finger lifts, so one that slid off the hold button onto
        // the close button cancels as well.
        if (touch->getId() == holdingTouch_)
            letGo();
        else if (isTouching(closeButton_, touch))
            finish(false);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) {
        if (touch->getId() == holdingTouch_)
            letGo();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool GrownUpCheck::isTouching(const Node* node, const engine::Touch* touch) {
    // The bounding box is in the parent's space, so the touch is converted to that and not to the
    // node's own.
    const Vec2 local = node->getParent()->convertToNodeSpace(touch->getLocation());
    return node->getBoundingBox().containsPoint(local);
}

float GrownUpCheck::getHeldShare() const {
    // With 2 seconds asked and 1 held this gives 0.5. The cap absorbs the last frame's overshoot,
    // and a zero hold time gives 1 without a division.
    return holdSeconds_ > 0.f ? std::min(1.f, heldSeconds_ / holdSeconds_) : 1.f;
}

void GrownUpCheck::press() {
    holdButton_->setScale(kPressedScale);
}

void GrownUpCheck::letGo() {
    holdingTouch_ = kNoTouch;
    holdButton_->setScale(1.f);
}

// Letting go does not reset the time: 1.5 seconds held drain away in 0.5, and a new press before
// that goes on from what is left.
void GrownUpCheck::tickHold(float dt) {
    const bool holding = holdingTouch_ != kNoTouch;
    heldSeconds_ = holding ? heldSeconds_ + dt : std::max(0.f, heldSeconds_ - dt * kDrainSpeed);
    if (ring_)
        ring_->setPercentage(100.f * getHeldShare());
    // The holding test matters when the hold time is zero: the times are equal from the start, and
    // the check would pass untouched.
    if (holding && heldSeconds_ >= holdSeconds_)
        finish(true);
}

void GrownUpCheck::finish(bool passed) {
    if (finished_)
        return;
    // Set before the callback, so a late touch or back key cannot report a second outcome.
    finished_ = true;
    unschedule(kHoldKey);
    const std::function<void()>& done = passed ? onPassed_ : onCancelled_;
    // Kept last: the callbacks GrownUpGate passes in remove this check and drop their reference to
    // it, so no member is used afterwards.
    if (done)
        done();
}
