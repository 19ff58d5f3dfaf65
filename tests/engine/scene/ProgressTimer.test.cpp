/*
 * Draws a progress timer over a white square and checks which parts of it appear. The
 * parameterised test places the timer, lets a case configure it, draws one frame and samples the
 * middle of each quarter. Two further tests look closely at the edges of a radial quarter and at
 * the defaults, the clamping and the refusal of a null sprite.
 */
#include "engine/scene/ProgressTimer.h"

#include <functional>

#include "engine/render/RenderFixture.h"

using namespace engine;

struct ProgressCase {
    const char* name;
    // Runs after the timer is centred and before it is drawn, so a case sets only what it is about
    // and inherits the radial default.
    std::function<void(ProgressTimer&)> setUp;
    // Which quarters of the picture show: top-right, bottom-right, bottom-left, top-left.
    bool shown[4];
};

// Names the case in test listings.
inline void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << c.name;
}

// A 60 × 60 white picture centred at (100, 50): quarters are sampled 15 units from the centre.
class ProgressTimerTest : public RenderFixture, public ::testing::WithParamInterface<ProgressCase> {
protected:
    ProgressTimer* centredTimer() {
        // Opaque white everywhere, so a black sample can only be the background showing where the
        // timer hides the picture.
        Sprite* sprite = Sprite::create(writePng("ring.png", 60, 60, [](int, int) { return kWhite; }));
        ProgressTimer* timer = ProgressTimer::create(sprite);
        timer->setPosition(100, 50);
        return timer;
    }
};

TEST_P(ProgressTimerTest, ShowsTheRightQuarters) {
    const ProgressCase& c = GetParam();
    ProgressTimer* timer = centredTimer();
    c.setUp(*timer);
    const RgbaImage frame = drawFrame(timer);
    // The order must match that of shown: the two arrays are read with the same index. The picture
    // covers x 70..130 and y 20..80, so each point is the centre of a 30 × 30 quarter.
    const Vec2 samples[4] = {{115, 65}, {115, 35}, {85, 35}, {85, 65}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        EXPECT_TRUE(colorNear(pixelAt(frame, samples[quarter].x, samples[quarter].y),
                              c.shown[quarter] ? kWhite : kBlack))
            << "quarter " << quarter;
    }
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ProgressTimerTest,
    ::testing::Values(
        ProgressCase{"NothingAtZero", [](ProgressTimer&) {}, {false, false, false, false}},
        ProgressCase{
            "QuarterIsTopRight", [](ProgressTimer& p) { p.setPercentage(25); }, {true, false, false, false}},
        ProgressCase{
            "HalfIsTheRightSide", [](ProgressTimer& p) { p.setPercentage(50); }, {true, true, false, false}},
        ProgressCase{
            "ThreeQuarters", [](ProgressTimer& p) { p.setPercentage(75); }, {true, true, true, false}},
        ProgressCase{"Full", [](ProgressTimer& p) { p.setPercentage(100); }, {true, true, true, true}},
        ProgressCase{
            "AboveFullIsFull", [](ProgressTimer& p) { p.setPercentage(250); }, {true, true, true, true}},
        ProgressCase{"ReversedQuarterIsTopLeft",
                     [](ProgressTimer& p) {
                         p.setReverseDirection(true);
                         // The sweep still starts at 12 o'clock but runs anticlockwise, so its
                         // first quarter is the top-left one.
                         p.setPercentage(25);
                     },
                     {false, false, false, true}},
        ProgressCase{"TurnedUpsideDown",
                     [](ProgressTimer& p) {
                         // The node's rotation turns the finished shape: the top-right quarter, at
                         // (+15, +15) from the centre, lands at (-15, -15), the bottom left.
                         p.setRotation(180);
                         p.setPercentage(25);
                     },
                     {false, false, true, false}},
        ProgressCase{"BarFromTheLeft",
                     [](ProgressTimer& p) {
                         p.setType(ProgressTimer::Type::Bar);
                         // The midpoint is the spot the bar grows from, here the left edge. With a
                         // change rate along x only, 50 percent shows x 70..100 at full height.
                         p.setMidpoint(Vec2(0, 0.5f));
                         p.setBarChangeRate(Vec2(1, 0));
                         p.setPercentage(50);
                     },
                     {false, false, true, true}},
        ProgressCase{"BarFromTheBottom",
                     [](ProgressTimer& p) {
                         p.setType(ProgressTimer::Type::Bar);
                         p.setMidpoint(Vec2(0.5f, 0));
                         // Growth along y only, from the bottom edge: 50 percent shows y 20..50 at
                         // full width.
                         p.setBarChangeRate(Vec2(0, 1));
                         p.setPercentage(50);
                     },
                     {false, true, true, false}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ProgressTimerTest, AQuarterEndsExactlyAtThreeOClock) {
    ProgressTimer* timer = centredTimer();
    timer->setPercentage(25);
    const RgbaImage frame = drawFrame(timer);
    // Seen from the centre (100, 50), this is about 85 degrees clockwise from 12 o'clock, just
    // short of the 90 that 25 percent covers; the next point is at about 97.
    EXPECT_TRUE(colorNear(pixelAt(frame, 125, 52), kWhite));  // just above the 3 o'clock line
    EXPECT_TRUE(colorNear(pixelAt(frame, 125, 47), kBlack));  // just below it
    EXPECT_TRUE(colorNear(pixelAt(frame, 102, 75), kWhite));  // just right of 12 o'clock
    EXPECT_TRUE(colorNear(pixelAt(frame, 97, 75), kBlack));
}

TEST_F(ProgressTimerTest, TakesTheSpritesSizeAndRefusesNone) {
    ProgressTimer* timer = centredTimer();
    EXPECT_EQ(timer->getContentSize(), Size(60, 60));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::Radial);
    // Values below zero are clamped when set, so the getter returns 0 and not -5.
    timer->setPercentage(-5);
    EXPECT_EQ(timer->getPercentage(), 0.f);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_TRUE(logged("progress timer: no sprite"));
}
