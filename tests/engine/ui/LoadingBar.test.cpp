/*
 * Checks that a loading bar keeps its percent in range, fills from the chosen edge and takes its
 * size from its picture. Filling is judged by drawing the scene and looking at one pixel, red
 * where the bar is filled and black where it is not.
 */
#include "engine/ui/LoadingBar.h"

#include <utility>

#include "engine/ui/UiFixture.h"

using engine::LoadingBar;
using engine::Vec2;
using Direction = engine::LoadingBar::Direction;

// A 40 × 20 red bar centred at (100, 50): the whole picture covers x 80..120 and y 40..60.
class LoadingBarTest : public UiFixture {
protected:
    LoadingBar* addBar(float percent) {
        LoadingBar* bar = LoadingBar::create(solidPicture("bar.png", 40, 20, kRed));
        bar->setPercent(percent);
        bar->setPosition(100, 50);
        scene_->addChild(bar);
        return bar;
    }
};

TEST_F(LoadingBarTest, ThePercentStaysWithinZeroToAHundred) {
    LoadingBar* bar = addBar(0);
    // The size is that of the whole picture even at 0 percent, so filling does not change the
    // layout.
    EXPECT_EQ(bar->getContentSize(), engine::Size(40, 20));
    EXPECT_FALSE(bar->isTouchEnabled());
    // Values outside the range are clamped to the nearer end: -5 is kept as 0 and 130 as 100.
    const std::pair<float, float> givenAndKept[] = {{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {130, 100}};
    for (const auto& [given, kept] : givenAndKept) {
        bar->setPercent(given);
        EXPECT_FLOAT_EQ(bar->getPercent(), kept) << "given " << given;
    }
}

TEST_F(LoadingBarTest, ItFillsFromItsEdgeByThePercent) {
    struct Case {
        const char* name;
        float percent;
        Direction direction;
        float rotation;
        Vec2 point;
        bool filled;
    };
    // At 50 percent a left bar covers x 80..100, so 85 is red and 115 black; a right bar covers
    // 100..120. Turned by -90, its left edge is at the bottom and y 30..50 is filled.
    const Case cases[] = {
        {"left bar, left half", 50, Direction::Left, 0, {85, 50}, true},
        {"left bar, right half", 50, Direction::Left, 0, {115, 50}, false},
        {"right bar, right half", 50, Direction::Right, 0, {115, 50}, true},
        {"right bar, left half", 50, Direction::Right, 0, {85, 50}, false},
        {"empty", 0, Direction::Left, 0, {85, 50}, false},
        {"full", 100, Direction::Left, 0, {118, 50}, true},
        // Turned a quarter counter-clockwise the bar grows upwards (x 90..110, y 30..70).
        {"turned, bottom", 50, Direction::Left, -90, {100, 35}, true},
        {"turned, top", 50, Direction::Left, -90, {100, 65}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case's bar would otherwise still be drawn and could colour the pixel under
        // test.
        scene_->removeAllChildren();
        LoadingBar* bar = addBar(c.percent);
        bar->setDirection(c.direction);
        bar->setRotation(c.rotation);
        EXPECT_TRUE(colorNear(pixelAt(drawFrame(scene_), c.point.x, c.point.y), c.filled ? kRed : kBlack));
    }
}

TEST_F(LoadingBarTest, APictureFromASpriteFrameGivesTheBarItsSize) {
    addSolidFrame("loading_fill", 60, 12, kGreen);
    // With Plist the name is looked up among the sprite frames, not as a file.
    LoadingBar* bar = LoadingBar::create("loading_fill", engine::Widget::TextureResType::Plist, 25);
    EXPECT_EQ(bar->getContentSize(), engine::Size(60, 12));
    EXPECT_FLOAT_EQ(bar->getPercent(), 25);
}
