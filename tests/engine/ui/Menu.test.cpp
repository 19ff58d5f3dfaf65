/*
 * Checks how a menu turns touches into item callbacks. Tests press, move and lift a finger at
 * screen points, then compare the names gathered in activated_ and look at which picture each item
 * shows. build() makes a fresh menu with two items, so a table's cases can change the items or the
 * menu without affecting the next case.
 */
#include "engine/ui/Menu.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/UiFixture.h"

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

using Strings = std::vector<std::string>;

// Two 40 × 40 items in a menu at the origin: "star" covers x 40..80, "heart" x 120..160, both y 30..70.
class MenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        build();
    }

    // The old menu leaves the scene first, or it would go on taking touches at the same points.
    // star_, heart_ and menu_ then point at the new nodes.
    void build() {
        if (menu_)
            menu_->removeFromParent();
        star_ = item("star", {60, 50});
        heart_ = item("heart", {140, 50});
        menu_ = Menu::createWithItems({star_, heart_});
        menu_->setPosition(0, 0);
        scene_->addChild(menu_);
        activated_.clear();
    }

    MenuItemImage* item(const std::string& name, const Vec2& position) {
        // The callback keeps its own copy of the name, since it runs long after this call has
        // returned.
        MenuItemImage* made = MenuItemImage::create(solidPicture(name + ".png", 40, 40, kRed),
                                                    solidPicture(name + "_on.png", 40, 40, kGreen),
                                                    [this, name](MenuItem*) { activated_.push_back(name); });
        made->setName(name);
        made->setPosition(position);
        return made;
    }

    // Gives the file of the first visible child, or an empty string if none is visible. The cast
    // relies on an item's children being sprites.
    static std::string shownFile(const MenuItemImage* item) {
        for (Node* child : item->getChildren()) {
            if (child->isVisible())
                return static_cast<Sprite*>(child)->getTextureFileName();
        }
        return "";
    }

public:  // the cases of a table reach them
    Menu* menu_ = nullptr;
    MenuItemImage* star_ = nullptr;
    MenuItemImage* heart_ = nullptr;
    Strings activated_;
};

TEST_F(MenuTest, AnItemShowsItsSelectedPictureWhileTouchedAndActsOnRelease) {
    touchBegan({60, 50});
    EXPECT_TRUE(star_->isSelected());
    EXPECT_EQ(shownFile(star_), "star_on.png");
    EXPECT_EQ(shownFile(heart_), "heart.png");
    EXPECT_TRUE(activated_.empty()) << "nothing happens before the finger is lifted";

    touchEnded({60, 50});
    EXPECT_EQ(activated_, (Strings{"star"}));
    EXPECT_FALSE(star_->isSelected());
    EXPECT_EQ(shownFile(star_), "star.png");
}

TEST_F(MenuTest, TheSelectionFollowsTheFinger) {
    struct Case {
        const char* name;
        // The middle stop at x 100 lies in the gap between star's right edge at 80 and heart's
        // left edge at 120.
        std::vector<Vec2> path;  // down at the first point, moved through the others, lifted at the last
        Strings activated;
    };
    const Case cases[] = {
        {"from one item to the other", {{60, 50}, {100, 50}, {140, 50}}, {"heart"}},
        {"off every item", {{60, 50}, {100, 50}}, {}},
        {"off and back", {{60, 50}, {100, 50}, {70, 60}}, {"star"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        touchBegan(c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i)
            touchMoved(c.path[i]);
        // The lift repeats the last point moved to, so the item under the finger at that moment
        // decides: heart acts although the press began on star.
        touchEnded(c.path.back());
        EXPECT_EQ(activated_, c.activated);
        EXPECT_FALSE(star_->isSelected());
        EXPECT_FALSE(heart_->isSelected());
    }
}

TEST_F(MenuTest, OnlyShownEnabledItemsOfAShownEnabledMenuTakeATap) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> change;
        Vec2 at;
        Strings activated;
        // True when the menu leaves the tap to whatever lies beneath it; a tap that activates an
        // item is used up.
        bool passesThrough;
    };
    const Case cases[] = {
        {"on an item", [](MenuTest&) {}, {60, 50}, {"star"}, false},
        {"between the items", [](MenuTest&) {}, {100, 50}, {}, true},
        {"on a disabled item", [](MenuTest& t) { t.star_->setEnabled(false); }, {60, 50}, {}, true},
        {"on a hidden item", [](MenuTest& t) { t.star_->setVisible(false); }, {60, 50}, {}, true},
        {"on a disabled menu", [](MenuTest& t) { t.menu_->setEnabled(false); }, {60, 50}, {}, true},
        {"on a hidden menu", [](MenuTest& t) { t.menu_->setVisible(false); }, {60, 50}, {}, true},
        {"where items overlap: the one drawn on top",
         [](MenuTest& t) {
             // Heart now covers x 50..90 and star 40..80, so x 75 lies on both. The higher order
             // puts star on top, and it alone acts.
             t.heart_->setPosition(70, 50);
             t.menu_->reorderChild(t.star_, 1);
         },
         {75, 50},
         {"star"},
         false},
        {"on a faded menu: still there",
         [](MenuTest& t) { t.menu_->setOpacity(0); },
         {140, 50},
         {"heart"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.change(*this);
        EXPECT_EQ(tapPassesThrough(c.at), c.passesThrough);
        EXPECT_EQ(activated_, c.activated);
    }
}

TEST_F(MenuTest, ASecondFingerWaitsForTheFirst) {
    touchBegan({60, 50}, 0);
    // Finger 1 presses and lifts on heart while finger 0 still holds star. The menu follows the
    // first finger only, so heart stays silent and star acts when finger 0 lifts.
    touchBegan({140, 50}, 1);
    touchEnded({140, 50}, 1);
    touchEnded({60, 50}, 0);
    EXPECT_EQ(activated_, (Strings{"star"}));
}

TEST_F(MenuTest, PicturesCanBeSwappedForFramesAndFadeWithTheMenu) {
    addSolidFrame("star_big", 50, 30, kBlue);
    star_->setNormalImage(Sprite::createWithSpriteFrameName("star_big"));
    EXPECT_EQ(star_->getContentSize(), engine::Size(50, 30));
    // Two children remain, the new normal picture and the selected one, so the swap replaces and
    // does not add. The item also takes the new picture's size.
    EXPECT_EQ(star_->getChildrenCount(), 2u) << "the old normal picture is gone";
    EXPECT_EQ(static_cast<Sprite*>(star_->getNormalImage())->getSpriteFrameName(), "star_big");
    EXPECT_EQ(star_->getNormalImage()->getPosition(), Vec2(0, 0));

    // The pictures' own opacity is full, so they display the menu's 51 unchanged; heart's selected
    // picture follows too, though it is hidden at this point.
    menu_->setOpacity(51);
    EXPECT_EQ(star_->getNormalImage()->getDisplayedOpacity(), 51);
    EXPECT_EQ(heart_->getSelectedImage()->getDisplayedOpacity(), 51);
}

TEST_F(MenuTest, AMenuStartsMidScreenAndAnItemMayRemoveItsMenu) {
    EXPECT_EQ(Menu::create()->getPosition(), Vec2(kWidth / 2.f, kHeight / 2.f));

    // The menu leaves the scene while it is still handling the tap that runs this callback, and
    // that must work. The checks afterwards search the scene and do not use menu_ again.
    star_->setCallback([this](MenuItem*) { menu_->removeFromParent(); });
    tap({60, 50});
    EXPECT_EQ(findByClass("Menu"), nullptr);
    EXPECT_TRUE(tapPassesThrough({60, 50}));
}
