/*
 * Runs timed actions on nodes in a live scene and compares the node's whole state afterwards, so a
 * change to a property the action should leave alone is caught too. A table entry pairs a maker
 * with a function that turns the start state into the expected end. One table is played at three
 * frame lengths and must end exactly on its values; the other plays an action and then its reverse
 * and must come back to the start. The remaining tests cover the first step, zero durations,
 * missing parts and clones.
 */
#include "engine/actions/ActionInterval.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// Everything an action may change on a node.
struct NodeState {
    // These defaults are the start state, and the expected values in toAndByCases rest on them:
    // MoveBy {100, 50} ends at {110, 70} because the start is {10, 20}. Changing a default means
    // working out those cases again.
    Vec2 position{10.f, 20.f};
    float scaleX = 1.5f;
    float scaleY = 0.8f;
    float rotation = 10.f;
    float skewX = 2.f;
    float skewY = -3.f;
    uint8_t opacity = 200;
    Color3B color{100, 150, 200};
    bool visible = true;
};

// Sets the same properties that expectState reads. A property added to NodeState belongs in both,
// or it is either never set or never checked.
void apply(Node& node, const NodeState& state) {
    node.setPosition(state.position);
    node.setScale(state.scaleX, state.scaleY);
    node.setRotation(state.rotation);
    node.setSkewX(state.skewX);
    node.setSkewY(state.skewY);
    node.setOpacity(state.opacity);
    node.setColor(state.color);
    node.setVisible(state.visible);
}

// The tolerance applies to the float properties only; opacity, colour and visibility must match
// exactly. With a tolerance of 0 the floats must match exactly as well.
void expectState(const Node& node, const NodeState& expected, float tolerance) {
    EXPECT_NEAR(node.getPositionX(), expected.position.x, tolerance);
    EXPECT_NEAR(node.getPositionY(), expected.position.y, tolerance);
    EXPECT_NEAR(node.getScaleX(), expected.scaleX, tolerance);
    EXPECT_NEAR(node.getScaleY(), expected.scaleY, tolerance);
    // Rotation is compared without wrapping: RotateBy 725 from 10 must read 735, not 15.
    EXPECT_NEAR(node.getRotation(), expected.rotation, tolerance);
    EXPECT_NEAR(node.getSkewX(), expected.skewX, tolerance);
    EXPECT_NEAR(node.getSkewY(), expected.skewY, tolerance);
    EXPECT_EQ(node.getOpacity(), expected.opacity);
    EXPECT_EQ(node.getColor(), expected.color);
    EXPECT_EQ(node.isVisible(), expected.visible);
}

struct ActionCase {
    const char* name;
    // Called inside the test, so the action is made while the engine is set up and belongs to one
    // node only.
    std::function<FiniteTimeAction*()> make;
    // Left empty in reversibleCases, where the expected end is the start itself. Calling an empty
    // std::function throws, so that table cannot be used with the end value test.
    std::function<void(NodeState&)> change;  // from the start state to the expected end state
};

// Each lasts 1 s.
std::vector<ActionCase> toAndByCases() {
    // Points for the To splines are positions, so the node ends on the last one. Points for the By
    // splines are offsets from the start: {10, 20} plus the last offset {30, -10} gives {40, 10}.
    const std::vector<Vec2> path{{0, 0}, {50, 100}, {300.5f, 7.25f}};
    const std::vector<Vec2> offsets{{0, 0}, {50, 100}, {30, -10}};
    return {
        {"DelayTime", [] { return DelayTime::create(1); }, [](NodeState&) {}},
        {"MoveTo",
         [] {
             return MoveTo::create(1, {300.3f, -40.7f});
         },
         [](NodeState& s) {
             s.position = {300.3f, -40.7f};
         }},
        {"MoveBy",
         [] {
             return MoveBy::create(1, {100, 50});
         },
         [](NodeState& s) {
             s.position = {110, 70};
         }},
        {"JumpTo",
         [] {
             return JumpTo::create(1, {200.7f, 20.1f}, 80, 3);
         },
         [](NodeState& s) {
             // The last jump lands on the target, so the height 80 and the count 3 leave no trace
             // in the end state.
             s.position = {200.7f, 20.1f};
         }},
        {"JumpBy",
         [] {
             return JumpBy::create(1, {-50, 30}, 40, 2);
         },
         [](NodeState& s) {
             s.position = {-40, 50};
         }},
        {"ScaleTo uniform", [] { return ScaleTo::create(1, 2.5f); },
         [](NodeState& s) { s.scaleX = s.scaleY = 2.5f; }},
        {"ScaleTo x/y", [] { return ScaleTo::create(1, 0.3f, 1.7f); },
         [](NodeState& s) {
             s.scaleX = 0.3f;
             s.scaleY = 1.7f;
         }},
        {"ScaleBy", [] { return ScaleBy::create(1, 2.f, 0.5f); },
         [](NodeState& s) {
             // Factors, not sums: 1.5 * 2 = 3 and 0.8 * 0.5 = 0.4.
             s.scaleX *= 2.f;
             s.scaleY *= 0.5f;
         }},
        {"RotateTo", [] { return RotateTo::create(1, 95.5f); }, [](NodeState& s) { s.rotation = 95.5f; }},
        {"RotateBy", [] { return RotateBy::create(1, 725); }, [](NodeState& s) { s.rotation = 735; }},
        {"SkewTo", [] { return SkewTo::create(1, 10.5f, -5.25f); },
         [](NodeState& s) {
             s.skewX = 10.5f;
             s.skewY = -5.25f;
         }},
        {"SkewBy", [] { return SkewBy::create(1, 3, 4); },
         [](NodeState& s) {
             // Added to the start skew: 2 + 3 = 5 and -3 + 4 = 1.
             s.skewX = 5;
             s.skewY = 1;
         }},
        {"FadeTo", [] { return FadeTo::create(1, 37); }, [](NodeState& s) { s.opacity = 37; }},
        {"FadeIn", [] { return FadeIn::create(1); }, [](NodeState& s) { s.opacity = 255; }},
        {"FadeOut", [] { return FadeOut::create(1); }, [](NodeState& s) { s.opacity = 0; }},
        {"TintTo", [] { return TintTo::create(1, 1, 2, 3); },
         [](NodeState& s) {
             s.color = {1, 2, 3};
         }},
        {"TintBy keeps channels in range", [] { return TintBy::create(1, -120, 50, 80); },
         [](NodeState& s) {
             // From {100, 150, 200}: 100 - 120 = -20 is held at 0, 150 + 50 = 200 fits, and 200 +
             // 80 = 280 is held at 255. Wrapping round in a byte would give 236 and 24 instead.
             s.color = {0, 200, 255};
         }},
        {"CardinalSplineTo", [path] { return CardinalSplineTo::create(1, path, 0); },
         [](NodeState& s) {
             s.position = {300.5f, 7.25f};
         }},
        {"CardinalSplineBy", [offsets] { return CardinalSplineBy::create(1, offsets, 0.2f); },
         [](NodeState& s) {
             s.position = {40, 10};
         }},
        {"CatmullRomTo", [path] { return CatmullRomTo::create(1, path); },
         [](NodeState& s) {
             s.position = {300.5f, 7.25f};
         }},
        {"CatmullRomBy", [offsets] { return CatmullRomBy::create(1, offsets); },
         [](NodeState& s) {
             s.position = {40, 10};
         }},
        {"Blink leaves the node as it was", [] { return Blink::create(1, 5); }, [](NodeState&) {}},
        {"Sequence",
         [] {
             // A sequence lasts the sum of its parts, so two halves make the 1 s the test expects.
             return Sequence::create(MoveBy::create(0.5f, {5, 5}), RotateBy::create(0.5f, 20));
         },
         [](NodeState& s) {
             s.position = {15, 25};
             s.rotation = 30;
         }},
        {"Spawn",
         [] {
             // A spawn lasts as long as its longest part, here 1 s. The scale is done after 0.4 s
             // and must hold its end value until the move finishes.
             return Spawn::create(ScaleTo::create(0.4f, 2), MoveBy::create(1, {1, 2}));
         },
         [](NodeState& s) {
             s.scaleX = s.scaleY = 2;
             s.position = {11, 22};
         }},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.25f, {10, 0}), 4);
         },
         [](NodeState& s) {
             // Each round starts where the one before ended: 10 + 4 * 10 = 50, in 4 * 0.25 = 1 s.
             s.position = {50, 20};
         }},
        {"EaseElasticOut",
         [] {
             // The curve passes its target on the way, yet the node must still finish exactly on
             // the inner action's end value.
             return EaseElasticOut::create(MoveTo::create(1, {123.4f, 5.6f}), 0.6f);
         },
         [](NodeState& s) {
             s.position = {123.4f, 5.6f};
         }},
        {"EaseElasticInOut", [] { return EaseElasticInOut::create(RotateTo::create(1, 33.3f)); },
         [](NodeState& s) { s.rotation = 33.3f; }},
        {"EaseBackIn", [] { return EaseBackIn::create(ScaleTo::create(1, 0.7f)); },
         [](NodeState& s) { s.scaleX = s.scaleY = 0.7f; }},
        {"EaseBounceOut", [] { return EaseBounceOut::create(FadeTo::create(1, 9)); },
         [](NodeState& s) { s.opacity = 9; }},
        {"EaseSineInOut", [] { return EaseSineInOut::create(SkewTo::create(1, 1.1f, 2.2f)); },
         [](NodeState& s) {
             s.skewX = 1.1f;
             s.skewY = 2.2f;
         }},
        {"EaseExponentialOut", [] { return EaseExponentialOut::create(TintTo::create(1, 9, 8, 7)); },
         [](NodeState& s) {
             s.color = {9, 8, 7};
         }},
    };
}

// By-actions (and composites of them) followed by their reverse; each forward part lasts 1 s.
std::vector<ActionCase> reversibleCases() {
    // The TintBy in this table takes the start colour to {50, 200, 240}, inside 0 to 255 on all
    // channels. A channel cut off at a limit might not come back to its start.
    const std::vector<Vec2> offsets{{0, 0}, {50, 100}, {30, -10}, {-70, 5}};
    return {
        {"DelayTime", [] { return DelayTime::create(1); }, {}},
        {"MoveBy",
         [] {
             return MoveBy::create(1, {100, -50});
         },
         {}},
        {"JumpBy",
         [] {
             return JumpBy::create(1, {-30, 40}, 60, 3);
         },
         {}},
        {"ScaleBy", [] { return ScaleBy::create(1, 3.f, 0.25f); }, {}},
        {"RotateBy", [] { return RotateBy::create(1, -270); }, {}},
        {"SkewBy", [] { return SkewBy::create(1, 7, -9); }, {}},
        {"TintBy", [] { return TintBy::create(1, -50, 50, 40); }, {}},
        {"FadeIn", [] { return FadeIn::create(1); }, {}},
        {"CardinalSplineBy", [offsets] { return CardinalSplineBy::create(1, offsets, 0); }, {}},
        {"CatmullRomBy", [offsets] { return CatmullRomBy::create(1, offsets); }, {}},
        {"Sequence",
         [] {
             // The parts change different properties, so this case shows that both are undone, not
             // in which order.
             return Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.5f, 2));
         },
         {}},
        {"Spawn",
         [] {
             // The turn takes half as long as the move, so the reverse has to undo parts of
             // unequal length.
             return Spawn::create(MoveBy::create(1, {0, 30}), RotateBy::create(0.5f, 45));
         },
         {}},
        {"Repeat",
         [] {
             // Four rounds carry the node {28, 12} away in 1 s, and the reverse has to undo all
             // four.
             return Repeat::create(MoveBy::create(0.25f, {7, 3}), 4);
         },
         {}},
        {"EaseIn",
         [] {
             return EaseIn::create(MoveBy::create(1, {40, 0}), 3);
         },
         {}},
        {"EaseElasticOut",
         [] {
             return EaseElasticOut::create(MoveBy::create(1, {40, 20}));
         },
         {}},
        {"EaseBackIn", [] { return EaseBackIn::create(RotateBy::create(1, 90)); }, {}},
    };
}

}  // namespace

class ActionIntervalTest : public ActionFixture {};

TEST_F(ActionIntervalTest, EveryToAndByActionEndsExactlyOnItsEndValues) {
    // The steps differ in how they meet the end: 0.02 s fits 50 times into 1 s, while 0.3 s takes
    // 4 frames (1.2 s) and 0.07 s takes 15 (1.05 s). The last frame then overshoots, and the
    // action must stop at its end value and not go beyond it.
    for (const float dt : {0.02f, 0.3f, 0.07f}) {
        for (const ActionCase& c : toAndByCases()) {
            SCOPED_TRACE(testing::Message() << c.name << " in frames of " << dt << " s");
            Node* node = addNode();
            NodeState expected;
            // Node and expectation start out equal; only the expectation is then changed by hand,
            // and the action has to bring the node to the same place.
            apply(*node, expected);
            c.change(expected);
            FiniteTimeAction* action = c.make();
            ASSERT_NE(action, nullptr);
            // The run below lasts 1 s for all entries, so one with another duration would be
            // compared at the wrong moment.
            EXPECT_FLOAT_EQ(action->getDuration(), 1.f);
            node->runAction(action);
            run(1.f, dt);
            expectState(*node, expected, 0.f);
            // A finished action must also be taken off the node, not just stop changing it.
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        }
    }
}

TEST_F(ActionIntervalTest, ByActionsFollowedByTheirReverseReturnToTheStart) {
    for (const ActionCase& c : reversibleCases()) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        NodeState start;
        start.opacity = 0;  // so a fade in has somewhere to go and its reverse somewhere to come back to
        apply(*node, start);
        FiniteTimeAction* action = c.make();
        // The reverse is made before the action has run, so it cannot rely on anything the action
        // would pick up from the node at its start.
        node->runAction(Sequence::create(action, action->reverse()));
        // 1 s forward and 1 s back.
        run(2.f, 0.02f);
        // Going there and back adds rounding, for example scaling by 3 and then by 1/3, so the
        // floats get a small tolerance here.
        expectState(*node, start, 1e-3f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionIntervalTest, TheFirstStepCountsItsTimeAndZeroDurationsEndAtOnce) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    frame(0.02f);
    // One frame of 0.02 s is 2% of 100 units. An action that spent its first frame only on
    // starting would still be at 0.
    EXPECT_NEAR(node->getPositionX(), 2.f, 1e-4f);

    Node* instant = addNode();
    instant->runAction(MoveBy::create(0, {5, 0}));
    instant->runAction(ScaleTo::create(-1, 3));  // a negative duration is no duration
    // A single frame is enough for both: they reach their end values and are removed in it.
    frame(0.02f);
    EXPECT_EQ(instant->getPositionX(), 5.f);
    EXPECT_EQ(instant->getScaleX(), 3.f);
    EXPECT_EQ(instant->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionIntervalTest, ActionsWithoutTheirPartsLogAndGiveNull) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        // Text that must turn up in the log, so the failure is reported as well as returned.
        const char* logLine;
    };
    const Case cases[] = {
        {"Sequence of nothing", [] { return Sequence::create(nullptr); }, "Sequence: no actions to run"},
        {"Spawn of nothing", [] { return Spawn::create(std::vector<FiniteTimeAction*>{}); },
         "Spawn: no actions"},
        {"Repeat", [] { return Repeat::create(nullptr, 3); }, "Repeat: no action"},
        {"RepeatForever", [] { return RepeatForever::create(nullptr); }, "RepeatForever: no action"},
        {"Speed", [] { return Speed::create(nullptr, 2); }, "Speed: no action"},
        {"an ease", [] { return EaseElasticOut::create(nullptr); }, "Ease: no action"},
        {"a spline without points", [] { return CardinalSplineBy::create(1, {}, 0); }, "no control points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_TRUE(logged(c.logLine));
    }
    // Whatever comes of it, running nothing is harmless.
    Node* node = addNode();
    // create gives null here, and runAction has to accept that and add nothing.
    node->runAction(Repeat::create(nullptr, 2));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionIntervalTest, ClonesStartAfreshFromTheirOwnTarget) {
    Node* first = addNode({0, 0});
    Node* second = addNode({100, 100});
    FiniteTimeAction* move =
        Sequence::create(MoveBy::create(0.5f, {10, 0}), JumpBy::create(0.5f, {0, 10}, 5, 1));
    first->runAction(move);
    run(0.5f, 0.02f);
    // The clone is taken while the original is half way through, with its move done and its jump
    // to come. It must start from the first part again, and from the second node's position.
    second->runAction(move->clone());
    // Long enough for the clone's full 1 s; the original needs only the first half of it for its
    // jump and then stays put.
    run(1.f, 0.02f);
    EXPECT_EQ(first->getPosition(), Vec2(10, 10));
    // {100, 100} plus the move {10, 0} plus the jump {0, 10}. A clone that kept the original's
    // progress or start position would end elsewhere.
    EXPECT_EQ(second->getPosition(), Vec2(110, 110));
}
