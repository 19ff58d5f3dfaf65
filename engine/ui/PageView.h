#pragma once

#include <functional>

#include "engine/base/Types.h"
#include "engine/ui/ListView.h"

namespace engine {

class Node;

// A horizontal row of pages, one shown at a time, built on the list view. Code turns it with
// scrollToPage (a smooth glide); with touch on, a finger drags the pages and, on release, the view
// settles on the page it was dragged towards (past kTurnFraction of a page it turns to the neighbour).
// Every turn, by code or by finger, ends in one turning event once the page rests, with
// getCurrentPageIndex the page turned to. An index outside the pages turns nothing and sends nothing.
// With touch off the pages do not move under a finger, but what they hold still hears taps.
class PageView : public ListView {
public:
    enum class EventType { TURNING };
    using PageViewCallback = std::function<void(Ref* sender, EventType type)>;

    // How long a turn by code glides.
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kTurnFraction = 0.15f;

    [[nodiscard]] static PageView* create();
    bool init() override;

    // Appends `page` (usually a Layout of the view's size).
    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePageAtIndex(int index);
    void removeAllPages();
    [[nodiscard]] int getPageCount() const { return static_cast<int>(getItems().size()); }

    // Glides to page `index` in kTurnSeconds (or `seconds`); it becomes the current page at once.
    void scrollToPage(int index);
    void scrollToPage(int index, float seconds);
    // Shows page `index` at once, without a turning event.
    void setCurrentPageIndex(int index);
    [[nodiscard]] int getCurrentPageIndex() const { return currentPage_; }

    void addEventListener(PageViewCallback callback) { callback_ = std::move(callback); }

    // A row of dots along the bottom edge, the current page's highlighted. Off by default.
    void setIndicatorEnabled(bool enabled);
    [[nodiscard]] bool isIndicatorEnabled() const { return indicatorEnabled_; }
    void setIndicatorSelectedIndexColor(const Color3B& color);
    void setIndicatorIndexNodesColor(const Color3B& color);
    // The indicator's dots, left to right (null while it is off).
    [[nodiscard]] Node* getIndicator() const { return indicator_; }

    void setContentSize(const Size& size) override;
    void update(float dt) override;

protected:
    PageView() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

    bool touchBegan(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    [[nodiscard]] bool isPage(int index) const { return index >= 0 && index < getPageCount(); }
    // How far page `index`'s centre lies right of the view's centre.
    [[nodiscard]] float pageShift(int index);
    void fingerDown();
    void fingerUp();
    void refreshIndicator();

    int currentPage_ = 0;
    bool fingerHolds_ = false;
    bool turnPending_ = false;
    PageViewCallback callback_;
    bool indicatorEnabled_ = false;
    Node* indicator_ = nullptr;
    Color3B indicatorSelected_{Color3B::WHITE};
    Color3B indicatorOthers_{Color3B::GRAY};
};

}  // namespace engine
