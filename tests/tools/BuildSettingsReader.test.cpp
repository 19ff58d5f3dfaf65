// The generator's reading of the maker's other games from the build settings.
#include "BuildSettingsReader.h"

#include <gtest/gtest.h>

#include <string>

using assetgen::BuildSettingsReader;

namespace {

// Settings with `moreGames` ("" leaves the member out).
std::string settingsWith(const std::string& moreGames) {
    // The outer brace stays open here, so that a moreGames member can still be appended; the
    // return closes it.
    std::string text = R"({"app": {"title": "T"}, "textureKey": [1, 2, 3, 4])";
    if (!moreGames.empty())
        text += R"(, "moreGames": )" + moreGames;
    return text + "}";
}

// A complete entry. The accepted one-game case and the bad-weight case both use it, so the fields
// checked at the end of the test must match this text.
constexpr const char* kBunny =
    R"({"name": "Bunny", "storeId": "com.example.bunny", "otherStoreId": "1", "character": "bunny", "weight": 9})";

}  // namespace

TEST(BuildSettingsReaderTest, ReadsTheMoreGamesAndRefusesAnIncompleteOne) {
    struct Case {
        const char* name;
        std::string moreGames;
        bool accepted;
        std::size_t games;
    };
    // The bad-weight case puts a whole game before the broken one: one bad entry must refuse the
    // entire settings, not just be skipped. For refused cases the games count is never compared.
    const Case cases[] = {
        {"no games at all", "", true, 0},
        {"one whole game", std::string("[") + kBunny + "]", true, 1},
        {"a game without a character", R"([{"name": "X", "storeId": "a", "otherStoreId": "b", "weight": 1}])",
         false, 0},
        {"a weight that is no whole number", std::string("[") + kBunny + R"(, {"name": "X", "storeId": "a",
             "otherStoreId": "b", "character": "panda", "weight": "heavy"}])",
         false, 0},
        {"not a list", R"({"name": "X"})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto settings = BuildSettingsReader::parse(settingsWith(c.moreGames), "test");
        // Fatal on a mismatch, which ends the whole test. After it, an empty result means the
        // refusal was expected, and the loop moves on.
        ASSERT_EQ(settings.has_value(), c.accepted);
        if (!settings)
            continue;
        // This must be fatal too, since front() below needs a list that is not empty.
        ASSERT_EQ(settings->moreGames.size(), c.games);
        if (c.games == 1) {
            EXPECT_EQ(settings->moreGames.front().name, "Bunny");
            EXPECT_EQ(settings->moreGames.front().storeId, "com.example.bunny");
            EXPECT_EQ(settings->moreGames.front().character, "bunny");
            EXPECT_EQ(settings->moreGames.front().weight, 9);
        }
    }
}
