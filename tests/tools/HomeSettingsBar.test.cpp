// The home screen's settings bar in the generated pack: the layout's parts and what they show, the switches,
// and the princess's sparkle path.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/formats/CsbFile.h"
#include "tools/PackFiles.h"

namespace {

// Reads the settings bar's layouts, sheet and switch pictures from the pack and checks them
// against the sizes and positions the bar relies on. The tests get decoded nodes from readLayout,
// raw text from packText and pixels from packfiles::loadImage. A layout that fails to decode is
// reported here and comes back as an empty node, so the checks that follow fail on it in the
// ordinary way.
engine::CsbNodeData readLayout(const std::string& file) {
    const std::vector<uint8_t> bytes = packfiles::readBytes(packfiles::kResources + file);
    std::string error;
    const auto layout = engine::CsbFile::decode(std::string(bytes.begin(), bytes.end()), &error);
    EXPECT_TRUE(layout) << file << ": " << error;
    return layout.value_or(engine::CsbNodeData{});
}

std::string packText(const std::string& file) {
    const std::vector<uint8_t> bytes = packfiles::readBytes(packfiles::kResources + file);
    return {bytes.begin(), bytes.end()};
}

// Half the 120 units that the switch pictures measure in the test further down.
constexpr float kButtonRadius = 60.f;
// The bar sits 80 units in from the left edge: a folded part must clear it.
constexpr float kBarFromLeft = 80.f;

}  // namespace

TEST(HomeSettingsBar, TheBarLayoutHoldsTheEightPartsFoldedAndEveryPictureItShows) {
    const engine::CsbNodeData bar = readLayout("Home/Home/SettingNode.csb");
    const std::string buttonSheet = packText("Home/Home_btn/HomeBtn.plist");
    std::set<std::string> names;
    for (const engine::CsbNodeData& part : bar.children) {
        SCOPED_TRACE(part.name);
        names.insert(part.name);
        EXPECT_EQ(part.className, "Sprite");
        // A frame has to be a key in the sheet's plist, while other sources have to be files of
        // their own in the pack.
        if (part.image.source == engine::CsbImage::Source::Frame)
            EXPECT_NE(buttonSheet.find("<key>" + part.image.name + "</key>"), std::string::npos)
                << "a frame of the bar's sheet";
        else
            EXPECT_TRUE(std::filesystem::is_regular_file(packfiles::kResources + part.image.name));
        // The "setting" part is the origin the others fold away from. They need x below -140: at
        // -150 the right edge is -90, which clears -80, but at -140 it only touches and fails.
        if (part.name == "setting")
            EXPECT_EQ(part.position, engine::Vec2());
        else
            EXPECT_LT(part.position.x + kButtonRadius, -kBarFromLeft) << "out of sight while folded";
    }
    // Compared as a set, so the order of the parts in the layout is free.
    EXPECT_EQ(names, (std::set<std::string>{"setting", "music", "cbMusic", "cbSpeaker", "info", "share",
                                            "language", "helper"}));
}

TEST(HomeSettingsBar, EachSwitchHasAnOnAndAnOffPictureOfTheButtonsSize) {
    for (const char* prefix : {"Home/Home/music1_", "Home/Home/music2_"}) {
        SCOPED_TRACE(prefix);
        const engine::RgbaImage on = packfiles::loadImage(std::string(prefix) + "1.png");
        const engine::RgbaImage off = packfiles::loadImage(std::string(prefix) + "2.png");
        EXPECT_EQ(on.width, 120);
        EXPECT_EQ(on.height, 120);
        EXPECT_EQ(off.width, on.width);
        // Equal pixels would leave the player unable to tell on from off.
        EXPECT_NE(on.pixels, off.pixels);
    }
}

TEST(HomeSettingsBar, TheSparklePathHasItsPointsInOrderFromWhereItStarts) {
    const engine::CsbNodeData path = readLayout("Home/Home/parS.csb");
    // Stops the test here, since front() below needs at least one point.
    ASSERT_FALSE(path.children.empty());
    // Tags have to run 0, 1, 2 in child order, with no gap or repeat.
    for (std::size_t i = 0; i < path.children.size(); ++i)
        EXPECT_EQ(path.children[i].tag, static_cast<int>(i));
    EXPECT_EQ(path.children.front().position, engine::Vec2()) << "no jump at the start";
}
