// Free-rectangle placement: rectangles that exactly tile the area all go in, never overlapping, and
// nothing goes in once it is full.
#include "MaxRects.h"

#include <gtest/gtest.h>

namespace {

using assetgen::MaxRects;

bool overlap(const MaxRects::Rect& a, const MaxRects::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(MaxRects, TilesTheAreaExactlyThenRefusesMore) {
    // A 10 × 6 area: one 6 × 6, one 4 × 4 and two 2 × 2 fill it only when each goes where it fits snuggest.
    MaxRects area(10, 6);
    std::vector<MaxRects::Rect> placed;
    for (const auto& [width, height] : {std::pair{6, 6}, {4, 4}, {2, 2}, {2, 2}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const std::optional<MaxRects::Fit> fit = area.bestFit(width, height);
        ASSERT_TRUE(fit);
        EXPECT_GE(fit->place.x, 0);
        EXPECT_GE(fit->place.y, 0);
        EXPECT_LE(fit->place.x + width, 10);
        EXPECT_LE(fit->place.y + height, 6);
        for (const MaxRects::Rect& other : placed)
            EXPECT_FALSE(overlap(fit->place, other));
        area.take(fit->place);
        placed.push_back(fit->place);
    }
    EXPECT_FALSE(area.bestFit(1, 1));
}

TEST(MaxRects, ARectangleLargerThanEveryFreeOneFitsNowhere) {
    MaxRects area(8, 8);
    EXPECT_FALSE(area.bestFit(9, 1));
    EXPECT_FALSE(area.bestFit(1, 9));
    area.take({0, 0, 8, 4});
    EXPECT_FALSE(area.bestFit(8, 5));
    EXPECT_TRUE(area.bestFit(8, 4));
}

}  // namespace
