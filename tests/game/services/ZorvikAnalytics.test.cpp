/*
 * Follows analytics events from the game's facades through ZorvikAnalytics to the recording host,
 * and checks the texts sent and the counters kept in the user store. The facades test for a
 * connection before they send; the forwarder beneath them does not. Some logs depend on earlier
 * calls: an install log reports the clicks counted since the last one, and the language log runs
 * once per process. For that reason the parameterised cases at the end set up the store and the
 * language before their single logLanguage() call.
 */
#include "services/ZorvikAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/ServicesFixture.h"
#include "services/ZorvikManager.h"

namespace {

class ZorvikAnalyticsTest : public ServicesFixture {
protected:
    // Keeps the three fields of each event, where sentCategories() of the base fixture returns
    // just the first.
    [[nodiscard]] std::vector<std::vector<std::string>> sentEvents() const {
        std::vector<std::vector<std::string>> events;
        for (const HostCall& call : host->callsTo(HostMethod::SendGAEvent))
            events.push_back(call.args);
        return events;
    }
};

using Events = std::vector<std::vector<std::string>>;

}  // namespace

TEST_F(ZorvikAnalyticsTest, TheForwarderSendsEverythingAndScreensWithoutTheirClass) {
    host->setConnected(false);  // the forwarder has no online test: the facade does that
    ZorvikAnalytics::getInstance()->setLogEvent("c", "a", "l");
    // A screen travels as an ordinary event: its name takes the first field, the class is dropped
    // and the other two fields stay empty.
    ZorvikAnalytics::getInstance()->setCurrentScreen("HomeScreen", "HomeScene");
    EXPECT_EQ(sentEvents(), (Events{{"c", "a", "l"}, {"HomeScreen", "", ""}}));
}

TEST_F(ZorvikAnalyticsTest, BothFacadesSendOnlyWhileOnline) {
    // ZorvikManager is used through a GameManager pointer, so both are held to the same behaviour.
    GameManager* facades[] = {GameManager::getInstance(), ZorvikManager::getInstance()};
    for (GameManager* facade : facades) {
        // Removes the events of the facade before, since both send to the same host.
        host->clearCalls();
        host->setConnected(false);
        facade->setLogEvent("show_ads_error", "", "");
        facade->setCurrentScreen("easyScreen", "EasyMode");
        EXPECT_EQ(host->countCalls(HostMethod::SendGAEvent), 0);
        host->setConnected(true);
        facade->setLogEvent("show_ads_error", "", "");
        facade->setCurrentScreen("easyScreen", "EasyMode");
        // Exactly the two calls made online appear. What was logged offline is dropped, not kept
        // for later.
        EXPECT_EQ(sentEvents(), (Events{{"show_ads_error", "", ""}, {"easyScreen", "", ""}}));
    }
}

TEST_F(ZorvikAnalyticsTest, LanguageIsLoggedOncePerProcess) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->logLanguage();
    const std::size_t first = sentEvents().size();
    // A first run sends three events: session, language and update, as in the "FirstRun" case
    // below.
    EXPECT_EQ(first, 3u);
    facade->logLanguage();
    EXPECT_EQ(sentEvents().size(), first);
    EXPECT_EQ(store()->getIntegerForKey("GMSession", 0), 1) << "the run is counted once";
}

TEST_F(ZorvikAnalyticsTest, OfflineTheRunIsCountedButNothingSent) {
    host->setConnected(false);
    ZorvikManager::getInstance()->logLanguage();
    EXPECT_EQ(host->countCalls(HostMethod::SendGAEvent), 0);
    // The run is counted in the store before the connection matters, so offline runs still move
    // the session number on.
    EXPECT_EQ(store()->getIntegerForKey("GMSession", 0), 1);
}

TEST_F(ZorvikAnalyticsTest, TheInstallLogCountsTheClicksSinceTheLastOne) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    // With a click count of zero the call does nothing at all, and it does not create the key
    // either.
    facade->setLogInstallMoreGame("Unicorn", false);
    EXPECT_TRUE(sentEvents().empty()) << "no click, no log";
    EXPECT_FALSE(store()->hasKey("CLICK_MENU_Unicorn"));

    // The first click comes from the menu and the other two do not, yet they share one counter,
    // which reaches 3. The clicks send events of their own, so the calls are cleared before the
    // install is checked.
    for (int click = 0; click < 3; ++click)
        facade->setLogClickMoreGame("Unicorn", click == 0);
    EXPECT_EQ(store()->getIntegerForKey("CLICK_MENU_Unicorn", 0), 3);
    host->clearCalls();
    facade->setLogInstallMoreGame("Unicorn", true);
    EXPECT_EQ(sentEvents(), (Events{{"Unicorn_MGInstall_MENU_3", "", ""}}));
    // The default of -1 shows that the counter was written back as 0 and not deleted. The second
    // install call then finds no clicks and sends nothing, so the number of events stays at 1.
    EXPECT_EQ(store()->getIntegerForKey("CLICK_MENU_Unicorn", -1), 0);
    facade->setLogInstallMoreGame("Unicorn", false);
    EXPECT_EQ(sentEvents().size(), 1u);
}

TEST_F(ZorvikAnalyticsTest, ALongGameNameKeepsItsInstallCount) {
    // Game names come from a file the asset update may replace: their length is not ours to choose.
    const std::string longName(300, 'g');
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->setLogClickMoreGame(longName, false);
    facade->setLogClickMoreGame(longName, false);
    host->clearCalls();
    facade->setLogInstallMoreGame(longName, false);
    // The count comes at the end of the text, after 300 characters of name, so a text cut to a
    // fixed length would lose it. Without the menu flag the "_MENU" part is missing.
    EXPECT_EQ(sentEvents(), (Events{{longName + "_MGInstall_2", "", ""}}));
}

TEST_F(ZorvikAnalyticsTest, PromotedGameLogsCarryTheSameTextInAllThreeFields) {
    // The flag adds "_MENU" to the text for both showing and clicking. Unlike the install log,
    // which fills just the first field, these repeat the text in all three.
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->setLogAddMoreGame("Unicorn", true);
    facade->setLogAddMoreGame("Unicorn", false);
    facade->setLogClickMoreGame("Unicorn", true);
    facade->setLogClickMoreGame("Unicorn", false);
    EXPECT_EQ(sentEvents(), (Events{{"Unicorn_MGSHOW_MENU", "Unicorn_MGSHOW_MENU", "Unicorn_MGSHOW_MENU"},
                                    {"Unicorn_MGSHOW", "Unicorn_MGSHOW", "Unicorn_MGSHOW"},
                                    {"Unicorn_MGClick_MENU", "Unicorn_MGClick_MENU", "Unicorn_MGClick_MENU"},
                                    {"Unicorn_MGClick", "Unicorn_MGClick", "Unicorn_MGClick"}}));
}

// The run, language and update log, once per process: each case is its own test (and process).
struct LanguageLogCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    int storedSession;  // -1: absent
    int storedVersion;  // -1: absent
    const char* language;
    // The categories in the order they are sent; a missing update event is part of what is
    // expected.
    std::vector<std::string> sent;
    int sessionAfter;
    int versionAfter;
};

// GoogleTest finds this through the type's namespace and uses it to describe the parameter in its
// output, in place of a dump of the object's bytes.
void PrintTo(const LanguageLogCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageLogTest : public ServicesFixture, public ::testing::WithParamInterface<LanguageLogCase> {};

TEST_P(LanguageLogTest, CountsTheRunAndLogsLanguageAndUpdate) {
    const LanguageLogCase& c = GetParam();
    // A negative value leaves the key out of the store, so the code under test meets a truly
    // absent key and not a stored 0.
    if (c.storedSession >= 0)
        store()->setIntegerForKey("GMSession", c.storedSession);
    if (c.storedVersion >= 0)
        store()->setIntegerForKey("GMIsUpdate", c.storedVersion);
    ZorvikManager* facade = ZorvikManager::getInstance();
    // The language must be set before logLanguage(), which has no second chance in the same
    // process.
    facade->setLanguage(c.language);
    facade->logLanguage();
    EXPECT_EQ(sentCategories(), c.sent);
    EXPECT_EQ(store()->getIntegerForKey("GMSession", 0), c.sessionAfter);
    EXPECT_EQ(store()->getIntegerForKey("GMIsUpdate", 0), c.versionAfter);
}

// The session number goes up by one and stops at 200: 199 becomes 200, 200 stays, and a stored 250
// is brought down to 200. The update event is sent when the stored version is absent or 1, and 2
// is stored afterwards. With 2 or 3 stored there is no event and the value is kept, so a higher
// version is not lowered.
INSTANTIATE_TEST_SUITE_P(
    ZorvikAnalytics, LanguageLogTest,
    ::testing::Values(
        LanguageLogCase{"FirstRun", -1, -1, "", {"session_1", "language_", "update_version_0"}, 1, 2},
        LanguageLogCase{"RunNumber200", 199, 2, "fr", {"session_200", "language_fr"}, 200, 2},
        LanguageLogCase{"StaysAt200", 200, 3, "en", {"session_200", "language_en"}, 200, 3},
        LanguageLogCase{
            "OlderVersion", 250, 1, "vi", {"session_200", "language_vi", "update_version_2"}, 200, 2}),
    [](const ::testing::TestParamInfo<LanguageLogCase>& tested) { return std::string(tested.param.name); });
