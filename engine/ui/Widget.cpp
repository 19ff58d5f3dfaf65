/*
 * Turns raw touches into press callbacks and clicks, and passes each phase on to the nearest
 * widget above. touchBegan sets the flags that the later phases read, and cancelPress may end the
 * press in between; after that the widget's own callbacks stay silent while the widgets above keep
 * hearing the touch. Began and Moved reach the widget's own callback first, Ended and Cancelled
 * reach the widgets above first.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TouchArea.h"

namespace engine {

bool Widget::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return Node::init();
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // Clean-up drops the listener with the node's others: switching touch on again brings a new one.
    const bool listening = listener_ && listener_->isRegistered();
    // Compares with the real registration, not the stored flag, so a listener lost in clean-up
    // counts as off and is replaced below.
    if (enabled == listening)
        return;
    if (listener_) {
        eventDispatcher_->removeEventListener(listener_.get());
        listener_.reset();
        highlighted_ = false;
    }
    if (!enabled)
        return;
    listener_ = makeTouchListener(swallowTouches_);
    eventDispatcher_->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_)
        listener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    return TouchArea::contains(*this, worldPoint);
}

Sprite* Widget::makePicture(const std::string& name, TextureResType type) {
    if (name.empty())
        return nullptr;
    if (type == TextureResType::Local)
        return Sprite::create(name);
    Sprite* framed = Sprite::createWithSpriteFrameName(name);
    return framed ? framed : Sprite::create();
}

void Widget::drawPart(Node& part, Renderer& renderer, const AffineTransform& transform) const {
    part.setGlobalZOrder(globalZOrder_);
    if (part.getOpacity() != displayedOpacity_)
        part.setOpacity(displayedOpacity_);
    if (part.getColor() != displayedColor_)
        part.setColor(displayedColor_);
    part.draw(renderer, transform);
}

bool Widget::touchBegan(Touch* touch) {
    const Vec2& at = touch->getLocation();
    if (!enabled_ || !TouchArea::isShown(*this) || !TouchArea::isUnclipped(*this, at) || !hitTest(at))
        return false;
    // The flags are set before any callback runs, so a handler or a widget above can already call
    // cancelPress during Began.
    highlighted_ = true;
    holdingTouch_ = true;
    pressCancelled_ = false;
    notify(TouchEventType::Began);
    propagate(TouchEventType::Began, touch);
    return true;
}

void Widget::touchMoved(Touch* touch) {
    if (!pressCancelled_) {
        // Sliding off drops the highlight and sliding back restores it, so a press that left and
        // returned still clicks.
        highlighted_ = hitTest(touch->getLocation());
        notify(TouchEventType::Moved);
    }
    propagate(TouchEventType::Moved, touch);
}

void Widget::touchEnded(Touch* touch) {
    // A handler may remove the widget from the scene: it must live until every callback is done.
    RefPtr<Widget> keepAlive(this);
    // The widgets above hear the release first: a list settles before its item's click changes the scene.
    propagate(TouchEventType::Ended, touch);
    // Cleared only after the widgets above have heard the release: cancelPress needs it set, and
    // one of them may still cancel the press here, which the next check turns into no click.
    holdingTouch_ = false;
    if (pressCancelled_) {
        pressCancelled_ = false;
        return;
    }
    const bool clicked = highlighted_ && enabled_;
    highlighted_ = false;
    if (!clicked) {
        notify(TouchEventType::Cancelled);
        return;
    }
    notify(TouchEventType::Ended);
    // Copied after the Ended callback, so a click handler replaced there is the one that runs, and
    // it may replace itself safely.
    const ClickCallback click = clickCallback_;
    if (click)
        click(this);
}

void Widget::touchCancelled(Touch* touch) {
    RefPtr<Widget> keepAlive(this);
    propagate(TouchEventType::Cancelled, touch);
    holdingTouch_ = false;
    highlighted_ = false;
    // cancelPress has already sent Cancelled, so sending it again would report one press ending
    // twice.
    if (pressCancelled_) {
        pressCancelled_ = false;
        return;
    }
    notify(TouchEventType::Cancelled);
}

void Widget::cancelPress() {
    if (!holdingTouch_ || pressCancelled_)
        return;
    pressCancelled_ = true;
    highlighted_ = false;
    notify(TouchEventType::Cancelled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* up = parentWidget())
        up->interceptTouchEvent(type, sender, touch);
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (Widget* up = parentWidget()) {
        RefPtr<Widget> keepAlive(up);
        // The sender stays the widget that took the touch however far up the default
        // interceptTouchEvent hands it; an override that does not call the base ends the climb.
        up->interceptTouchEvent(type, this, touch);
    }
}

Widget* Widget::parentWidget() const {
    // Plain nodes in between are skipped, so a widget need not be a direct child of the one that
    // hears it.
    for (Node* walk = parent_; walk; walk = walk->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(walk))
            return widget;
    }
    return nullptr;
}

void Widget::notify(TouchEventType type) {
    if (!touchCallback_)
        return;
    RefPtr<Widget> keepAlive(this);
    // A copy: the handler may replace itself.
    const TouchCallback callback = touchCallback_;
    callback(this, type);
}

}  // namespace engine
