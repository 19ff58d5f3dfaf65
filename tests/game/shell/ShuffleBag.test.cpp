#include "shell/ShuffleBag.h"

#include <gtest/gtest.h>

#include <set>

TEST(ShuffleBag, EveryEntryOnceBeforeAnyRepeats) {
    std::vector<int> bag;
    int index = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 18; ++i)
            seen.insert(ShuffleBag::drawNext(bag, index, 18));
        EXPECT_EQ(seen.size(), 18u) << "cycle " << cycle;
        EXPECT_EQ(index, 0);
    }
}

TEST(ShuffleBag, ReshufflesWhenTheIndexReachesTheEnd) {
    std::vector<int> bag;
    int index = 0;
    for (int i = 0; i < 103; ++i)
        ShuffleBag::drawNext(bag, index, 104);
    const std::vector<int> before = bag;
    EXPECT_EQ(index, 103);
    ShuffleBag::drawNext(bag, index, 104);
    EXPECT_EQ(index, 0);
    EXPECT_NE(bag, before);
}
