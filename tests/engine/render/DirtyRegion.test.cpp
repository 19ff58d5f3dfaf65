/*
 * Feeds changed rectangles into a region and checks the short list it keeps: each is cut to the
 * region's bounds, empty ones vanish, and near ones become their common bounding box. One test
 * compares exact lists, the other checks the cap, the coverage and the covered share.
 */
#include "engine/render/DirtyRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

TEST(DirtyRegionTest, MergesWhatIsNearAndKeepsWhatIsFarApart) {
    struct Case {
        const char* name;
        std::vector<PixelRect> added;
        std::vector<PixelRect> expected;
    };
    // In the cut case x runs from -10 to 20 and y from 90 to 120, so a 200 by 100 region leaves
    // {0, 90, 20, 10}. A gap of 10 pixels is joined, and the box takes in the gap too.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"an empty rectangle", {{10, 10, 0, 5}}, {}},
        {"cut to the screen", {{-10, 90, 30, 30}}, {{0, 90, 20, 10}}},
        {"off the screen", {{300, 10, 5, 5}}, {}},
        {"far apart", {{0, 0, 10, 10}, {100, 50, 10, 10}}, {{0, 0, 10, 10}, {100, 50, 10, 10}}},
        {"near", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 30, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        // One rectangle between two others joins all three.
        {"a bridge",
         {{0, 0, 10, 10}, {60, 30, 10, 10}, {40, 60, 10, 10}, {58, 40, 4, 20}},
         {{0, 0, 10, 10}, {40, 30, 30, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DirtyRegion region(200, 100);
        for (const PixelRect& rect : c.added)
            region.add(rect);
        // Compares element by element, so the order of the kept rectangles counts as well.
        EXPECT_EQ(region.getRects(), c.expected);
    }
}

TEST(DirtyRegionTest, ManySmallRectanglesStayWithinTheCapAndCoverEveryOne) {
    constexpr int kAdded = 40;
    std::vector<PixelRect> added;
    added.reserve(kAdded);
    // Positions reach at most 949, and 949 + 4 stays below 1000, so nothing is cut and each
    // rectangle can be looked for whole.
    for (int i = 0; i < kAdded; ++i)
        added.push_back(PixelRect{(i * 173) % 950, (i * 89) % 950, 4, 4});
    // The default cap, a smaller one, and one above what is added: there the far-apart ones stay apart.
    for (const std::size_t cap : {DirtyRegion::kMostRects, std::size_t{4}, std::size_t{256}}) {
        SCOPED_TRACE(cap);
        DirtyRegion region(1000, 1000, cap);
        for (const PixelRect& rect : added)
            region.add(rect);
        EXPECT_LE(region.getRects().size(), cap);
        if (cap > added.size()) {
            EXPECT_GT(region.getRects().size(), DirtyRegion::kMostRects);
        }
        for (const PixelRect& rect : added) {
            const bool covered =
                std::any_of(region.getRects().begin(), region.getRects().end(),
                            [&rect](const PixelRect& r) { return r.intersection(rect) == rect; });
            EXPECT_TRUE(covered) << rect.x << "," << rect.y;
        }
        long long sum = 0;
        for (const PixelRect& r : region.getRects())
            sum += r.area();
        // The region holds 1000 * 1000 = 1e6 pixels, and the share is the plain sum of the kept
        // areas over that.
        EXPECT_FLOAT_EQ(region.getCoveredShare(), static_cast<float>(sum) / 1e6f);
    }
}
