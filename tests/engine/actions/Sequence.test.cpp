/*
 * Runs chains of timed and instant actions and checks which frame each call fires in and where the
 * node ends. The test class supplies callbacks that stamp a name with the current frame number and
 * a loop that advances that number, so the order and moment of calls compare as plain strings. The
 * cases include leftover time, zero-length chains, a frame that swallows several actions, null
 * entries and an ease that moves back over a boundary.
 */
#include "engine/actions/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

class SequenceTest : public ActionFixture {
protected:
    // A call that records which frame it fired in.
    CallFunc* record(const std::string& name) {
        // The name is copied into the lambda because the action runs after this method has
        // returned. A call named c in the fifth frame leaves c@5.
        return CallFunc::create(
            [this, name] { fired_.push_back(name + "@" + std::to_string(frameNumber_)); });
    }
    // The number goes up before the step, so the first frame is 1. Sequence tests must step
    // through this method, since a plain frame or run would not be counted and the stamps would be
    // too low.
    void countedFrames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            ++frameNumber_;
            frame(dt);
        }
    }

    int frameNumber_ = 0;
    std::vector<std::string> fired_;
};

TEST_F(SequenceTest, TimeLeftOverCarriesIntoTheNextActionSoLongChainsEndOnTime) {
    Node* node = addNode();
    std::vector<FiniteTimeAction*> moves;
    // A 0.033 s move ends inside its second 0.02 s frame. If the rest of that frame were lost,
    // each move would cost two frames and the chain 200 instead of 165.
    for (int i = 0; i < 100; ++i)
        moves.push_back(MoveBy::create(0.033f, {1, 0}));
    moves.push_back(record("end"));
    node->runAction(Sequence::create(moves));

    // Halfway in time is halfway along: no action lost a frame to its neighbour.
    countedFrames(83, 0.02f);  // 1.66 s
    // 1.66 / 0.033 is about 50.3 units; the tolerance is the distance covered in one frame, about
    // 0.6.
    EXPECT_NEAR(node->getPositionX(), 1.66f / 0.033f, 0.02f / 0.033f);
    EXPECT_TRUE(fired_.empty());

    countedFrames(82, 0.02f);  // 3.30 s, the sum of the moves
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(fired_, std::vector<std::string>{"end@165"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, InstantsFireInTheFrameTheirMomentFallsIn) {
    Node* node = addNode();
    node->runAction(Sequence::create(record("a"), record("b"), DelayTime::create(0.1f), record("c"),
                                     record("d"), DelayTime::create(0.1f), record("e")));
    // The delays end at 0.1 and 0.2 s, which are frames 5 and 10. The two frames after that would
    // expose a late or second call.
    countedFrames(12, 0.02f);
    EXPECT_EQ(fired_, (std::vector<std::string>{"a@1", "b@1", "c@5", "d@5", "e@10"}));
}

TEST_F(SequenceTest, AZeroDurationSequenceRunsWholeInOneFrame) {
    Node* node = addNode();
    Sequence* sequence = Sequence::create(Place::create({40, 50}), record("a"), Hide::create(), record("b"));
    EXPECT_EQ(sequence->getDuration(), 0.f);
    node->runAction(sequence);
    // One frame is enough; the other two would add stamps if anything ran again.
    countedFrames(3, 0.02f);
    EXPECT_EQ(fired_, (std::vector<std::string>{"a@1", "b@1"}));
    EXPECT_EQ(node->getPosition(), Vec2(40, 50));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, AFrameLongerThanSeveralActionsFinishesEachOnItsEndValues) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.1f, {10, 0}), record("between"),
                                     MoveBy::create(0.1f, {0, 10}), ScaleTo::create(0.1f, 2), record("end")));
    // The 1 s frame covers the whole 0.3 s chain, so each action must land on its exact end value
    // and both stamps carry frame 1.
    countedFrames(1, 1.f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_EQ(fired_, (std::vector<std::string>{"between@1", "end@1"}));
}

TEST_F(SequenceTest, NullEntriesAreSkippedAndLogged) {
    Node* node = addNode();
    // The null takes no time and does not cut the chain short: the call still follows the 0.1 s
    // move, in frame 5.
    Sequence* sequence = Sequence::create(MoveBy::create(0.1f, {10, 0}), nullptr, record("end"));
    ASSERT_NE(sequence, nullptr);
    EXPECT_TRUE(logged("Sequence: skipping a null action"));
    node->runAction(sequence);
    countedFrames(5, 0.02f);
    EXPECT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(fired_, std::vector<std::string>{"end@5"});
}

TEST_F(SequenceTest, AnOvershootingEaseSwingsBackAcrossTheSplit) {
    // The spring overshoots the end, falls back below the split at 0.9 and rises again: each child is left
    // on its edge every time, the call fires at each crossing, and the node ends where the sequence ends.
    Node* node = addNode();
    node->runAction(EaseElasticOut::create(
        Sequence::create(MoveTo::create(0.9f, {100, 0}), record("crossed"), MoveTo::create(0.1f, {100, 100})),
        0.3f));
    countedFrames(50, 0.02f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    // A lower bound, because the number of crossings depends on the spring's curve and on where
    // the frames fall.
    EXPECT_GE(fired_.size(), 2u);
}
