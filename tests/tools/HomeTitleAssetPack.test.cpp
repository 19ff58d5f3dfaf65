// The title screen's pictures in the generated pack: each there, of a size that fits where the home
// screen shows it, and with something drawn in it.
#include <gtest/gtest.h>

#include <string>

#include "tools/PackFiles.h"

namespace {

struct PictureCase {
    const char* path;
    int minWidth, maxWidth;
    int minHeight, maxHeight;
    // The least share of pixels that are not see-through.
    double minInk;
};

double inkShare(const engine::RgbaImage& image) {
    std::size_t inked = 0, pixels = 0;
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4, ++pixels)
        inked += image.pixels[alpha] > 0 ? 1 : 0;
    return pixels == 0 ? 0.0 : static_cast<double>(inked) / static_cast<double>(pixels);
}

}  // namespace

TEST(HomeTitleAssetPack, EveryPictureIsThereSizedForItsPlaceAndDrawn) {
    // The bounds follow the home screen's layout on 1334 wide screens from 601 to 750 high.
    const PictureCase cases[] = {
        // At 0.7, 271.7 from the right edge: no wider than the room on its right.
        {"Home/Home/play.png", 200, 700, 200, 500, 0.6},
        // At 0.7 under the button, centred on it: on screen both ways, and under the button on 601.
        {"Home/Home/quendari.png", 300, 700, 120, 380, 0.15},
        // At 1, centred on the middle of a 601 high screen, between the corner and the button.
        {"Home/Home/princess1.png", 200, 360, 300, 600, 0.25},
        {"Home/Home/princess2.png", 200, 360, 300, 600, 0.25},
        {"Home/Home/princess3.png", 200, 360, 300, 600, 0.25},
        {"Home/Home/princess4.png", 200, 360, 300, 600, 0.25},
        {"Home/Home/princess5.png", 200, 360, 300, 600, 0.25},
        {"Home/Home/princess6.png", 200, 360, 300, 600, 0.25},
        {"Home/tabExit.png", 150, 600, 100, 400, 0.6},
        // From 45 on the left, round a carousel that reaches 256 either side of its middle.
        {"quendari/ourgamePrincess.png", 420, 560, 240, 500, 0.6},
    };
    for (const PictureCase& picture : cases) {
        SCOPED_TRACE(picture.path);
        const engine::RgbaImage image = packfiles::loadImage(picture.path);
        EXPECT_GE(image.width, picture.minWidth);
        EXPECT_LE(image.width, picture.maxWidth);
        EXPECT_GE(image.height, picture.minHeight);
        EXPECT_LE(image.height, picture.maxHeight);
        EXPECT_GE(inkShare(image), picture.minInk);
    }
}
