/*
 * Checks which rectangles of a picture OpaqueSpans reports as fully opaque. Pictures are drawn as
 * rows of characters, and the same one is given once whole and once in strips, so that a single
 * table of rectangles tests both ways of building the spans.
 */
#include "engine/textures/OpaqueSpans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A picture from rows of characters: '#' opaque, '+' nearly opaque, '.' transparent.
RgbaImage pictureOf(const std::vector<std::string>& rows) {
    // The width is taken from the first row, so there must be at least one row, and the others
    // should be as long.
    RgbaImage image;
    image.height = static_cast<int>(rows.size());
    image.width = static_cast<int>(rows.front().size());
    for (const std::string& row : rows) {
        for (const char pixel : row) {
            // 254 is one step below opaque and must already count as not covered.
            const uint8_t alpha = pixel == '#' ? 255 : pixel == '+' ? 254 : 0;
            image.pixels.insert(image.pixels.end(), {10, 20, 30, alpha});
        }
    }
    return image;
}

}  // namespace

// Built whole or from strips of rows (a picture read in strips), the spans are the same.
TEST(OpaqueSpansTest, CoversOnlyRectanglesOfFullyOpaquePixels) {
    const OpaqueSpans whole(pictureOf({
        "####.###",
        "####+###",
        "########",
        "..######",
    }));
    OpaqueSpans inStrips;
    inStrips.appendRows(pictureOf({"####.###"}));
    inStrips.appendRows(pictureOf({"####+###", "########"}));
    inStrips.appendRows(pictureOf({"....."}));  // another width: ignored
    inStrips.appendRows(pictureOf({"..######"}));
    struct Case {
        const char* what;
        int x, y, w, h;
        bool covered;
    };
    // The picture is 8 x 4, so x 6 with width 3 ends at 9, and y 2 with height 3 ends at 5.
    const Case cases[] = {
        {"the opaque block on the left", 0, 0, 4, 3, true},
        {"the opaque block on the right", 5, 0, 3, 4, true},
        {"a single opaque pixel", 7, 3, 1, 1, true},
        {"across a transparent pixel", 3, 0, 2, 1, false},
        {"across a nearly opaque pixel", 3, 1, 3, 1, false},
        {"a row starting transparent", 0, 3, 3, 1, false},
        {"reaching past the right edge", 6, 0, 3, 1, false},
        {"reaching past the bottom", 5, 2, 1, 3, false},
        {"starting above the picture", 0, -1, 1, 2, false},
        {"empty", 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(whole.covers(c.x, c.y, c.w, c.h), c.covered);
        EXPECT_EQ(inStrips.covers(c.x, c.y, c.w, c.h), c.covered) << "from strips";
    }
}

TEST(OpaqueSpansTest, AnEmptyOrShortImageIsOpaqueNowhere) {
    EXPECT_FALSE(OpaqueSpans().covers(0, 0, 1, 1));
    RgbaImage shortImage = pictureOf({"##", "##"});
    // A 2 x 2 picture needs 16 bytes. The 8 left still hold an opaque first row, yet even its
    // first pixel must not be reported as covered.
    shortImage.pixels.resize(8);
    EXPECT_FALSE(OpaqueSpans(shortImage).covers(0, 0, 1, 1));
}
