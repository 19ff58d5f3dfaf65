/*
 * Lays items out along one axis in an inner node and scrolls by moving that node inside a clipper.
 * Changes to items, spacing or size go through doLayout, which sizes the inner node, places the
 * items and gives motion_ its new bounds. Touches arrive from the list's own handlers or from its
 * items through interceptTouchEvent, and both feed the same hold, follow and let-go steps. motion_
 * owns the scroll offset, and applyMotion copies it to the inner node. Each frame, update settles
 * the layout, steps the motion and then refreshes the scroll bar.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/LayerColor.h"

namespace engine {
namespace {

// A list still moving faster than this when a finger lands is caught, not tapped through.
constexpr float kCatchSpeed = 100.f;
// The scroll bar stays this long after the list comes to rest.
constexpr float kScrollBarLinger = 0.5f;
constexpr Color4B kScrollBarColor{52, 65, 87, 255};

}  // namespace

ListView* ListView::create() {
    return createAutoreleased<ListView>();
}

bool ListView::init() {
    if (!Widget::init())
        return false;
    clipper_ = ClippingRectangleNode::create(Rect(Vec2(), contentSize_));
    // The clipper and the inner node both cascade, so opacity and colour set on the list can pass
    // through them to the items.
    clipper_->setCascadeOpacityEnabled(true);
    clipper_->setCascadeColorEnabled(true);
    addChild(clipper_);
    inner_ = Node::create();
    inner_->setCascadeOpacityEnabled(true);
    inner_->setCascadeColorEnabled(true);
    clipper_->addChild(inner_);
    scrollBar_ = LayerColor::create(kScrollBarColor, 0.f, 0.f);
    scrollBar_->setOpacity(scrollBarOpacity_);
    scrollBar_->setVisible(false);
    // The bar is a child of the list, not of the inner node, so it neither scrolls nor gets
    // clipped; order 1 puts it over the items. It stays empty and hidden until updateScrollBar
    // sizes it.
    addChild(scrollBar_, 1);
    setTouchEnabled(true);
    return true;
}

void ListView::setDirection(Direction direction) {
    if (direction_ == direction)
        return;
    direction_ = direction;
    relayout();
    // Shows the start of the list in the new direction: offset 0 is the left end of a row, while a
    // column shows its top at the lowest offset. This has to follow relayout, which sets the
    // bounds for the new axis.
    motion_.jumpTo(horizontal() ? motion_.getHighest() : motion_.getLowest());
    applyMotion();
}

void ListView::setBounceEnabled(bool enabled) {
    motion_.setBounceEnabled(enabled);
}

void ListView::setClippingEnabled(bool enabled) {
    clipper_->setClippingEnabled(enabled);
}

bool ListView::isClippingEnabled() const {
    return clipper_->isClippingEnabled();
}

void ListView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // The size can be set before init has made the clipper; init then creates it with the current
    // content size.
    if (clipper_)
        clipper_->setClippingRegion(Rect(Vec2(), size));
    relayout();
}

// --- Items --------------------------------------------------------------------------------------------

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, static_cast<int>(items_.size()));
}

void ListView::insertCustomItem(Widget* item, int index) {
    if (!item)
        return;
    if (item->getParent()) {
        log("list view: item already has a parent");
        return;
    }
    // Items the game has detached go first, so that index counts the same items getItems returns.
    dropDetachedItems();
    // With three items, index 9 becomes 3 (append) and index -2 becomes 0 (front).
    const auto position = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(items_.size()));
    items_.insert(items_.begin() + position, RefPtr<Widget>(item));
    inner_->addChild(item);
    relayout();
}

void ListView::removeItem(int index) {
    Widget* item = getItem(index);
    if (!item)
        return;
    // The list's own reference keeps the item alive through this call; dropDetachedItems then
    // finds it without its parent and releases it.
    item->removeFromParent();
    dropDetachedItems();
    relayout();
}

void ListView::removeAllItems() {
    for (const RefPtr<Widget>& item : items_) {
        // An item that has since moved to another parent stays there; the list only gives up its
        // reference.
        if (item->getParent() == inner_)
            item->removeFromParent();
    }
    items_.clear();
    relayout();
}

void ListView::dropDetachedItems() {
    // The game may remove an item from its parent directly: the list lets go of it then.
    std::erase_if(items_, [this](const RefPtr<Widget>& item) { return item->getParent() != inner_; });
}

Widget* ListView::getItem(int index) const {
    // The index counts attached items only, so it can differ from the position in items_ until the
    // detached ones are dropped.
    const std::vector<Widget*> items = getItems();
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    for (const RefPtr<Widget>& item : items_) {
        if (item->getParent() == inner_)
            items.push_back(item.get());
    }
    return items;
}

int ListView::getIndex(const Widget* item) const {
    const std::vector<Widget*> items = getItems();
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// --- Spacing ------------------------------------------------------------------------------------------

void ListView::setItemsMargin(float margin) {
    itemsMargin_ = margin;
    relayout();
}

void ListView::setPadding(float left, float top, float right, float bottom) {
    padding_ = Padding{left, top, right, bottom};
    relayout();
}

void ListView::setLeftPadding(float padding) {
    setPadding(padding, padding_.top, padding_.right, padding_.bottom);
}

void ListView::setTopPadding(float padding) {
    setPadding(padding_.left, padding, padding_.right, padding_.bottom);
}

void ListView::setRightPadding(float padding) {
    setPadding(padding_.left, padding_.top, padding, padding_.bottom);
}

void ListView::setBottomPadding(float padding) {
    setPadding(padding_.left, padding_.top, padding_.right, padding);
}

// --- Layout -------------------------------------------------------------------------------------------

void ListView::setInnerContainerSize(const Size& size) {
    requestedInnerSize_ = size;
    relayout();
}

Size ListView::getInnerContainerSize() {
    doLayout();
    return inner_->getContentSize();
}

float ListView::itemsLength() const {
    const std::vector<Widget*> items = getItems();
    // Three items 100 long with a margin of 10 and paddings of 5 and 5 need 10 + 300 + 2 * 10 =
    // 330. The margin counts between items only, so a single item adds none.
    float length = horizontal() ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    for (const Widget* item : items)
        length += along(item->getBoundingBox().size);
    if (items.size() > 1)
        length += itemsMargin_ * static_cast<float>(items.size() - 1);
    return length;
}

void ListView::relayout() {
    layoutDirty_ = true;
    // Before init there is no inner node to lay out; the dirty flag stays set and the first
    // doLayout picks the change up.
    if (inner_)
        doLayout();
}

void ListView::doLayout() {
    // A smaller count after the drop means the game detached an item directly, which calls for a
    // new layout even though nothing set the dirty flag.
    const std::size_t held = items_.size();
    dropDetachedItems();
    if (!layoutDirty_ && items_.size() == held)
        return;
    layoutDirty_ = false;
    const Size oldInner = inner_->getContentSize();
    Size innerSize(std::max(contentSize_.width, requestedInnerSize_.width),
                   std::max(contentSize_.height, requestedInnerSize_.height));
    if (!items_.empty()) {
        // Along the axis the items replace the requested size: in a list 200 long, items needing
        // 330 give 330 and items needing 120 give 200. The requested length counts only while the
        // list is empty.
        const float length = std::max(along(contentSize_), itemsLength());
        (horizontal() ? innerSize.width : innerSize.height) = length;
    }
    inner_->setContentSize(innerSize);
    placeItems();
    // A vertical list shows its top first: keep the view the same distance from the top.
    const float shift = horizontal() ? 0.f : oldInner.height - innerSize.height;
    // Taken before updateBounds, so the target rests on the offset the old layout had. For a view
    // 100 high at the top of a 300 high column the offset is -200; growing to 400 shifts it by
    // -100 to -300, which is the top again.
    const float target = motion_.getPosition() + shift;
    updateBounds();
    // A jump stops any motion, so it is made only when the height changed; otherwise a coasting
    // list keeps going through a new layout.
    if (shift != 0.f)
        motion_.jumpTo(target);
    applyMotion();
}

void ListView::placeItems() {
    const Size inner = inner_->getContentSize();
    // A column is filled downwards from the top because y grows upwards. With an inner height of
    // 300 and a top padding of 10 the cursor starts at 290, so a 50 high item gets its lower edge
    // at 240 and, with a margin of 5, the next one starts from 235.
    float cursor = horizontal() ? padding_.left : inner.height - padding_.top;
    for (Widget* item : getItems()) {
        const Rect box = item->getBoundingBox();
        Vec2 origin;
        if (horizontal()) {
            const float room = inner.height - padding_.bottom - padding_.top;
            origin = Vec2(cursor, padding_.bottom + (room - box.size.height) / 2);
            cursor += box.size.width + itemsMargin_;
        } else {
            const float room = inner.width - padding_.left - padding_.right;
            origin = Vec2(padding_.left + (room - box.size.width) / 2, cursor - box.size.height);
            cursor -= box.size.height + itemsMargin_;
        }
        // Moves the item by the distance its box is off, so the result doesn't depend on where its
        // anchor point lies.
        item->setPosition(item->getPosition() + (origin - box.origin));
    }
}

void ListView::updateBounds() {
    const Size inner = inner_->getContentSize();
    if (horizontal())
        motion_.setBounds(contentSize_.width - inner.width, 0.f);
    else
        motion_.setBounds(contentSize_.height - inner.height, 0.f);
}

void ListView::applyMotion() {
    const float offset = motion_.getPosition();
    inner_->setPosition(horizontal() ? Vec2(offset, 0.f) : Vec2(0.f, offset));
}

Vec2 ListView::getInnerContainerPosition() {
    doLayout();
    return inner_->getPosition();
}

void ListView::setInnerContainerPosition(const Vec2& position) {
    doLayout();
    motion_.jumpTo(along(position));
    applyMotion();
}

// --- Scrolling ----------------------------------------------------------------------------------------

float ListView::offsetForItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
    doLayout();
    const Widget* item = getItem(index);
    if (!item)
        return motion_.getPosition();
    const Rect box = item->getBoundingBox();
    const Vec2 point(box.origin.x + box.size.width * itemAnchorPoint.x,
                     box.origin.y + box.size.height * itemAnchorPoint.y);
    const Vec2 inView(contentSize_.width * positionRatioInView.x,
                      contentSize_.height * positionRatioInView.y);
    // The offset that puts the item's point on the view's point. In a row 200 wide, the middle of
    // an item at x 300 and 100 wide is 350, and the view's middle is 100, so the offset is -250.
    // The ends are not applied here.
    return along(inView) - along(point);
}

void ListView::scrollToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                            float timeInSec) {
    if (!getItem(index)) {
        log("list view: no item %d to scroll to", index);
        return;
    }
    motion_.scrollTo(offsetForItem(index, positionRatioInView, itemAnchorPoint), timeInSec);
    applyMotion();
}

void ListView::jumpToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
    scrollToItem(index, positionRatioInView, itemAnchorPoint, 0.f);
}

// --- Touch --------------------------------------------------------------------------------------------

bool ListView::touchBegan(Touch* touch) {
    // An item that lets touches through has already handed this one to the list.
    if (touch_.get() == touch)
        return false;
    doLayout();
    if (!Widget::touchBegan(touch))
        return false;
    holdTouch(touch, this);
    return true;
}

void ListView::touchMoved(Touch* touch) {
    Widget::touchMoved(touch);
    followTouch(touch, this);
}

void ListView::touchEnded(Touch* touch) {
    // The list lets go first, so its drag is already over when the base class handles the end.
    letGoTouch(touch);
    Widget::touchEnded(touch);
}

void ListView::touchCancelled(Touch* touch) {
    letGoTouch(touch);
    Widget::touchCancelled(touch);
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::Began:
            holdTouch(touch, sender);
            break;
        case TouchEventType::Moved:
            followTouch(touch, sender);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Cancelled:
            letGoTouch(touch);
            break;
    }
    Widget::interceptTouchEvent(type, sender, touch);
}

void ListView::holdTouch(Touch* touch, Widget* press) {
    // One finger scrolls at a time: a second one is ignored until the first is let go.
    if (touch_ || !isEnabled() || !isTouchEnabled())
        return;
    // The speed is read before grab takes over the motion. At 150 the press is cancelled; at 60
    // the list is still grabbed, but the press goes on and can become a tap.
    const bool caught = motion_.isMoving() && std::abs(motion_.getVelocity()) > kCatchSpeed;
    touch_ = touch;
    dragging_ = false;
    motion_.grab(clock_);
    // A finger that lands on a moving list stops it; it does not tap the item under it.
    if (caught && press != this)
        press->cancelPress();
}

void ListView::followTouch(Touch* touch, Widget* press) {
    if (touch != touch_.get())
        return;
    float delta = along(touch->getDelta());
    if (!dragging_) {
        // The distance counts in both directions, so a move across the axis also ends the press,
        // even if it scrolls the list little or not at all.
        const Vec2 moved = touch->getLocation() - touch->getStartLocation();
        if (moved.length() < kDragThreshold)
            return;
        dragging_ = true;
        if (press != this)
            press->cancelPress();
        // The content follows the finger less the first few points, without a jump.
        delta = along(moved) * (1.f - kDragThreshold / moved.length());
    }
    motion_.dragBy(delta, clock_);
    applyMotion();
}

void ListView::letGoTouch(Touch* touch) {
    if (touch != touch_.get())
        return;
    // Clearing touch_ lets the next finger take hold, and release gives the motion the time of
    // letting go on the same clock that grab and dragBy used.
    touch_.reset();
    dragging_ = false;
    motion_.release(clock_);
}

// --- Frame --------------------------------------------------------------------------------------------

void ListView::onEnter() {
    Widget::onEnter();
    // Removal with clean-up drops every schedule: the list needs its clock again when it comes back.
    scheduleUpdate();
}

void ListView::update(float dt) {
    clock_ += dt;
    // The layout is settled before the step, so the motion runs against current bounds.
    doLayout();
    if (motion_.isMoving()) {
        motion_.step(dt);
        applyMotion();
    }
    updateScrollBar(dt);
}

void ListView::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Catches changes made after this frame's update, so the items are drawn in their new places.
    doLayout();
    Widget::visit(renderer, parentTransform);
}

// --- Scroll bar ---------------------------------------------------------------------------------------

void ListView::setScrollBarOpacity(uint8_t opacity) {
    scrollBarOpacity_ = opacity;
    scrollBar_->setOpacity(opacity);
}

void ListView::setScrollBarColor(const Color3B& color) {
    scrollBar_->setColor(color);
}

void ListView::updateScrollBar(float dt) {
    const float view = along(contentSize_);
    const float inner = along(inner_->getContentSize());
    // A finger that merely rests on the list keeps the bar up too; the countdown begins once the
    // finger is gone and the motion has ended.
    scrollBarShownFor_ =
        (isScrolling() || touch_) ? kScrollBarLinger : std::max(0.f, scrollBarShownFor_ - dt);
    // Content that fits the view needs no bar. Requiring inner to exceed a positive view also
    // keeps the division by inner below from meeting zero.
    const bool shown =
        scrollBarEnabled_ && scrollBarOpacity_ > 0 && scrollBarShownFor_ > 0.f && inner > view && view > 0.f;
    scrollBar_->setVisible(shown);
    if (!shown)
        return;
    const float range = motion_.getHighest() - motion_.getLowest();
    // 0 at the start of the list (its left end, or its top), 1 at the end.
    const float travelled = horizontal() ? motion_.getHighest() - motion_.getPosition()
                                         : motion_.getPosition() - motion_.getLowest();
    // While the content is pulled past an end the fraction stays at 0 or 1, so the bar stops at
    // the end of its track.
    const float fraction = range > 0.f ? std::clamp(travelled / range, 0.f, 1.f) : 0.f;
    const float track = std::max(0.f, view - 2 * along(scrollBarCorner_));
    // A view of 200 over 800 with a corner of 20 has a track of 160 and a bar of 160 * 200 / 800 =
    // 40; halfway along, it starts at 20 + 0.5 * 120 = 80. Long content can't shrink the bar below
    // twice its width, unless the track itself is shorter.
    const float length = std::min(track, std::max(track * view / inner, 2 * scrollBarWidth_));
    const float start = along(scrollBarCorner_) + fraction * (track - length);
    if (horizontal()) {
        scrollBar_->setContentSize(Size(length, scrollBarWidth_));
        scrollBar_->setPosition(start, scrollBarCorner_.y);
    } else {
        scrollBar_->setContentSize(Size(scrollBarWidth_, length));
        // The start is measured from the top, so it is turned into a lower edge: in a list 200
        // high, start 80 and length 40 give y 80.
        scrollBar_->setPosition(contentSize_.width - scrollBarCorner_.x - scrollBarWidth_,
                                contentSize_.height - start - length);
    }
}

}  // namespace engine
