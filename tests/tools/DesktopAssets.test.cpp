// The desktop files of the generated pack: the icon set a desktop entry names and the picture of the
// house-ad card, read back from the build's Resources folder.
#include <gtest/gtest.h>

#include <string>

#include "tools/PackFiles.h"

namespace {

using packfiles::kResources;
using packfiles::loadImage;
using packfiles::readBytes;

int alphaAt(const engine::RgbaImage& image, int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

TEST(DesktopAssets, EachIconIsARoundBadgeOfItsOwnSize) {
    for (const int size : {48, 128, 256}) {
        SCOPED_TRACE(size);
        const engine::RgbaImage icon = loadImage("Desktop/icon-" + std::to_string(size) + ".png");
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        // Clear in the corners, so a panel's colour shows round the badge; solid across its middle.
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(alphaAt(icon, x, y), 0) << x << "," << y;
        for (const int x : {size / 4, size / 2, size * 3 / 4})
            EXPECT_EQ(alphaAt(icon, x, size / 2), 255) << x;
    }
}

TEST(DesktopAssets, TheScalableIconIsAnSvgPictureOfTheSameBadge) {
    const std::vector<uint8_t> bytes = readBytes(kResources + "Desktop/icon.svg");
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_NE(text.find("</svg>"), std::string::npos);
    // Drawn as shapes, not a picture wrapped in a file.
    EXPECT_EQ(text.find("<image"), std::string::npos);
}

TEST(DesktopAssets, ThePromotedGamesPictureFillsTheCard) {
    const engine::RgbaImage promo = loadImage("Desktop/promo-game.png");
    ASSERT_EQ(promo.width, 640);
    ASSERT_EQ(promo.height, 400);
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {320, 200}, {0, 399}, {639, 399}})
        EXPECT_EQ(alphaAt(promo, x, y), 255) << x << "," << y;
}

}  // namespace
