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
    if (!enabled_ || !TouchArea::isShown(*this) || !hitTest(touch->getLocation()))
        return false;
    highlighted_ = true;
    notify(TouchEventType::Began);
    return true;
}

void Widget::touchMoved(Touch* touch) {
    highlighted_ = hitTest(touch->getLocation());
    notify(TouchEventType::Moved);
}

void Widget::touchEnded(Touch*) {
    const bool clicked = highlighted_ && enabled_;
    highlighted_ = false;
    if (!clicked) {
        notify(TouchEventType::Cancelled);
        return;
    }
    // A handler may remove the widget from the scene: it must live until both callbacks are done.
    RefPtr<Widget> keepAlive(this);
    notify(TouchEventType::Ended);
    const ClickCallback click = clickCallback_;
    if (click)
        click(this);
}

void Widget::touchCancelled(Touch*) {
    highlighted_ = false;
    notify(TouchEventType::Cancelled);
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
