/*
 * Drives a Scheduler by hand with short fixed frames and checks which callbacks ran, how often and
 * in what order. Nothing fires until update() is called, so run() plays the part of the main loop.
 * The two file-level ints only lend their addresses as targets, which lets the tests pause or
 * unschedule one owner without the other.
 */
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Scheduler;

namespace {

int targetA = 0;
int targetB = 0;

void run(Scheduler& scheduler, int frames, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i)
        scheduler.update(dt);
}

}  // namespace

TEST(Scheduler, IntervalTimersStayOnTheirGrid) {
    Scheduler scheduler;
    std::vector<float> calls;
    scheduler.schedule([&](float dt) { calls.push_back(dt); }, &targetA, 0.033f, false, "tick");
    run(scheduler, 10);  // 0.2 s holds six 0.033 s ticks: the remainder carries, so none is lost
    // Frames end on multiples of 0.02, so the ticks due at 0.033, 0.066 and 0.099 fire at 0.04,
    // 0.08 and 0.10. Counting from zero again after each call would fire on every second frame,
    // five times in all.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_NEAR(calls[0], 0.04f, 1e-5f);
}

TEST(Scheduler, RepeatAndDelay) {
    Scheduler scheduler;
    int calls = 0;
    // A repeat of 2 means two calls after the first, three in all.
    scheduler.schedule([&](float) { ++calls; }, &targetA, 0.1f, 2, 0.5f, false, "limited");
    run(scheduler, 20);  // 0.4 s: still in the delay
    EXPECT_EQ(calls, 0);
    run(scheduler, 30);  // to 1.0 s: at 0.5, 0.6, 0.7 and no more
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(scheduler.isScheduled("limited", &targetA));
}

TEST(Scheduler, FrameOrderIsUpdatesByPriorityThenTimers) {
    Scheduler scheduler;
    std::vector<std::string> order;
    // Registered in the exact reverse of the expected order, so plain insertion order cannot pass.
    scheduler.schedule([&](float) { order.push_back("timer"); }, &targetA, 0.f, false, "t");
    scheduler.scheduleUpdate(&targetB, 5, false, [&](float) { order.push_back("late update"); });
    scheduler.scheduleUpdate(&targetA, -5, false, [&](float) { order.push_back("early update"); });
    scheduler.performFunctionInMainThread([&] { order.push_back("posted"); });
    scheduler.update(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "early update", "late update", "timer"}));
}

TEST(Scheduler, PausedTargetsWaitAndUnscheduleStopsAtOnce) {
    Scheduler scheduler;
    int a = 0, b = 0;
    scheduler.schedule([&](float) { ++a; }, &targetA, 0.f, false, "a");
    scheduler.schedule(
        [&](float) {
            ++b;
            scheduler.unschedule("a", &targetA);
        },
        &targetB, 0.f, false, "b");
    scheduler.pauseTarget(&targetB);
    run(scheduler, 3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    scheduler.resumeTarget(&targetB);
    run(scheduler, 3);
    // In the first resumed frame "a" runs before "b" removes it, hence 3 + 1.
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 3);
}

TEST(Scheduler, EntriesAddedDuringAFrameStartNextFrame) {
    Scheduler scheduler;
    int added = 0;
    scheduler.scheduleUpdate(&targetA, 0, false, [&](float) {
        scheduler.schedule([&](float) { ++added; }, &targetB, 0.f, false, "late");
    });
    scheduler.update(0.02f);
    EXPECT_EQ(added, 0);
    scheduler.update(0.02f);
    EXPECT_EQ(added, 1);
}
