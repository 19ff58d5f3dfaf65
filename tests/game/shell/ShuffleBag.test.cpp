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

// The expected draws were worked out apart from this code, from the twister's words (which the standard
// fixes) and the multiply-and-reject rule, so they hold on every standard library.
TEST(ShuffleBag, BoundedDrawsFollowTheTwistersWordsTheSameEverywhere) {
    struct Case {
        uint32_t bound;
        std::vector<uint32_t> draws;
    };
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {3, {2, 0, 2, 2, 0, 2, 2, 0}},
        {104, {84, 14, 94, 86, 13, 100, 94, 22}},
        // Just above 2^31: nearly half the words are drawn again.
        {0x80000001u,
         {1749605806, 1945173367, 474666992, 1357981149, 661783701, 209466417, 2132196360, 2139884402}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        std::mt19937 twister;  // the standard's default seed, 5489
        std::vector<uint32_t> draws;
        for (size_t i = 0; i < c.draws.size(); ++i)
            draws.push_back(ShuffleBag::below(twister, c.bound));
        EXPECT_EQ(draws, c.draws);
    }
    std::mt19937 twister;
    EXPECT_EQ(ShuffleBag::below(twister, 0), 0u);
}

TEST(ShuffleBag, ASeedGivesTheSameOrderEverywhere) {
    std::vector<int> bag = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::mt19937 twister(2024);
    ShuffleBag::shuffle(bag, twister);
    EXPECT_EQ(bag, (std::vector<int>{5, 7, 1, 8, 0, 2, 6, 9, 3, 4}));
}
