/*
 * Calls the game's outward actions, such as store pages, sharing, web links and banners, mostly
 * through the ZorvikManager facade, and checks what comes out at the other end. That end is the
 * recording host, the list of opened links and the log. The date gates are tested by fixing the
 * local clock, and stored keys are set directly where a test needs other values.
 */
#include "services/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/ServicesFixture.h"
#include "services/ZorvikManager.h"

namespace {

class GameManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The facade has to be fetched before the calls are cleared, so that nothing its start-up
        // sends to the host is counted in a test.
        facade = ZorvikManager::getInstance();  // writes the first run's names
        host->clearCalls();
    }
    // With exactly one call this gives its arguments. Otherwise it gives a single text such as "<0
    // calls>" or "<2 calls>", so the comparison fails with the count in its message instead of
    // reading a missing element.
    [[nodiscard]] std::vector<std::string> onlyCallArgs(HostMethod method) const {
        const auto calls = host->callsTo(method);
        return calls.size() == 1 ? calls[0].args
                                 : std::vector<std::string>{"<" + std::to_string(calls.size()) + " calls>"};
    }

    ZorvikManager* facade = nullptr;
};

}  // namespace

TEST_F(GameManagerTest, NothingRunsBeforeAnActionIsSet) {
    facade->runActionAfterParentGate();
    GameManager::getInstance()->runActionAfterParentGate();
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(openedUrls().empty());
}

TEST_F(GameManagerTest, TheStorePageActionOpensTheFirstIdAndLogsIt) {
    facade->setActionAfterParentGate(OPEN_APP_ON_STORE, "com.example.unicorn", "1470000000");
    facade->runActionAfterParentGate();
    EXPECT_EQ(onlyCallArgs(HostMethod::openAppOnStore), std::vector<std::string>{"com.example.unicorn"});
    // The event carries the same id that the host was asked to open. The second id turns up only
    // in the log line.
    EXPECT_EQ(onlyCallArgs(HostMethod::SendGAEvent),
              (std::vector<std::string>{"moreGameAND", "moregame", "com.example.unicorn"}));
    EXPECT_TRUE(logged("openAppOnPlayStore adnroid id: com.example.unicorn, ios ID: 1470000000"));
    EXPECT_TRUE(openedUrls().empty()) << "the other id is not used";

    facade->runActionAfterParentGate();
    EXPECT_EQ(host->countCalls(HostMethod::openAppOnStore, "com.example.unicorn"), 2) << "the action stays";
}

TEST_F(GameManagerTest, TheGameListActionSearchesTheStoredPublisherWithoutALog) {
    facade->setActionAfterParentGate(OPEN_MORE_GAME, "", "");
    facade->runActionAfterParentGate();
    EXPECT_EQ(openedUrls(), std::vector<std::string>{"market://search?q=pub%3AExample%20Kids"});
    EXPECT_EQ(host->countCalls(HostMethod::SendGAEvent), 0);
}

TEST_F(GameManagerTest, RemoteTextIsEncodedWhereverItEntersALink) {
    // A publisher name from the remote file must stay one query value.
    store()->setStringForKey("GMPlayPubKey", "pub:a&b=c#d e/../x");
    facade->openMoreGame();
    facade->openAppOnAppStore("com.example.unicorn", "14?x=1#y");
    // Unencoded, the & would start another query parameter and the # a fragment. In the second
    // link the ? would end the path. The event below still gets the id as it was passed in.
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{"market://search?q=pub%3Aa%26b%3Dc%23d%20e%2F..%2Fx",
                                                      "https://apps.example.com/app/id14%3Fx%3D1%23y"}));
    EXPECT_EQ(onlyCallArgs(HostMethod::SendGAEvent),
              (std::vector<std::string>{"moreGameIOS", "moregame", "14?x=1#y"}));
}

TEST_F(GameManagerTest, TheShareActionSharesTheGamesLink) {
    facade->setActionAfterParentGate(SHARE_SOCIAL, "", "");
    facade->runActionAfterParentGate();
    EXPECT_EQ(onlyCallArgs(HostMethod::AndroidShareText),
              (std::vector<std::string>{"Share via", "https://share.example.com/princess"}));
}

TEST_F(GameManagerTest, SharingAPictureHandsOverOnlyTheTitleAndTheText) {
    facade->shareImage(engine::FileUtils::getInstance()->getWritablePath() + "Princess.jpg");
    // The picture's path is not among the arguments.
    EXPECT_EQ(onlyCallArgs(HostMethod::AndroidShareText),
              (std::vector<std::string>{
                  "Share via", "Princess Test game Download: https://download.example.com/princess"}));
}

TEST_F(GameManagerTest, GalleryAndSocialPageGoToTheHost) {
    facade->saveToAlbum("Princess.jpg", "ZorvikGamePrincess");
    facade->openFanpage();
    EXPECT_EQ(onlyCallArgs(HostMethod::saveToAlbum),
              (std::vector<std::string>{"Princess.jpg", "ZorvikGamePrincess"}));
    EXPECT_EQ(onlyCallArgs(HostMethod::openFacebookPage),
              (std::vector<std::string>{"ExampleKids", "1000001"}));
}

TEST_F(GameManagerTest, AnInstalledGameIsWhatTheHostSays) {
    host->setInstalled("com.example.unicorn", true);
    EXPECT_TRUE(facade->checkAppIstalled("com.example.unicorn", "1470000000"));
    EXPECT_FALSE(facade->checkAppIstalled("com.example.dragon", "1470000001"));
}

TEST_F(GameManagerTest, WebSitesOpenOnlyAsWebLinks) {
    facade->openWebsite();
    facade->openWebsite("https://www.example.org/help");
    facade->openWebsite("file:///etc/passwd");
    facade->openWebsite("javascript:alert(1)");
    EXPECT_EQ(openedUrls(),
              (std::vector<std::string>{"https://www.example.org/studio", "https://www.example.org/help"}));
}

TEST_F(GameManagerTest, TheReviewGateOpensOnItsFlagOrAfterTheTwentyEighthOfMay2019) {
    // 1 June has a smaller day than 28, and 1 January 2020 a smaller month than May, so year,
    // month and day cannot be tested each on its own. The closed date after 2031 shows that an
    // open result is not remembered.
    const GateDate dates[] = {
        {2019, 5, 28, false}, {2019, 5, 29, true}, {2019, 6, 1, true},
        {2020, 1, 1, true},   {2031, 2, 3, true},  {2019, 1, 1, false},
    };
    GameManager* plain = GameManager::getInstance();
    for (const GateDate& date : dates) {
        date.makeToday();
        EXPECT_EQ(plain->getIsValidate(), date.open) << date.text();
    }
    // The line uses the raw tm fields: years since 1900, so 119 is 2019, and months from 0, so 4
    // is May.
    EXPECT_TRUE(logged("year:119 , month:4, day:28"));

    // Back on a date that keeps the gate closed, so only the flag can open it.
    LocalClock::setFixed(LocalClock::date(2019, 5, 28));
    store()->setBoolForKey("GMIsValid", true);
    EXPECT_TRUE(plain->getIsValidate());
}

TEST_F(GameManagerTest, TheOtherDateTestOpensFromTheYear2020) {
    // Not the same rule as getIsValidate: 29 March 2019 is open here although the later 28 May is
    // closed.
    const GateDate dates[] = {
        {2019, 5, 28, false}, {2019, 12, 1, true}, {2020, 1, 1, true}, {2019, 3, 29, true}};
    for (const GateDate& date : dates) {
        date.makeToday();
        EXPECT_EQ(GameManager::getInstance()->isValid(), date.open) << date.text();
    }
}

TEST_F(GameManagerTest, ABannerNeedsTheConnectionAndAnOpenGate) {
    writeAdConfig(kFamilyConfig);
    host->setAvailable("banner", true);
    struct Case {
        bool online;
        int year;
        bool shown;
    };
    // Each of the first two rows lacks one condition: the connection, then the gate, which is
    // closed on 1 January 2019. The third has both. The calls are cleared in each round, so a
    // count belongs to its own row, and the refused tries must not block the last one.
    const Case cases[] = {{false, 2024, false}, {true, 2019, false}, {true, 2024, true}};
    for (const Case& c : cases) {
        host->clearCalls();
        host->setConnected(c.online);
        LocalClock::setFixed(LocalClock::date(c.year, 1, 1));
        facade->showBanner(0);
        EXPECT_EQ(host->countCalls(HostMethod::showAdmobAd, "banner"), c.shown ? 1 : 0) << c.online << c.year;
    }
    EXPECT_TRUE(facade->getIsShowBanner());
}
