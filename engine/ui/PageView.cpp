/*
 * Adds page turning to the list view's scrolling. A turn by code or by a released finger goes
 * through scrollToPage, which sets currentPage_ at once and marks a turn as pending; update sends
 * the event when the scrolling has stopped. Touches arrive either directly or through
 * interceptTouchEvent, and both paths meet in fingerDown and fingerUp. The indicator is rebuilt
 * whenever the pages, the current page, the size or the colours change.
 */
#include "engine/ui/PageView.h"

#include <cmath>
#include <limits>

#include "engine/scene/LayerColor.h"

namespace engine {
namespace {

constexpr float kDotSize = 10.f;
constexpr float kDotSpacing = 22.f;
constexpr float kIndicatorHeight = 14.f;
// The view shows the page centred on it; a resting page is never further off than this.
constexpr float kRestTolerance = 0.5f;
const Vec2 kCentre(0.5f, 0.5f);

}  // namespace

PageView* PageView::create() {
    return createAutoreleased<PageView>();
}

bool PageView::init() {
    if (!ListView::init())
        return false;
    setDirection(Direction::Horizontal);
    setScrollBarEnabled(false);
    return true;
}

// --- Pages --------------------------------------------------------------------------------------------

void PageView::addPage(Widget* page) {
    insertPage(page, getPageCount());
}

void PageView::insertPage(Widget* page, int index) {
    insertCustomItem(page, index);
    refreshIndicator();
}

void PageView::removePageAtIndex(int index) {
    removeItem(index);
    // Keeps the index in range: with three pages and current page 2, a removal leaves two pages
    // and the index becomes 1. An emptied view goes back to 0.
    if (currentPage_ >= getPageCount())
        currentPage_ = std::max(0, getPageCount() - 1);
    refreshIndicator();
}

void PageView::removeAllPages() {
    removeAllItems();
    currentPage_ = 0;
    refreshIndicator();
}

// --- Turning ------------------------------------------------------------------------------------------

void PageView::scrollToPage(int index) {
    scrollToPage(index, kTurnSeconds);
}

void PageView::scrollToPage(int index, float seconds) {
    if (!isPage(index))
        return;
    currentPage_ = index;
    scrollToItem(index, kCentre, kCentre, seconds);
    turnPending_ = true;
    refreshIndicator();
}

void PageView::setCurrentPageIndex(int index) {
    if (!isPage(index))
        return;
    currentPage_ = index;
    jumpToItem(index, kCentre, kCentre);
    // Also drops the event of a glide that this jump cuts short.
    turnPending_ = false;
    refreshIndicator();
}

float PageView::pageShift(int index) {
    const Widget* page = getItem(index);
    const Rect box = page->getBoundingBox();
    // Page boxes are relative to the inner container, so its position is added. In a view 400
    // wide, a page 400 wide at x = 400 with the container at -460 has its centre at 140, a shift
    // of -60.
    const float centre = getInnerContainerPosition().x + box.origin.x + box.size.width / 2;
    return centre - contentSize_.width / 2;
}

void PageView::setContentSize(const Size& size) {
    ListView::setContentSize(size);
    refreshIndicator();
}

void PageView::update(float dt) {
    ListView::update(dt);
    // A finger that catches the view in mid-glide holds the event back until it lifts and the view
    // rests.
    if (!turnPending_ || fingerHolds_ || isScrolling())
        return;
    // Cleared before the callback, so a turn started inside it stays pending and gets its own
    // event.
    turnPending_ = false;
    if (callback_) {
        RefPtr<PageView> keepAlive(this);
        const PageViewCallback callback = callback_;
        callback(this, EventType::TURNING);
    }
}

// --- Touch --------------------------------------------------------------------------------------------

bool PageView::touchBegan(Touch* touch) {
    if (!ListView::touchBegan(touch))
        return false;
    fingerDown();
    return true;
}

void PageView::touchEnded(Touch* touch) {
    // The list view handles the release first; the glide that fingerUp may start then has the last
    // word.
    ListView::touchEnded(touch);
    fingerUp();
}

void PageView::touchCancelled(Touch* touch) {
    ListView::touchCancelled(touch);
    fingerUp();
}

void PageView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    ListView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::Began)
        fingerDown();
    else if (type == TouchEventType::Ended || type == TouchEventType::Cancelled)
        fingerUp();
}

void PageView::fingerDown() {
    if (!isEnabled() || !isTouchEnabled())
        return;
    fingerHolds_ = true;
}

void PageView::fingerUp() {
    // Only the first release after a press settles the view, and one whose press was not accepted
    // does nothing.
    if (!fingerHolds_)
        return;
    fingerHolds_ = false;
    if (!isPage(currentPage_))
        return;
    const float shift = pageShift(currentPage_);
    // A plain tap leaves the page in place, so it starts no turn and causes no event.
    if (std::abs(shift) <= kRestTolerance)
        return;
    // The page nearest the centre, or, when the finger left the current one there, its neighbour in the
    // direction it was pushed once it moved far enough.
    int nearest = currentPage_;
    float nearestShift = std::numeric_limits<float>::max();
    for (int i = 0; i < getPageCount(); ++i) {
        // The strict comparison gives a tie to the lower index.
        if (std::abs(pageShift(i)) < nearestShift) {
            nearestShift = std::abs(pageShift(i));
            nearest = i;
        }
    }
    int target = nearest;
    // At a width of 400 this is 60. A shift of -70 means the page was pushed left, so the next
    // page is the target even though the current one is still nearest.
    const float turnDistance = kTurnFraction * contentSize_.width;
    if (nearest == currentPage_ && shift < -turnDistance)
        target = currentPage_ + 1;
    else if (nearest == currentPage_ && shift > turnDistance)
        target = currentPage_ - 1;
    // Past the first or last page there is no neighbour, so the view glides back to the current
    // page. That also counts as a turn and ends in an event.
    scrollToPage(isPage(target) ? target : currentPage_);
}

// --- Indicator ----------------------------------------------------------------------------------------

void PageView::setIndicatorEnabled(bool enabled) {
    indicatorEnabled_ = enabled;
    refreshIndicator();
}

void PageView::setIndicatorSelectedIndexColor(const Color3B& color) {
    indicatorSelected_ = color;
    refreshIndicator();
}

void PageView::setIndicatorIndexNodesColor(const Color3B& color) {
    indicatorOthers_ = color;
    refreshIndicator();
}

void PageView::refreshIndicator() {
    if (indicator_) {
        indicator_->removeFromParent();
        indicator_ = nullptr;
    }
    if (!indicatorEnabled_)
        return;
    indicator_ = Node::create();
    indicator_->setCascadeOpacityEnabled(true);
    addChild(indicator_, 2);
    const int count = getPageCount();
    // Centre of the first dot, chosen so that the row is centred: at a width of 400, three dots
    // have their centres at 178, 200 and 222.
    const float first = contentSize_.width / 2 - kDotSpacing * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        const Color3B& colour = i == currentPage_ ? indicatorSelected_ : indicatorOthers_;
        LayerColor* dot = LayerColor::create(Color4B{colour.r, colour.g, colour.b, 255}, kDotSize, kDotSize);
        // The position is the dot's lower left corner, hence half a dot is taken off each centre.
        dot->setPosition(first + kDotSpacing * static_cast<float>(i) - kDotSize / 2,
                         kIndicatorHeight - kDotSize / 2);
        indicator_->addChild(dot);
    }
}

}  // namespace engine
