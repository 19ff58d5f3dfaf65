// The house-ad card's pictures in the generated pack: the card is never an empty frame.
#include <gtest/gtest.h>

#include "tools/PackFiles.h"

namespace {

// Checks the ad card's pictures for exact size, a see-through corner, some solid pixel and, where
// the case asks for it, a solid middle. Alpha is the fourth byte of a pixel, in rows from y 0, and
// alphaAt does no range check of its own.
uint8_t alphaAt(const engine::RgbaImage& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

bool anyOpaque(const engine::RgbaImage& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] == 255)
            return true;
    }
    return false;
}

}  // namespace

TEST(HouseAdPictures, EachPictureHasItsSizeAndShowsSomething) {
    struct Case {
        const char* file;
        int width;
        int height;
        bool solidMiddle;
    };
    const Case cases[] = {
        {"Desktop/ad-panel.png", 960, 640, true},   {"Desktop/ad-close.png", 112, 112, true},
        {"Desktop/ad-ring.png", 136, 136, false},   {"Desktop/gate-hold.png", 340, 340, true},
        {"Desktop/gate-ring.png", 340, 340, false}, {"Desktop/promo-fallback.png", 640, 400, true},
        {"Desktop/promo-name.png", 820, 130, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const engine::RgbaImage image = packfiles::loadImage(c.file);
        // The sizes stop the test when wrong, because the middle is looked up from the expected
        // size and could lie outside a smaller picture.
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        EXPECT_TRUE(anyOpaque(image));
        EXPECT_EQ(alphaAt(image, 0, 0), 0) << "round or rounded: the corner is see-through";
        if (c.solidMiddle) {
            EXPECT_EQ(alphaAt(image, c.width / 2, c.height / 2), 255);
        }
    }
}
