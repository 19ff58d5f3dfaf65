/*
 * Checks a scrolling list by what it shows and hears. Tests feed in taps, drags and flicks at
 * screen points and let time pass with step(), then read the inner container's offset, the items'
 * centres, the drawn pixels or the phases in heard_. A ten-item row is built before each test, and
 * build() swaps in a fresh list when a test needs a column or several cases in turn. The expected
 * numbers follow from the item size, the margin and the list's size, so a change to one of these
 * shifts many of them.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/automation/SceneDumper.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

using engine::Button;
using engine::ListView;
using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::Widget;
using Phase = engine::Widget::TouchEventType;

// A 100 × 40 list with its lower-left corner at (20, 30), so it shows x 20..120, y 30..70. Ten 30 × 20
// buttons 10 apart make a row 390 long: the content rests between offsets -290 (the right end) and 0.
class ListViewTest : public UiFixture {
protected:
    // The view's 100 less the row's 390 (ten items of 30, nine gaps of 10): here item 9's right
    // edge meets the strip's right edge.
    static constexpr float kLowest = -290.f;

    void SetUp() override {
        UiFixture::SetUp();
        build(ListView::Direction::Horizontal);
    }

    // May be called again within a test: the old list leaves the scene and both vectors start
    // afresh, so items_[i] is the item tagged i in the list now shown.
    void build(ListView::Direction direction) {
        if (list_)
            list_->removeFromParent();
        list_ = ListView::create();
        list_->setDirection(direction);
        // With the anchor in the lower-left corner the position is that corner, so item i of the
        // row is centred at x 20 + 15 + 40 * i.
        list_->setAnchorPoint(Vec2());
        list_->setPosition(20, 30);
        list_->setContentSize(direction == ListView::Direction::Horizontal ? Size(100, 40) : Size(40, 100));
        list_->setItemsMargin(10);
        // At opacity 0 the bar stays hidden, so pixel checks see only the items.
        list_->setScrollBarOpacity(0);
        const std::string picture = solidPicture("item.png", 30, 20, kRed);
        items_.clear();
        for (int i = 0; i < 10; ++i) {
            Button* item = Button::create(picture);
            item->setTag(i);
            // Notes each phase under the item's tag, so tests can compare both the order and the
            // number of phases heard.
            item->addTouchEventListener([this](Widget* sender, Phase phase) {
                heard_.push_back({sender->getTag(), phase});
            });
            list_->pushBackCustomItem(item);
            items_.push_back(item);
        }
        scene_->addChild(list_);
        heard_.clear();
    }

    // Reads x only, so it tells the scroll of a row; a column scrolls in y.
    [[nodiscard]] float offset() const { return list_->getInnerContainerPosition().x; }
    // Where item `i`'s centre is on screen now.
    [[nodiscard]] Vec2 centreOf(int i) const { return items_[i]->convertToWorldSpaceAR(Vec2()); }

    // Lets the list move until it rests (at most `seconds`), noting how far left it ever went.
    float settle(float seconds = 4.f) {
        // Scrolling towards the end makes the offset more negative, so the furthest point is the
        // minimum, the starting offset included.
        float furthest = offset();
        // The time limit ends the loop even if the list never rests, so a caller that needs it at
        // rest has to check that itself.
        for (float t = 0; t < seconds && list_->isScrolling(); t += kStep) {
            step(kStep);
            furthest = std::min(furthest, offset());
        }
        return furthest;
    }

    struct Heard {
        int tag;
        Phase phase;
        bool operator==(const Heard&) const = default;
    };

    ListView* list_ = nullptr;
    std::vector<Button*> items_;
    std::vector<Heard> heard_;
};

TEST_F(ListViewTest, LaysTheItemsOutInARowOrAColumnFromTheTop) {
    EXPECT_EQ(list_->getInnerContainerSize(), Size(390, 40));
    EXPECT_EQ(centreOf(0), Vec2(35, 50)) << "centred across the strip";
    EXPECT_EQ(centreOf(1), Vec2(75, 50));

    list_->setPadding(5, 0, 5, 10);  // the room across shrinks from below: centred 5 higher
    // Left and right padding add 5 each to the 390 and shift item 0 from x 35 to 40. Across, the
    // lowest 10 of the 40 are lost, so the middle is 30 + 10 + 15 = 55.
    EXPECT_EQ(list_->getInnerContainerSize(), Size(400, 40));
    EXPECT_EQ(centreOf(0), Vec2(40, 55));

    build(ListView::Direction::Vertical);
    list_->setInnerContainerSize(Size(40, 150));  // the items' length wins along the axis
    // Ten heights of 20 and nine margins make 290, which beats the 150 asked for. The top shows at
    // offset 100 - 290 = -190, with item 0 centred 10 below the list's top edge at 130.
    EXPECT_EQ(list_->getInnerContainerSize(), Size(40, 290));
    EXPECT_EQ(list_->getInnerContainerPosition(), Vec2(0, -190)) << "the top shows first";
    EXPECT_EQ(centreOf(0), Vec2(40, 120));
    EXPECT_EQ(centreOf(1), Vec2(40, 90));
}

TEST_F(ListViewTest, ADragMovesTheContentWithTheFingerLessTheFirstPoints) {
    drag({100, 50}, {40, 50}, 1.2f);  // slowly: no flick
    // The finger goes 60 left at 50 points a second. The first kDragThreshold points are not made
    // up later, so the content stays that far behind.
    EXPECT_FLOAT_EQ(offset(), -(60 - ListView::kDragThreshold));
    step(1);
    EXPECT_FLOAT_EQ(offset(), -(60 - ListView::kDragThreshold)) << "a slow drag does not coast";
    EXPECT_FALSE(list_->isScrolling());
}

TEST_F(ListViewTest, AFlickCoastsOnAndStopsAtTheEndsWithOrWithoutBounce) {
    struct Case {
        const char* name;
        bool bounce;
        float seconds;  // of a 60-point flick to the left
        bool reachesTheEnd;
    };
    // 60 points in 0.2 s are 300 points a second, in 0.04 s 1500; only the faster flick carries
    // the content to the end.
    const Case cases[] = {
        {"gentle flick: coasts and stops inside", true, 0.2f, false},
        {"strong flick with bounce: passes the end and springs back", true, 0.04f, true},
        {"strong flick without bounce: stops dead at the end", false, 0.04f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(ListView::Direction::Horizontal);
        list_->setBounceEnabled(c.bounce);
        drag({110, 50}, {50, 50}, c.seconds);
        const float released = offset();
        const float furthest = settle();
        EXPECT_FALSE(list_->isScrolling());
        EXPECT_LT(offset(), released - 60) << "coasted well past where the finger let go";
        // Both strong flicks must rest exactly at -290, but only the bouncing list may pass it on
        // the way, here by more than 2 points.
        if (c.reachesTheEnd) {
            EXPECT_FLOAT_EQ(offset(), kLowest);
            if (c.bounce)
                EXPECT_LT(furthest, kLowest - 2);
            else
                EXPECT_FLOAT_EQ(furthest, kLowest);
        } else {
            EXPECT_GT(offset(), kLowest);
        }
    }
}

TEST_F(ListViewTest, PulledPastAnEndTheContentGivesWayAndSpringsBack) {
    struct Case {
        const char* name;
        bool bounce;
        float heldAt;
    };
    const Case cases[] = {
        {"with bounce: half the pull", true, (60 - ListView::kDragThreshold) / 2},
        {"without bounce: not at all", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(ListView::Direction::Horizontal);
        list_->setBounceEnabled(c.bounce);
        touchBegan({40, 50});
        // Pulls right, one point a step, from offset 0, where no content is left to bring in. With
        // bounce the offset turns positive by half of what exceeds the threshold.
        for (int i = 1; i <= 60; ++i) {
            step(kStep);
            touchMoved({40.f + static_cast<float>(i), 50});
        }
        EXPECT_FLOAT_EQ(offset(), c.heldAt);
        step(0.5f);  // held still: it stays
        touchEnded({100, 50});
        settle();
        EXPECT_FLOAT_EQ(offset(), 0);
    }
}

TEST_F(ListViewTest, ATapReachesTheItemADragOnlyCancelsIt) {
    tap(centreOf(1));
    EXPECT_EQ(heard_, (std::vector<Heard>{{1, Phase::Began}, {1, Phase::Ended}}));

    heard_.clear();
    touchBegan(centreOf(1));
    // The wobble is 5 points long (4 across, 3 up) and stays below the threshold, so the item
    // keeps the touch and the list does not move.
    touchMoved(centreOf(1) + Vec2(4, 3));  // a child's finger wobbles: still a tap
    touchEnded(centreOf(1) + Vec2(4, 3));
    EXPECT_EQ(heard_.back(), (Heard{1, Phase::Ended}));
    EXPECT_FLOAT_EQ(offset(), 0);

    heard_.clear();
    drag(centreOf(1), centreOf(1) - Vec2(40, 0), 0.8f);
    ASSERT_FALSE(heard_.empty());
    // The item hears the press before the touch has become a drag. Once the list takes over, it
    // hears Cancelled once and no Ended, so scrolling cannot pick an item.
    EXPECT_EQ(heard_.front(), (Heard{1, Phase::Began}));
    EXPECT_EQ(std::count(heard_.begin(), heard_.end(), Heard{1, Phase::Cancelled}), 1);
    EXPECT_EQ(std::count(heard_.begin(), heard_.end(), Heard{1, Phase::Ended}), 0);
    EXPECT_LT(offset(), -20) << "the drag scrolled the list";
}

TEST_F(ListViewTest, AListWithTouchOffStaysPutButItsItemsStillHearTaps) {
    // This switches off the list's own scrolling only; the same drag moves a list with touch on by
    // more than 20.
    list_->setTouchEnabled(false);
    drag(centreOf(1), centreOf(1) - Vec2(40, 0), 0.8f);
    EXPECT_FLOAT_EQ(offset(), 0);
    tap(centreOf(1));
    EXPECT_EQ(heard_.back(), (Heard{1, Phase::Ended}));
}

TEST_F(ListViewTest, ATapOnAMovingListStopsItWithoutPicking) {
    drag({110, 50}, {50, 50}, 0.04f);
    // The list must still be coasting here, or the touch below would be a plain tap on a resting
    // list.
    ASSERT_TRUE(list_->isScrolling());
    // Drops what the items heard during the flick, so the last check covers the stopping tap
    // alone.
    heard_.clear();
    touchBegan({70, 50});
    touchEnded({70, 50});
    const float caughtAt = offset();
    step(0.5f);
    EXPECT_FLOAT_EQ(offset(), caughtAt);
    EXPECT_TRUE(
        std::none_of(heard_.begin(), heard_.end(), [](const Heard& h) { return h.phase == Phase::Ended; }));
}

TEST_F(ListViewTest, ItemsOutsideTheStripAreNeitherDrawnNorTouched) {
    // Item 3 lies at x 140..170: on the screen, but right of the strip's end at 120.
    EXPECT_TRUE(tapPassesThrough({150, 50}));
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 150, 50), kBlack));
    // Item 2 spans x 100..130 and is cut at 120, so 115 still shows it.
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 115, 50), kRed)) << "item 2 shows up to the edge";

    // Without clipping the strip limits neither drawing nor touch: item 3 appears at x 150 and
    // takes the tap.
    list_->setClippingEnabled(false);
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), 150, 50), kRed));
    EXPECT_FALSE(tapPassesThrough({150, 50}));
}

TEST_F(ListViewTest, ScrollToItemGlidesThereOverTheTimeGiven) {
    struct Case {
        const char* name;
        ListView::Direction direction;
        int item;
        float target;  // the inner container's offset along the axis at the end
    };
    // Item 9's centre lies at 15 + 9 * 40 = 375, so centring it would need 50 - 375 = -325; the
    // offset stops at -290 instead.
    const Case cases[] = {
        // Item 5's centre (215 along the row) comes to the strip's centre (50).
        {"row, centred", ListView::Direction::Horizontal, 5, -165},
        {"row, past the end: stops at the end", ListView::Direction::Horizontal, 9, kLowest},
        // Item 5's centre lies 130 above the bottom of the 290-long column; the top shows first (-190).
        {"column, centred", ListView::Direction::Vertical, 5, -80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.direction);
        const bool horizontal = c.direction == ListView::Direction::Horizontal;
        const auto along = [&] {
            const Vec2 p = list_->getInnerContainerPosition();
            return horizontal ? p.x : p.y;
        };
        const float start = along();
        list_->scrollToItem(c.item, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), 4.f);
        step(2.f);
        const float halfway = along();
        EXPECT_NE(halfway, start);
        EXPECT_NE(halfway, c.target);
        // Half the time has to cover more than half the way: over 82.5 of the 165 in the first
        // case.
        EXPECT_GT(std::abs(halfway - start), std::abs(c.target - start) / 2) << "fast at first";
        // Brings the total to 4.1 s, a little over the 4 s asked for, so rounding cannot leave the
        // glide unfinished.
        step(2.1f);
        EXPECT_FLOAT_EQ(along(), c.target);
        EXPECT_FALSE(list_->isScrolling());
    }
}

TEST_F(ListViewTest, ScrollToAMissingItemDoesNothing) {
    // Indices run 0..9, so 10 is the first missing one.
    list_->scrollToItem(10, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), 1.f);
    step(1.f);
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_TRUE(logged("list view: no item 10 to scroll to"));
}

TEST_F(ListViewTest, ItemsRemovedByHandLeaveTheList) {
    // The item leaves through its own node, not through the list, which must still close the gap:
    // nine widths and eight margins make 350, and item 1 takes index 0 and the place at x 35.
    items_[0]->removeFromParent();
    EXPECT_EQ(list_->getItems().size(), 9u);
    EXPECT_EQ(list_->getIndex(items_[1]), 0);
    EXPECT_EQ(list_->getInnerContainerSize(), Size(350, 40));
    EXPECT_EQ(centreOf(1), Vec2(35, 50));
    list_->removeItem(0);
    list_->removeAllItems();
    EXPECT_TRUE(list_->getItems().empty());
    // With no items the inner container falls back to the list's own size.
    EXPECT_EQ(list_->getInnerContainerSize(), Size(100, 40));
}

TEST_F(ListViewTest, TheDumpTellsWhereTheListHasScrolled) {
    // A jump needs no step(): the dump taken right after it already has the -165 that centres item
    // 5.
    list_->jumpToItem(5, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    const std::string dump = engine::SceneDumper::dumpNode(list_);
    EXPECT_NE(dump.find(R"("enabled":true,"touchEnabled":true,"direction":"horizontal")"), std::string::npos);
    EXPECT_NE(dump.find(R"("innerPosition":[-165.0,0.0],"innerSize":[390.0,40.0],"items":10)"),
              std::string::npos)
        << dump.substr(0, 600);
}

TEST_F(ListViewTest, TheScrollBarShowsWhereTheViewIsWhileTheListMoves) {
    list_->setScrollBarOpacity(255);
    list_->setScrollBarPositionFromCorner(Vec2(7, 7));
    // Looks the bar up by class name on each call and gives null if there is none, hence the
    // ASSERT before the first use.
    const auto bar = [this]() -> Node* {
        for (Node* child : list_->getChildren()) {
            if (child->getClassName() == "LayerColor")
                return child;
        }
        return nullptr;
    };
    ASSERT_NE(bar(), nullptr);
    step(kStep);
    EXPECT_FALSE(bar()->isVisible()) << "hidden while the list rests";

    touchBegan({100, 50});
    for (int i = 1; i <= 30; ++i) {
        step(kStep);
        touchMoved({100.f - 2 * static_cast<float>(i), 50});
    }
    step(kStep);
    ASSERT_TRUE(bar()->isVisible());
    // The track runs 7 in from either end (86 long); the bar is as long as the view's share of the row.
    EXPECT_FLOAT_EQ(bar()->getContentSize().width, 86.f * 100 / 390);
    EXPECT_FLOAT_EQ(bar()->getPositionY(), 7);
    // 48 is the scroll so far, the 60 dragged less a kDragThreshold of 12. The bar has 86 - 22.05
    // = 63.95 of free track and has used 48/290 of it, about 10.58, so it starts near x 17.58.
    EXPECT_FLOAT_EQ(bar()->getPositionX(), 7 + (86 - 86.f * 100 / 390) * 48 / 290);
    touchEnded({40, 50});
    step(1.f);
    EXPECT_FALSE(bar()->isVisible()) << "gone soon after the list comes to rest";

    list_->setScrollBarOpacity(0);
    drag({100, 50}, {40, 50}, 1.f);
    EXPECT_FALSE(bar()->isVisible()) << "never with opacity 0";
}
