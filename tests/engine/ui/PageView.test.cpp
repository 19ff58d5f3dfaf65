/*
 * Checks turning pages by code and by finger, the turning events and the indicator dots. Pages lie
 * side by side, so page i's middle starts at x 100 + 100 * i and reaches 100 when that page is
 * shown. Tests start a turn, let time pass with step(), then compare the page's place on screen
 * with the current index and the indices gathered in turnedTo_.
 */
#include "engine/ui/PageView.h"

#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFixture.h"

using engine::Button;
using engine::Layout;
using engine::PageView;
using engine::Size;
using engine::Vec2;
using engine::Widget;

// A 100 × 50 view with its lower-left corner at (50, 25) (it shows x 50..150), three pages of its size,
// each holding a 40 × 20 button in its middle, tagged with the page's number.
class PageViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view_ = PageView::create();
        view_->setAnchorPoint(Vec2());
        view_->setPosition(50, 25);
        view_->setContentSize(Size(100, 50));
        const std::string picture = solidPicture("tile.png", 40, 20, kRed);
        for (int i = 0; i < 3; ++i) {
            Layout* page = Layout::create();
            page->setContentSize(Size(100, 50));
            Button* button = Button::create(picture);
            button->setTag(i);
            button->setPosition(50, 25);
            button->addClickEventListener([this](Widget* sender) { tapped_.push_back(sender->getTag()); });
            page->addChild(button);
            view_->addPage(page);
        }
        // Stores the page that is current when the event arrives, so turnedTo_ tells both how many
        // events came and for which page.
        view_->addEventListener(
            [this](engine::Ref*, PageView::EventType) { turnedTo_.push_back(view_->getCurrentPageIndex()); });
        scene_->addChild(view_);
    }

    // Where page `i`'s middle is on screen now.
    [[nodiscard]] Vec2 middleOf(int i) const { return view_->getItem(i)->convertToWorldSpace(Vec2(50, 25)); }

    PageView* view_ = nullptr;
    std::vector<int> turnedTo_;
    std::vector<int> tapped_;
};

TEST_F(PageViewTest, TurnsByCodeWithAGlideAndOneTurningEventOnceThePageRests) {
    EXPECT_EQ(middleOf(0), Vec2(100, 50));
    view_->scrollToPage(2);
    // The index changes as the turn starts, while the view still has to glide there; the event
    // waits until the glide is over.
    EXPECT_EQ(view_->getCurrentPageIndex(), 2) << "the page turned to is current at once";
    step(PageView::kTurnSeconds / 2);
    // Page 2's middle travels from x 300 to 100, so halfway through the time it must lie strictly
    // between them.
    EXPECT_GT(middleOf(2).x, 100.f) << "still on its way";
    EXPECT_LT(middleOf(2).x, 300.f);
    EXPECT_TRUE(turnedTo_.empty());
    // With the half already passed this makes one and a half times kTurnSeconds, enough for the
    // glide to end.
    step(PageView::kTurnSeconds);
    EXPECT_EQ(middleOf(2), Vec2(100, 50));
    EXPECT_EQ(turnedTo_, std::vector<int>{2});

    view_->scrollToPage(2);
    step(1);
    EXPECT_EQ(turnedTo_, (std::vector<int>{2, 2})) << "a turn to the shown page still reports it";

    // Pages run 0..2, so these are the nearest indices outside on either side.
    for (int outside : {-1, 3}) {
        SCOPED_TRACE(outside);
        view_->scrollToPage(outside);
        step(1);
        EXPECT_EQ(view_->getCurrentPageIndex(), 2);
        EXPECT_EQ(turnedTo_.size(), 2u) << "no page, no turn, no event";
    }

    // Moves to the page without a turning event, which lets the tests below use it to return to
    // page 0 quietly.
    view_->setCurrentPageIndex(0);
    step(1);
    EXPECT_EQ(middleOf(0), Vec2(100, 50));
    EXPECT_EQ(turnedTo_.size(), 2u) << "a jump is not a turn";
}

TEST_F(PageViewTest, AFingerTurnsThePagesOnlyWithTouchOn) {
    struct Case {
        const char* name;
        bool touch;
        float dragTo;  // from x 130, slowly, on page 0
        int page;      // where the view rests
        std::vector<int> events;
    };
    // The first drag covers 60 of the page's 100 points and turns it; the second covers 15 and
    // does not, yet springing back still reports page 0. With touch off even 70 points move
    // nothing and report nothing.
    const Case cases[] = {
        {"a long drag left turns to the next page", true, 70, 1, {1}},
        {"a short drag springs back to the same page", true, 115, 0, {0}},
        {"with touch off the pages stay", false, 60, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view_->setCurrentPageIndex(0);
        view_->setTouchEnabled(c.touch);
        turnedTo_.clear();
        // Starts at x 130, right of the button at 80..120, so the finger goes down on the page
        // itself.
        drag({130, 60}, {c.dragTo, 60}, 1.f);
        step(1);
        EXPECT_EQ(view_->getCurrentPageIndex(), c.page);
        EXPECT_EQ(middleOf(c.page), Vec2(100, 50));
        EXPECT_EQ(turnedTo_, c.events);
    }
}

TEST_F(PageViewTest, WhatThePagesHoldHearsTapsWithTouchOff) {
    // Touch off stops the view from turning, but the button on page 0 still gets its click.
    view_->setTouchEnabled(false);
    tap({100, 50});
    EXPECT_EQ(tapped_, std::vector<int>{0});
    EXPECT_TRUE(turnedTo_.empty());
}

TEST_F(PageViewTest, TheIndicatorShowsADotPerPageWithTheCurrentOneHighlighted) {
    EXPECT_EQ(view_->getIndicator(), nullptr) << "off by default";
    view_->setIndicatorEnabled(true);
    view_->setIndicatorSelectedIndexColor(engine::Color3B::RED);
    // Fetches the indicator anew on each call and lists its dots in page order; valid only while
    // the indicator is on.
    const auto colours = [this] {
        std::vector<engine::Color3B> seen;
        for (engine::Node* dot : view_->getIndicator()->getChildren())
            seen.push_back(dot->getColor());
        return seen;
    };
    const engine::Color3B grey = engine::Color3B::GRAY;
    EXPECT_EQ(colours(), (std::vector<engine::Color3B>{engine::Color3B::RED, grey, grey}));
    view_->scrollToPage(2);
    // No step() comes before this check: the highlight follows the current index, which changes at
    // once, and not the glide.
    EXPECT_EQ(colours(), (std::vector<engine::Color3B>{grey, grey, engine::Color3B::RED}));
    view_->setIndicatorEnabled(false);
    // Switching the indicator off makes the getter give null again, as it did before it was first
    // enabled.
    EXPECT_EQ(view_->getIndicator(), nullptr);
}
