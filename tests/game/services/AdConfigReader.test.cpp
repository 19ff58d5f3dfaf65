/*
 * Feeds JSON texts to AdConfigReader::read and checks both the ads it returns and the lines it
 * logs. A fault on the way down to the ads object gives an empty result and one message, while a
 * fault inside one ad drops just that ad. The fixture collects the log through a sink, so a test
 * can compare the messages exactly.
 */
#include "services/AdConfigReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

class AdConfigReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setStderrEnabled(false);
        // The sink captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        sink = engine::Log::addSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { engine::Log::removeSink(sink); }

    std::vector<std::string> lines;
    int sink = 0;
};

// The argument must be a whole JSON value: "[]" becomes {"android":{"AdMob":{"ads":[]}}}.
std::string withAds(const std::string& ads) {
    return R"({"android":{"AdMob":{"ads":)" + ads + "}}}";
}

}  // namespace

TEST_F(AdConfigReaderTest, EveryStructureFaultIsLoggedAndReadsNothing) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The rows go one level deeper step by step: unparsable text, then android, AdMob and ads. A
    // parent that is no object, such as [1,2], counts as lacking the member, and keys are
    // case-sensitive, so Admob does not match AdMob.
    const std::vector<Case> cases = {
        {"{not json", "1 error parsing the json sdkbox_config"},
        {"", "1 error parsing the json sdkbox_config"},
        {R"({"ios":{}})", "error parsing the json sdkbox_config no member: android"},
        {R"([1,2])", "error parsing the json sdkbox_config no member: android"},
        {R"({"android":{"Admob":{}}})", "error parsing the json sdkbox_config no member Admob"},
        {R"({"android":"AdMob"})", "error parsing the json sdkbox_config no member Admob"},
        {R"({"android":{"AdMob":{"ad":{}}}})", "error parsing the json sdkbox_config no member ads"},
        {withAds("[]"), "error parsing the json sdkbox_config no object"},
        {withAds("\"inter\""), "error parsing the json sdkbox_config no object"},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_TRUE(AdConfigReader::read(c.text).empty()) << c.text;
        EXPECT_EQ(lines, std::vector<std::string>{c.message}) << c.text;
    }
}

TEST_F(AdConfigReaderTest, AFaultyAdIsSkippedAndTheOthersKept) {
    const auto ads = AdConfigReader::read(withAds(R"({
        "broken": 3,
        "untyped": {"is_designed_for_families": true},
        "unflagged": {"type": "interstitial"},
        "inter": {"type": "interstitial", "is_designed_for_families": true, "id": "ignored"}
    })"));
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads.at("inter").type, kAdTypeInterstitial);
    // One line for each skipped ad. A missing family flag is logged with the same text as a
    // missing type, so the last two lines are equal. The extra id member causes no line.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"error parsing the json sdkbox_config setting ads member wrong",
                                        "error parsing the json sdkbox_config ads no member type",
                                        "error parsing the json sdkbox_config ads no member type"}));
}

TEST_F(AdConfigReaderTest, TypesAndTheFamilyFlagComeFromEachAd) {
    const auto ads = AdConfigReader::read(withAds(R"({
        "a": {"type": "banner", "is_designed_for_families": false},
        "b": {"type": "interstitial", "is_designed_for_families": true},
        "c": {"type": "rewarded_video", "is_designed_for_families": "true"},
        "d": {"type": "appopen", "is_designed_for_families": 1},
        "e": {"type": "Interstitial", "is_designed_for_families": true},
        "f": {"type": 1, "is_designed_for_families": true}
    })"));
    struct Expected {
        const char* name;
        int type;
        bool families;
    };
    // Only the JSON value true sets the flag, so "true" and 1 read as false. A type that is
    // unknown, differently cased or not a string falls back to banner. Such an ad is kept without
    // a log line, because both members are present.
    const Expected expected[] = {
        {"a", kAdTypeBanner, false},  {"b", kAdTypeInterstitial, true}, {"c", kAdTypeRewardedVideo, false},
        {"d", kAdTypeAppOpen, false}, {"e", kAdTypeBanner, true},       {"f", kAdTypeBanner, true},
    };
    ASSERT_EQ(ads.size(), std::size(expected));
    for (const Expected& e : expected) {
        EXPECT_EQ(ads.at(e.name).type, e.type) << e.name;
        EXPECT_EQ(ads.at(e.name).designedForFamilies, e.families) << e.name;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(AdConfigReaderTest, ANameGivenTwiceKeepsItsLaterEntry) {
    // The two entries differ in both fields, so a mix of the old and the new one would show.
    const auto ads = AdConfigReader::read(withAds(R"({
        "x": {"type": "interstitial", "is_designed_for_families": false},
        "x": {"type": "rewarded_video", "is_designed_for_families": true}
    })"));
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads.at("x").type, kAdTypeRewardedVideo);
    EXPECT_TRUE(ads.at("x").designedForFamilies);
}
