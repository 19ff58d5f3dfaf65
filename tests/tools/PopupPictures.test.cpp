// The popups' pictures in the generated pack: each flag in its own colours, and the sparkle's round.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/formats/CsbFile.h"
#include "tools/PackFiles.h"

namespace {

constexpr int kRowWidth = 220;
constexpr int kRowHeight = 100;
// Leaves 12 pixels free above and below the flag in a row 100 high.
constexpr double kFlagHeight = 76;

struct Probe {
    double x, y;  // a point of the flag, as fractions of its width and height
    // Packed as 0xRRGGBB, the layout colourAt returns.
    uint32_t rgb;
};

struct FlagCase {
    const char* code;
    double aspect;  // height over width
    std::vector<Probe> probes;
};

// The colour of the flag's point in its list row, the flag centred in the row.
uint32_t colourAt(const engine::RgbaImage& row, double aspect, const Probe& probe) {
    // With aspect 2/3 the flag is 114 wide and starts at x 53, y 12, so the probe (0.5, 0.5) reads
    // pixel (110, 50). The fractions must stay within the flag, as the pixel is read without a
    // bounds check; alpha is ignored.
    const double width = kFlagHeight / aspect;
    const int x = static_cast<int>((kRowWidth - width) / 2 + probe.x * width);
    const int y = static_cast<int>((kRowHeight - kFlagHeight) / 2 + probe.y * kFlagHeight);
    const uint8_t* p = &row.pixels[(static_cast<std::size_t>(y) * row.width + x) * 4];
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// Each channel may differ by up to 4, which absorbs small rounding in drawing: 0xc8 matches 0xcc
// but not 0xcd. Channels are compared apart, because a difference of the packed numbers would
// weigh red far above blue.
bool near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 4)
            return false;
    }
    return true;
}

}  // namespace

TEST(PopupPictures, EachFlagShowsItsCountrysColoursWhereTheyBelong) {
    // Probes sit well inside an area of one colour, such as 0.17, 0.5 and 0.83 for the middles of
    // three equal stripes, so softened edges do not disturb them.
    const FlagCase cases[] = {
        {"en", 0.5, {{0.5, 0.5, 0xc8102e}, {0.3, 0.08, 0x012169}, {0.5, 0.2, 0xc8102e}}},
        {"fr", 2.0 / 3, {{0.17, 0.5, 0x0055a4}, {0.5, 0.5, 0xffffff}, {0.83, 0.5, 0xef4135}}},
        {"de", 0.6, {{0.5, 0.17, 0x000000}, {0.5, 0.5, 0xdd0000}, {0.5, 0.83, 0xffce00}}},
        {"it", 2.0 / 3, {{0.17, 0.5, 0x009246}, {0.5, 0.5, 0xffffff}, {0.83, 0.5, 0xce2b37}}},
        {"pt", 2.0 / 3, {{0.1, 0.5, 0x046a38}, {0.9, 0.5, 0xda291c}}},
        {"es", 2.0 / 3, {{0.8, 0.12, 0xaa151b}, {0.8, 0.5, 0xf1bf00}, {0.8, 0.88, 0xaa151b}}},
        {"nl", 2.0 / 3, {{0.5, 0.17, 0xae1c28}, {0.5, 0.5, 0xffffff}, {0.5, 0.83, 0x21468b}}},
        {"ru", 2.0 / 3, {{0.5, 0.17, 0xffffff}, {0.5, 0.5, 0x0039a6}, {0.5, 0.83, 0xd52b1e}}},
        {"tr", 2.0 / 3, {{0.05, 0.5, 0xe30a17}, {0.2, 0.5, 0xffffff}, {0.9, 0.9, 0xe30a17}}},
        {"jp", 2.0 / 3, {{0.5, 0.5, 0xbc002d}, {0.1, 0.1, 0xffffff}}},
        {"ko", 2.0 / 3, {{0.05, 0.5, 0xffffff}, {0.5, 0.3, 0xcd2e3a}, {0.5, 0.7, 0x0047a0}}},
        {"cn", 2.0 / 3, {{5.0 / 30, 5.0 / 20, 0xffde00}, {0.8, 0.8, 0xee1c25}}},
        {"vi", 2.0 / 3, {{0.5, 0.5, 0xffff00}, {0.1, 0.1, 0xda251d}}},
        {"id", 2.0 / 3, {{0.5, 0.25, 0xce1126}, {0.5, 0.75, 0xffffff}}},
        {"th", 2.0 / 3, {{0.5, 0.08, 0xa51931}, {0.5, 0.25, 0xf4f5f8}, {0.5, 0.5, 0x2d2a4a}}},
    };
    for (const FlagCase& flag : cases) {
        SCOPED_TRACE(flag.code);
        // The plain and the clicked row share the same probes, so the clicked look must leave the
        // flag's colours and place unchanged.
        for (const std::string suffix : {"", "_click"}) {
            const engine::RgbaImage row =
                packfiles::loadImage("Language/Country/" + std::string(flag.code) + suffix + ".png");
            // Fatal, since colourAt computes positions from these sizes and an empty picture has
            // no pixels to read.
            ASSERT_EQ(row.width, kRowWidth);
            ASSERT_EQ(row.height, kRowHeight) << "fifteen rows fill the list's 1500 points";
            for (const Probe& probe : flag.probes) {
                const uint32_t seen = colourAt(row, flag.aspect, probe);
                EXPECT_TRUE(near(seen, probe.rgb))
                    << suffix << " at " << probe.x << ", " << probe.y << ": " << std::hex << seen;
            }
        }
        const engine::RgbaImage logo =
            packfiles::loadImage("Language/LogoCountry/" + std::string(flag.code) + ".png");
        EXPECT_GT(logo.width, 0);
    }
}

TEST(PopupPictures, TheSparklesRoundHasItsPointsInOrderAndTheMarkerTheGameDrops) {
    std::ifstream in(packfiles::kResources + "Language/parAround.csb", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto layout = engine::CsbFile::decode(bytes, &error);
    ASSERT_TRUE(layout) << error;
    // The set sorts the tags and merges equal ones, which lets the checks below look at just its
    // two ends.
    std::set<int> tags;
    for (const engine::CsbNodeData& child : layout->children)
        tags.insert(child.tag);
    // erase() returns how many it removed, so this proves that tag 30 is there and also takes it
    // out of the sequence.
    ASSERT_EQ(tags.erase(30), 1u);
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(*tags.begin(), 0);
    // Distinct whole numbers starting at 0 have no gap exactly when the last is the count less
    // one: 0, 1, 3 would give 3 against an expected 2.
    EXPECT_EQ(*tags.rbegin(), static_cast<int>(tags.size()) - 1) << "tags 0 to n - 1, none missing";
    // The first child in the file's order, which need not be the one with the lowest tag.
    EXPECT_EQ(layout->children.front().position.x, 0.f) << "the round starts where the sparkle is";
}
