/*
 * Checks how BuildSettings reads a packaged settings.json, how an override file is merged over it,
 * and what happens when either one is missing or damaged. The tests write their files into the
 * fixture's temporary folder first and then ask the singleton, which loads the packaged file by
 * itself on first use. An explicit load() reads it again and puts the accepted overrides back on
 * top. Because the fixture captures log lines, the tests can also check how often a problem is
 * reported.
 */
#include "engine/platform/BuildSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PlatformFixture.h"

using engine::BuildSettings;

namespace {

// The 3 in "languages" is not a string, and getStringList gives the list back without it. The
// nested "store" object is what dotted keys such as "store.appId" step into.
const char* const kPackaged = R"({
    "appTitle": "Princess Puzzle",
    "httpTimeoutSeconds": 15,
    "adPacingSeconds": 30.5,
    "offline": false,
    "store": {"playBaseUrl": "https://localhost/store/apps/details?id=", "appId": "com.maker.princess"},
    "languages": ["en", "fr", 3, "de"]
})";

}  // namespace

class BuildSettingsTest : public PlatformFixture {
protected:
    static BuildSettings* settings() { return BuildSettings::getInstance(); }
};

TEST_F(BuildSettingsTest, ReadsTypedAndNestedValuesWithDefaults) {
    writeFile("res/settings.json", kPackaged);

    EXPECT_EQ(settings()->getString("appTitle"), "Princess Puzzle");
    EXPECT_EQ(settings()->getString("store.playBaseUrl"), "https://localhost/store/apps/details?id=");
    EXPECT_EQ(settings()->getInt("httpTimeoutSeconds"), 15);
    // The fraction is dropped: 30.5 reads as 30 here and as 30.5 through getFloat. Since 30.5 has
    // an exact binary form, the float can be compared with EXPECT_EQ.
    EXPECT_EQ(settings()->getInt("adPacingSeconds"), 30);
    EXPECT_EQ(settings()->getFloat("adPacingSeconds"), 30.5f);
    // The default passed is true, so a false result can only come from the file.
    EXPECT_FALSE(settings()->getBool("offline", true));
    EXPECT_EQ(settings()->getStringList("languages"), (std::vector<std::string>{"en", "fr", "de"}));
    EXPECT_TRUE(settings()->has("store"));

    // The keys fail to resolve in different ways: a name absent at the top or inside an object, a
    // step into a string, an empty part after or before the dot, and an empty key. "store." must
    // not fall back to the store object itself.
    for (const char* key : {"absent", "store.absent", "appTitle.deeper", "store.", ".store", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(settings()->getString(key, "fallback"), "fallback");
        EXPECT_EQ(settings()->getInt(key, 7), 7);
        EXPECT_TRUE(settings()->getStringList(key).empty());
    }
    // The wrong type gives the default too.
    EXPECT_EQ(settings()->getString("httpTimeoutSeconds", "x"), "x");
    EXPECT_EQ(settings()->getInt("appTitle", 9), 9);
    EXPECT_TRUE(settings()->getBool("httpTimeoutSeconds", true));
    EXPECT_TRUE(settings()->getStringList("appTitle").empty());
    // Absent keys and mismatched types count as ordinary lookups, so none of the calls above may
    // log.
    EXPECT_EQ(loggedText(), "");
}

TEST_F(BuildSettingsTest, OverridesMergeKeyByKeyAndSurviveReload) {
    writeFile("res/settings.json", kPackaged);
    // The text holds a comment and a comma after its last member, and both must be accepted.
    // "links.fanpage" is one literal key with a dot in it, yet the same dotted lookup has to find
    // it.
    const std::string overrides = writeFile("my-settings.json", R"({
        // hand-written, so comments are fine
        "appTitle": "Test Build",
        "store": {"appId": "com.test.princess"},
        "links.fanpage": "https://localhost/fanpage",
        "offline": true,
    })");

    ASSERT_TRUE(settings()->loadOverrides(overrides));
    auto check = [] {
        EXPECT_EQ(settings()->getString("appTitle"), "Test Build");
        EXPECT_EQ(settings()->getString("store.appId"), "com.test.princess");
        // The override's "store" names only appId. Replacing the whole object instead of merging
        // it would lose this packaged playBaseUrl.
        EXPECT_EQ(settings()->getString("store.playBaseUrl"), "https://localhost/store/apps/details?id=");
        EXPECT_EQ(settings()->getString("links.fanpage"), "https://localhost/fanpage");
        EXPECT_TRUE(settings()->getBool("offline"));
        EXPECT_EQ(settings()->getInt("httpTimeoutSeconds"), 15);
    };
    check();

    // An updated settings.json in the update folder wins, and the overrides still apply on top.
    writeFile("data/quendari/settings.json", R"({"httpTimeoutSeconds": 20, "store": {"playBaseUrl": "u"}})");
    // Passing true puts the folder at the front of the search order. At the back,
    // res/settings.json would be found first and the timeout would stay 15.
    engine::FileUtils::getInstance()->addSearchPath(path("data/quendari"), true);
    ASSERT_TRUE(settings()->load());
    EXPECT_EQ(settings()->getInt("httpTimeoutSeconds"), 20);
    EXPECT_EQ(settings()->getString("store.playBaseUrl"), "u");
    EXPECT_EQ(settings()->getString("store.appId"), "com.test.princess");
    EXPECT_EQ(settings()->getString("appTitle"), "Test Build");
}

// Unlike the names given to FileUtils, an override path may contain "..". The fixture has already
// created res/, so the path resolves to over.json in the test folder.
TEST_F(BuildSettingsTest, OverridePathFromTheCommandLineMayClimb) {
    writeFile("res/settings.json", kPackaged);
    writeFile("over.json", R"({"appTitle": "Climbed"})");
    EXPECT_TRUE(settings()->loadOverrides(path("res/../over.json")));
    EXPECT_EQ(settings()->getString("appTitle"), "Climbed");
}

TEST_F(BuildSettingsTest, BrokenFilesLogAndLeaveDefaults) {
    struct Case {
        const char* label;
        const char* packaged;  // null: no settings.json at all
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"missing", nullptr, "BuildSettings: settings.json not found"},
        {"malformed", "{\"appTitle\": ", "BuildSettings: malformed"},
        {"not an object", "[1, 2]", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        lines_.clear();
        // The previous case's instance has already tried to load. A new one makes the next
        // getString load again from the files as they are now.
        BuildSettings::destroyInstance();
        // Removing a file that is not there is no error, so this also works for the first case,
        // before any settings.json was written.
        std::filesystem::remove(path("res/settings.json"));
        if (c.packaged)
            writeFile("res/settings.json", c.packaged);
        EXPECT_EQ(settings()->getString("appTitle", "default title"), "default title");
        EXPECT_FALSE(settings()->load());
        // One line comes from the load that getString starts and one from the explicit load().
        EXPECT_EQ(countLogged(c.logged), 2) << loggedText();
    }
}

TEST_F(BuildSettingsTest, BrokenOverrideChangesNothing) {
    writeFile("res/settings.json", kPackaged);
    const std::vector<std::pair<std::string, const char*>> cases = {
        {path("absent.json"), "BuildSettings: settings override"},
        {writeFile("bad.json", "{\"appTitle\": \"x\""), "BuildSettings: malformed"},
        {writeFile("list.json", "[\"appTitle\"]"), "is not a JSON object"},
    };
    for (const auto& [file, logged] : cases) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(settings()->loadOverrides(file));
        // The log is not cleared between cases, so each text must match its own case's line and
        // none of the others.
        EXPECT_EQ(countLogged(logged), 1) << loggedText();
    }
    EXPECT_EQ(settings()->getString("appTitle"), "Princess Puzzle");
    EXPECT_TRUE(settings()->load());  // failed overrides are not replayed
    // Three failed overrides give three lines; loading the packaged file adds none.
    EXPECT_EQ(countLogged("BuildSettings"), 3);
}
