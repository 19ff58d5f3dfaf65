/*
 * Checks the easing actions by the node they move: over a move of 100 units, x divided by 100 is
 * the eased time. One table of eases drives the tests of the curve, the reverse and the clone,
 * which step an ease by hand with startWithTarget and update. The overshoot test runs its eases
 * through real frames instead, and the last two tests look at the parameters an ease keeps or
 * refuses.
 */
#include "engine/actions/ActionEase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

struct EaseCase {
    const char* name;
    // A maker instead of a finished ease: the table is built before the tests run, and a test
    // needs a new ease around its own inner action.
    std::function<ActionEase*(ActionInterval*)> wrap;
    float atHalf;  // eased time at t = 0.5
    // The exact type reverse() must give. type_info objects live as long as the program, so
    // holding a reference is fine.
    const std::type_info& reversed;
};

// The middles follow from the curves: 0.5^2 = 0.25 for EaseIn, 0.5^(1/2) = 0.7071 for EaseOut,
// 2^-5 = 0.03125 for EaseExponentialIn. For the elastic, back, bounce and exponential pairs, in
// and out mirror each other, so their middles add up to 1, as in 0.234375 + 0.765625. EaseIn and
// EaseOut keep their own type when reversed.
const EaseCase kEases[] = {
    {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f, typeid(EaseIn)},
    {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.70710678f, typeid(EaseOut)},
    {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.5f, typeid(EaseInOut)},
    {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f,
     typeid(EaseElasticOut)},
    {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f,
     typeid(EaseElasticIn)},
    {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.5f,
     typeid(EaseElasticInOut)},
    {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0876975f, typeid(EaseBackOut)},
    {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975f, typeid(EaseBackIn)},
    {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375f,
     typeid(EaseBounceOut)},
    {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f,
     typeid(EaseBounceIn)},
    {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f,
     typeid(EaseSineInOut)},
    {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125f,
     typeid(EaseExponentialOut)},
    {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875f,
     typeid(EaseExponentialIn)},
    {"EaseQuadraticActionInOut", [](ActionInterval* a) { return EaseQuadraticActionInOut::create(a); }, 0.5f,
     typeid(EaseQuadraticActionInOut)},
};

}  // namespace

class ActionEaseTest : public ActionFixture {
protected:
    // An ease around a move from x = 0 to x = 100, started on a fresh node.
    ActionEase* startedOnMove(const EaseCase& c, Node*& node) {
        // The node starts at the origin, which makes x = 0 the start of the MoveTo.
        node = addNode();
        ActionEase* ease = c.wrap(MoveTo::create(1, {100, 0}));
        // Started directly and not through runAction, so the times passed to update are the test's
        // own choice.
        ease->startWithTarget(node);
        return ease;
    }
};

TEST_F(ActionEaseTest, CurvesPassThroughTheirEndsAndKnownMiddles) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        Node* node = nullptr;
        ActionEase* ease = startedOnMove(c, node);
        ease->update(0.f);
        // The ends are compared exactly, while the middle may be off by 0.001 of 100 units, since
        // the table's values are rounded.
        EXPECT_EQ(node->getPositionX(), 0.f);
        ease->update(0.5f);
        EXPECT_NEAR(node->getPositionX(), 100.f * c.atHalf, 1e-3f);
        ease->update(1.f);
        EXPECT_EQ(node->getPositionX(), 100.f);
    }
}

TEST_F(ActionEaseTest, EveryEaseReversesToItsPartnerAroundTheReversedAction) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // A MoveBy, because its offset can be turned round: {100, 0} reversed is {-100, 0}.
        ActionEase* ease = c.wrap(MoveBy::create(1, {100, 0}));
        ActionEase* reversed = ease->reverse();
        ASSERT_NE(reversed, nullptr);
        EXPECT_EQ(typeid(*reversed), c.reversed);
        EXPECT_EQ(reversed->getDuration(), 1.f);
        Node* node = addNode();
        // Stands the node where the forward move would have ended, so the reversed move must bring
        // it to exactly 0.
        node->setPositionX(100.f);
        reversed->startWithTarget(node);
        reversed->update(1.f);
        EXPECT_EQ(node->getPositionX(), 0.f);
    }
}

TEST_F(ActionEaseTest, ClonesAreFreshEasesOfTheSameKindOnTheSameCurve) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        ActionEase* ease = c.wrap(MoveTo::create(1, {100, 0}));
        ActionEase* clone = ease->clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone, ease);
        EXPECT_EQ(typeid(*clone), typeid(*ease));
        // The inner action has to be cloned as well. If both eases shared one, starting the second
        // would overwrite the target and start values of the first.
        EXPECT_NE(clone->getInnerAction(), ease->getInnerAction());
        Node* node = addNode();
        clone->startWithTarget(node);
        clone->update(0.5f);
        EXPECT_NEAR(node->getPositionX(), 100.f * c.atHalf, 1e-3f);
    }
}

TEST_F(ActionEaseTest, ElasticEasesOvershootAndSettle) {
    struct Case {
        const char* name;
        std::function<ActionEase*(ActionInterval*)> wrap;
        // Whether x should dip below the start and whether it should pass the end.
        bool belowStart, aboveEnd;
    };
    const Case cases[] = {
        {"in", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.3f); }, true, false},
        {"out", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); }, false, true},
        {"in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.6f); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->runAction(c.wrap(MoveBy::create(1, {100, 0})));
        float lowest = 0.f;
        float highest = 0.f;
        // 50 frames of 0.02 s cover the action's 1 s.
        for (int i = 0; i < 50; ++i) {
            frame(0.02f);
            lowest = std::min(lowest, node->getPositionX());
            highest = std::max(highest, node->getPositionX());
        }
        // The margin of 1 unit, 1% of the way, keeps rounding from counting as overshoot.
        // Comparing with the flag also fails a curve that overshoots on the wrong side.
        EXPECT_EQ(lowest < -1.f, c.belowStart) << lowest;
        EXPECT_EQ(highest > 101.f, c.aboveEnd) << highest;
        EXPECT_EQ(node->getPositionX(), 100.f);
    }
}

TEST_F(ActionEaseTest, ReversesPairInWithOutAndKeepTheirParameter) {
    struct Case {
        ActionEase* ease;
        const std::type_info& reversed;
    };
    const Case cases[] = {
        {EaseIn::create(DelayTime::create(1), 2), typeid(EaseIn)},
        {EaseElasticIn::create(DelayTime::create(1), 0.6f), typeid(EaseElasticOut)},
        {EaseElasticOut::create(DelayTime::create(1), 0.6f), typeid(EaseElasticIn)},
        {EaseElasticInOut::create(DelayTime::create(1), 0.6f), typeid(EaseElasticInOut)},
        {EaseBackIn::create(DelayTime::create(1)), typeid(EaseBackOut)},
        {EaseBounceOut::create(DelayTime::create(1)), typeid(EaseBounceIn)},
        {EaseExponentialOut::create(DelayTime::create(1)), typeid(EaseExponentialIn)},
    };
    for (const Case& c : cases) {
        ActionEase* reversed = c.ease->reverse();
        SCOPED_TRACE(typeid(*c.ease).name());
        EXPECT_EQ(typeid(*reversed), c.reversed);
        // Only the elastic eases have a period; for the other types the cast gives null and the
        // check is skipped.
        if (auto* elastic = dynamic_cast<EaseElastic*>(reversed)) {
            EXPECT_EQ(elastic->getPeriod(), 0.6f);
        }
    }
    // EaseIn reverses by inverting its rate, 2 to 1 / 2 = 0.5, instead of changing type. This
    // reads cases[0], so the EaseIn entry must stay first in the table.
    EXPECT_EQ(dynamic_cast<EaseRateAction*>(cases[0].ease->reverse())->getRate(), 0.5f);
}

TEST_F(ActionEaseTest, BadParametersAreLoggedAndReplaced) {
    // A refused parameter still gives a usable ease: the period falls back to the default and the
    // rate to 1, which is linear time. That differs from a missing inner action, for which create
    // returns null.
    EXPECT_EQ(EaseElasticOut::create(DelayTime::create(1), 0)->getPeriod(), EaseElastic::kDefaultPeriod);
    EXPECT_TRUE(logged("EaseElastic: period"));
    EXPECT_EQ(EaseOut::create(DelayTime::create(1), -2)->getRate(), 1.f);
    EXPECT_TRUE(logged("Ease: rate"));
}
