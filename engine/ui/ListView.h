#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/ScrollMotion.h"
#include "engine/ui/Widget.h"

namespace engine {

class ClippingRectangleNode;
class LayerColor;

// A strip of items in a row (horizontal) or a column (vertical, first item at the top) that scrolls
// like a phone's lists: it follows a dragging finger, coasts on after a flick and, with bounce on, gives
// way past either end and springs back. A finger that comes down on an item and lifts without moving
// is that item's tap; once it has moved kDragThreshold points it drags the list (the content follows it
// less those first points) and the item hears Cancelled. A finger landing on a list that still moves
// fast only stops it. With touch off or disabled the list does not scroll; its items still hear taps.
//
// The items live in an inner container, clipped to the list's own rectangle (its content size). Along
// the scroll axis the inner container is as long as the items need (at least the list itself); across
// it the items are centred between the paddings. The list's own children are the clipper and the
// scroll bar: reach the items through getItems.
class ListView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };

    // The finger must move this far (design units) before a press turns into a drag.
    static constexpr float kDragThreshold = 12.f;

    [[nodiscard]] static ListView* create();
    bool init() override;

    void setDirection(Direction direction);
    [[nodiscard]] Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled);
    [[nodiscard]] bool isBounceEnabled() const { return motion_.isBounceEnabled(); }
    // On by default: items outside the list's rectangle are neither drawn nor touched.
    void setClippingEnabled(bool enabled);
    [[nodiscard]] bool isClippingEnabled() const;
    // The size of the visible strip; the items are laid out again.
    void setContentSize(const Size& size) override;

    // --- Items --------------------------------------------------------------------------------------
    // Appends `item` (null is ignored); the list keeps it in its inner container.
    void pushBackCustomItem(Widget* item);
    // Inserts `item` before position `index` (appends when index is past the end).
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeAllItems();
    // The item at `index`, or null.
    [[nodiscard]] Widget* getItem(int index) const;
    [[nodiscard]] std::vector<Widget*> getItems() const;
    // The position of `item`, or -1.
    [[nodiscard]] int getIndex(const Widget* item) const;

    // --- Spacing ------------------------------------------------------------------------------------
    // The gap between neighbouring items.
    void setItemsMargin(float margin);
    [[nodiscard]] float getItemsMargin() const { return itemsMargin_; }
    // Room kept free inside the inner container's edges: before the first item and after the last along
    // the axis; across it the items are centred in what the two other paddings leave.
    void setPadding(float left, float top, float right, float bottom);
    void setLeftPadding(float padding);
    void setTopPadding(float padding);
    void setRightPadding(float padding);
    void setBottomPadding(float padding);
    [[nodiscard]] float getLeftPadding() const { return padding_.left; }
    [[nodiscard]] float getTopPadding() const { return padding_.top; }
    [[nodiscard]] float getRightPadding() const { return padding_.right; }
    [[nodiscard]] float getBottomPadding() const { return padding_.bottom; }

    // --- Inner container ----------------------------------------------------------------------------
    // The size asked for; never smaller than the list, and along the axis the items' length wins.
    void setInnerContainerSize(const Size& size);
    [[nodiscard]] Size getInnerContainerSize();
    [[nodiscard]] Node* getInnerContainer() const { return inner_; }
    // The inner container's lower-left corner in the list's space: (0, 0) shows the left end of a
    // horizontal list; a vertical list shows its top at (0, height − inner height).
    [[nodiscard]] Vec2 getInnerContainerPosition();
    // Moves the content there at once (kept inside the ends), stopping any motion.
    void setInnerContainerPosition(const Vec2& position);

    // --- Scrolling ----------------------------------------------------------------------------------
    // Glides so that the point `itemAnchorPoint` of item `index` (0..1 of its box) comes to
    // `positionRatioInView` of the list (0..1 of its size), as far as the ends allow, in `timeInSec`.
    void scrollToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                      float timeInSec);
    // The same at once.
    void jumpToItem(int index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    // Whether the content moves on its own (coasting, springing back or gliding) or a finger drags it.
    [[nodiscard]] bool isScrolling() const { return motion_.isMoving() || dragging_; }

    // --- Scroll bar ---------------------------------------------------------------------------------
    // A thin bar along the far edge that shows where the view is while the list moves. On by default.
    void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
    [[nodiscard]] bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setScrollBarOpacity(uint8_t opacity);
    [[nodiscard]] uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }
    void setScrollBarColor(const Color3B& color);
    void setScrollBarWidth(float width) { scrollBarWidth_ = width; }
    // The bar's distance from the list's corner: x from the left (y from the bottom) edge for a horizontal
    // list's bar along the bottom, x from the right edge for a vertical list's bar.
    void setScrollBarPositionFromCorner(const Vec2& offset) { scrollBarCorner_ = offset; }
    [[nodiscard]] const Vec2& getScrollBarPositionFromCorner() const { return scrollBarCorner_; }

    // The list lays its items out again whenever they or its spacing change. After changing an item's
    // size, requestDoLayout has it done before the next frame is drawn; doLayout does it now.
    void doLayout();
    void requestDoLayout() { layoutDirty_ = true; }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    ListView() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    struct Padding {
        float left = 0.f;
        float top = 0.f;
        float right = 0.f;
        float bottom = 0.f;
    };

    [[nodiscard]] bool horizontal() const { return direction_ == Direction::Horizontal; }
    // Along the scroll axis: a vector's component and a size's length.
    [[nodiscard]] float along(const Vec2& v) const { return horizontal() ? v.x : v.y; }
    [[nodiscard]] float along(const Size& s) const { return horizontal() ? s.width : s.height; }
    [[nodiscard]] float itemsLength() const;
    void relayout();
    void placeItems();
    void updateBounds();
    void applyMotion();
    [[nodiscard]] float offsetForItem(int index, const Vec2& positionRatioInView,
                                      const Vec2& itemAnchorPoint);
    void dropDetachedItems();

    // The finger that scrolls the list, from whichever widget heard it first.
    void holdTouch(Touch* touch, Widget* press);
    void followTouch(Touch* touch, Widget* press);
    void letGoTouch(Touch* touch);
    void updateScrollBar(float dt);

    Direction direction_ = Direction::Horizontal;
    ClippingRectangleNode* clipper_ = nullptr;
    Node* inner_ = nullptr;
    LayerColor* scrollBar_ = nullptr;
    std::vector<RefPtr<Widget>> items_;
    float itemsMargin_ = 0.f;
    Padding padding_;
    Size requestedInnerSize_;
    bool layoutDirty_ = true;

    ScrollMotion motion_;
    float clock_ = 0.f;
    RefPtr<Touch> touch_;
    bool dragging_ = false;

    bool scrollBarEnabled_ = true;
    uint8_t scrollBarOpacity_ = 100;
    float scrollBarWidth_ = 4.f;
    Vec2 scrollBarCorner_{20.f, 20.f};
    float scrollBarShownFor_ = 0.f;
};

}  // namespace engine
