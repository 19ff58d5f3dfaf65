/*
 * Turns one finger's touch into the selection and activation of a child item. touchBegan claims
 * the touch in tracked_, and the other handlers ignore any touch but that one until its end or
 * cancel clears it. Each change of highlight goes through select, which keeps selected_ and the
 * items' own state in step.
 */
#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/ui/TouchArea.h"

namespace engine {

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    return createAutoreleased<Menu>(items);
}

bool Menu::init() {
    if (!Layer::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    setPosition(Vec2(visible.width / 2, visible.height / 2));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    listener_ = makeTouchListener(true);
    eventDispatcher_->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!init())
        return false;
    for (MenuItem* item : items) {
        if (item)
            addChild(item);
    }
    return true;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while tracked_ is set.
    if (!enabled_ || tracked_ || !TouchArea::isShown(*this))
        return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item)
        return false;
    tracked_ = touch;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != tracked_.get())
        return;
    MenuItem* item = itemAt(touch->getLocation());
    // Without this test each small move on one item would unselect and select it again.
    if (item != selected_.get())
        select(item);
}

void Menu::touchEnded(Touch* touch) {
    if (touch != tracked_.get())
        return;
    // Retained: the item's callback may remove it, or the whole menu.
    RefPtr<Menu> keepAlive(this);
    RefPtr<MenuItem> item = selected_;
    // The menu's touch state is cleared before the callback runs, so the callback finds no item
    // selected.
    select(nullptr);
    tracked_.reset();
    if (item)
        item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch != tracked_.get())
        return;
    select(nullptr);
    tracked_.reset();
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) {
    // Children must be in drawing order here, since the backward walk takes the last drawn match
    // as the topmost.
    sortAllChildren();
    const std::vector<Node*>& children = getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && TouchArea::contains(*item, worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // The old item is unselected before the new one is selected, so two are never highlighted
    // together.
    if (selected_)
        selected_->unselected();
    selected_ = item;
    if (selected_)
        selected_->selected();
}

}  // namespace engine
