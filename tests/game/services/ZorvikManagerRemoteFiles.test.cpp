/*
 * Runs the facade's two downloads, the game info and the publisher info, against test HTTP servers
 * and checks what reaches the store. A test provides an answer, calls a fetch helper and then
 * reads the store, the log and the server's request count. Answers arrive while frames pass, so
 * the helpers pump until a sign of a handled answer has been added. A failed or incomplete answer
 * leaves the first-run values in place and is asked for again by the next call, while an accepted
 * one is not fetched twice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/services/ServicesFixture.h"
#include "services/ZorvikManager.h"
#include "support/CannedHttpServer.h"
#include "support/LoopbackHttpServer.h"

namespace {

// Both switches are the opposite of what a first run stores (GMIsValidate false, GMUsingAdmobVideo
// true), so finding them changed proves that the answer was read.
constexpr const char* kGameInfo = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
    <key>isValid</key><true/>
    <key>isUsingAdmobVideo</key><false/>
</dict></plist>
)";

constexpr const char* kGameInfoWithoutVideo = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>isValid</key><true/></dict></plist>
)";

// The game-info and publisher-info files served by a real HTTP server on loopback.
class ZorvikManagerRemoteFilesTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::FileUtils::getInstance()->createDirectory(writableDir() + "www");
        server = std::make_unique<LoopbackHttpServer>(writableDir() + "www");
        ASSERT_TRUE(server->isRunning());
        // The URLs come from the running server, so the settings can be overridden only after it
        // has started.
        overrideSettings(R"({"remote": {"gameInfoUrl": ")" + server->url("number.plist") +
                         R"(", "publisherInfoUrl": ")" + server->url("pubinfo.txt") + R"("}})");
        // The first use of the facade writes the first-run values, which the failure tests later
        // expect to find unchanged.
        facade = ZorvikManager::getInstance();
    }
    void TearDown() override {
        // The server reads from the fixture's writable directory, so it is stopped before the base
        // class tears down.
        server.reset();
        ServicesFixture::TearDown();
    }

    void serve(const std::string& name, const std::string& content) { writeFile("www/" + name, content); }

    // Asks for the game info and lets frames pass until the answer was handled.
    void fetchGameInfo() {
        // Counted before the call, so that lines from an earlier fetch do not end the wait. If the
        // pump gives up, the assertion fails the test but returns from this helper only; the test
        // body runs on.
        const int before = handledGameInfo();
        facade->getGameInfo();
        ASSERT_TRUE(pumpUntil([&] { return handledGameInfo() > before; }));
    }
    void fetchPublisherInfo() {
        const int before = handledPublisherInfo();
        facade->getPubId();
        ASSERT_TRUE(pumpUntil([&] { return handledPublisherInfo() > before; }));
    }
    [[nodiscard]] int handledGameInfo() const {
        // The texts cover the outcomes met here: switches stored, a failed status, and an answer
        // or URL that could not be used. An outcome logged under another text would leave
        // fetchGameInfo waiting until its pump gives up.
        return countLogged("Updated TestBoolean") + countLogged("load game false:") +
               countLogged("game info:");
    }
    [[nodiscard]] int handledPublisherInfo() const {
        // Failures are recognised by the log, success by the stored "A", so a body meant to
        // succeed has to begin with "A;". The stored part rises from 0 to 1 once, which means a
        // second success in the same test would not be noticed.
        return countLogged("publisher info:") + (store()->getStringForKey("GMAppstorePubKey") == "A" ? 1 : 0);
    }

    std::unique_ptr<LoopbackHttpServer> server;
    ZorvikManager* facade = nullptr;
};

}  // namespace

TEST_F(ZorvikManagerRemoteFilesTest, TheGameInfoSwitchesAreStoredFromTheTemporaryFile) {
    serve("number.plist", kGameInfo);
    fetchGameInfo();
    EXPECT_TRUE(store()->getBoolForKey("GMIsValidate", false));
    EXPECT_FALSE(store()->getBoolForKey("GMUsingAdmobVideo", true));
    EXPECT_TRUE(logged("Updated TestBoolean 0"));
    const std::string kept = engine::FileUtils::getInstance()->getWritablePath() + "temp.plist";
    // Compared with the whole served text: the copy on disk is the answer as received, not a
    // dictionary written out again.
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(kept), kGameInfo);

    // Fetched once for the process: later calls send nothing.
    facade->getGameInfo();
    // Gives an unwanted request time to reach the server before the requests are counted.
    step(1.f);
    EXPECT_EQ(server->requestsFor("number.plist"), 1);
}

TEST_F(ZorvikManagerRemoteFilesTest, AMissingSwitchIsStoredAsFalse) {
    serve("number.plist", kGameInfoWithoutVideo);
    // Shows that the value is true beforehand, so the false found at the end comes from the answer
    // that lacks the key. A missing switch is not the same as no change.
    ASSERT_TRUE(store()->getBoolForKey("GMUsingAdmobVideo", false)) << "the first run's value";
    fetchGameInfo();
    EXPECT_TRUE(store()->getBoolForKey("GMIsValidate", false));
    EXPECT_FALSE(store()->getBoolForKey("GMUsingAdmobVideo", true));
}

// Three attempts on one facade: a 404, a property list cut short and the whole file. The two
// failures must leave the stored values alone and also leave the facade ready to ask again, hence
// three requests in the end.
TEST_F(ZorvikManagerRemoteFilesTest, AFailedOrBrokenAnswerChangesNothingAndIsAskedAgainNextTime) {
    fetchGameInfo();  // not served yet: 404
    EXPECT_TRUE(logged("load game false:404"));
    serve("number.plist", "<plist><dict><key>isValid</key><true/>");  // cut short
    fetchGameInfo();
    EXPECT_TRUE(logged("game info: the answer is not a property-list dictionary"));
    EXPECT_FALSE(store()->getBoolForKey("GMIsValidate", true));
    EXPECT_TRUE(store()->getBoolForKey("GMUsingAdmobVideo", false));

    serve("number.plist", kGameInfo);
    fetchGameInfo();
    EXPECT_TRUE(store()->getBoolForKey("GMIsValidate", false));
    EXPECT_EQ(server->requestsFor("number.plist"), 3);
}

// No frame passes between the two calls, so the first request is still open when the second is
// made. What holds the second back is the request being under way, not a stored result.
TEST_F(ZorvikManagerRemoteFilesTest, ARequestInFlightIsNotSentTwice) {
    serve("number.plist", kGameInfo);
    facade->getGameInfo();
    facade->getGameInfo();
    ASSERT_TRUE(pumpUntil([&] { return logged("Updated TestBoolean"); }));
    step(0.5f);
    EXPECT_EQ(server->requestsFor("number.plist"), 1);
}

TEST_F(ZorvikManagerRemoteFilesTest, AnUnreachableServerIsLoggedAndRetried) {
    // The facade already exists when the URL changes and must still use the new one, so the URL is
    // read when a request is made. Nothing is expected to answer there, and without an HTTP status
    // the log shows 0.
    overrideSettings(R"({"remote": {"gameInfoUrl": "http://127.0.0.1:9/number.plist"}})");
    fetchGameInfo();
    EXPECT_TRUE(logged("load game false:0"));
    fetchGameInfo();
    // The second line proves that a failed connection does not leave the request marked as under
    // way.
    EXPECT_EQ(countLogged("load game false:0"), 2);
}

TEST_F(ZorvikManagerRemoteFilesTest, AnEmptyUrlAsksNobodyAndKeepsTheStoredValues) {
    // Both files are really served, so a request count of zero means that nobody asked, not that
    // nothing was there.
    serve("number.plist", kGameInfo);
    serve("pubinfo.txt", "A;B;C;D");
    store()->setStringForKey("GMPlayPubKey", "pub:Kept");
    overrideSettings(R"({"remote": {"gameInfoUrl": "", "publisherInfoUrl": ""}})");
    facade->getGameInfo();
    facade->getPubId();
    step(1.f);
    EXPECT_EQ(countLogged("game info: no URL in the build settings"), 1);
    EXPECT_EQ(countLogged("publisher info: no URL in the build settings"), 1);
    EXPECT_EQ(countLogged("load game false"), 0);
    EXPECT_TRUE(store()->getBoolForKey("GMUsingAdmobVideo", false)) << "the first run's value stays";
    EXPECT_EQ(store()->getStringForKey("GMPlayPubKey"), "pub:Kept");
    EXPECT_EQ(server->requestsFor("number.plist") + server->requestsFor("pubinfo.txt"), 0);

    // Nothing is left waiting: with a URL, the next call asks.
    overrideSettings(R"({"remote": {"gameInfoUrl": ")" + server->url("number.plist") + R"("}})");
    fetchGameInfo();
    EXPECT_FALSE(store()->getBoolForKey("GMUsingAdmobVideo", true));
}

// Fields are split at the semicolons and stored by position. The fifth one is ignored and takes
// the line end with it, so the fourth is stored as plain "D".
TEST_F(ZorvikManagerRemoteFilesTest, ThePublisherInfoFillsTheFourNames) {
    serve("pubinfo.txt", "A;B;C;D;E\n");
    fetchPublisherInfo();
    EXPECT_EQ(store()->getStringForKey("GMAppstorePubKey"), "A");
    EXPECT_EQ(store()->getStringForKey("GMPlayPubKey"), "B");
    EXPECT_EQ(store()->getStringForKey("fanpageNameKey"), "C");
    EXPECT_EQ(store()->getStringForKey("fanpageIDKey"), "D");
    facade->getPubId();
    step(1.f);
    EXPECT_EQ(server->requestsFor("pubinfo.txt"), 1);
}

TEST_F(ZorvikManagerRemoteFilesTest, APublisherInfoThatIsShortOrNotTextChangesNothing) {
    struct Case {
        const char* body;
        const char* message;
    };
    // The order matters, as both cases share one facade: after the short text nothing is asked any
    // more, so with the cases swapped the second fetch would wait in vain. The first body has four
    // fields, so the control character alone makes it unusable.
    const Case cases[] = {
        // Not text is asked again later; a short text counts as the answer (it is not asked again).
        {"A;B\x01;C;D", "publisher info: the answer is not plain text; nothing changed"},
        {"A;B;C", "publisher info: 3 fields instead of 4; nothing changed"},
    };
    for (const Case& c : cases) {
        serve("pubinfo.txt", c.body);
        fetchPublisherInfo();
        EXPECT_TRUE(logged(c.message)) << c.body;
        // Both bodies begin with a usable "A", so the old name still being there shows that no
        // field is stored unless the whole answer is accepted.
        EXPECT_EQ(store()->getStringForKey("GMAppstorePubKey"), "1450000000") << c.body;
        EXPECT_EQ(store()->getStringForKey("GMPlayPubKey"), "pub:Example Kids") << c.body;
    }
}

TEST_F(ZorvikManagerRemoteFilesTest, APublisherInfoThatFailedIsAskedAgainNextTime) {
    fetchPublisherInfo();
    EXPECT_TRUE(logged("publisher info: status 404"));
    serve("pubinfo.txt", "A;B;C;D");
    fetchPublisherInfo();
    EXPECT_EQ(store()->getStringForKey("fanpageIDKey"), "D");
    // One request for the 404 and one for the good answer: a failed status does not count as the
    // answer.
    EXPECT_EQ(server->requestsFor("pubinfo.txt"), 2);
}

TEST_F(ZorvikManagerRemoteFilesTest, AnAnswerThatDidNotCompleteChangesNothingAndIsAskedAgain) {
    CannedHttpServer canned;
    ASSERT_GT(canned.port(), 0);
    // Points the facade away from the fixture's file server to one whose raw answer can be chosen,
    // including a length that does not match the body.
    overrideSettings(R"({"remote": {"gameInfoUrl": ")" + canned.url("number.plist") +
                     R"(", "publisherInfoUrl": ")" + canned.url("pubinfo.txt") + R"("}})");
    const std::string gameInfo = kGameInfo;
    const std::string publisherInfo = "A;B;C;D";
    // Trailing blanks leave both files as valid as they were, only too big for the 64 KiB cap.
    const std::string padding(70 * 1024, ' ');
    struct Case {
        const char* what;
        std::string gameInfoAnswer;
        std::string publisherInfoAnswer;
    };
    // The second argument is the length announced. In the first case it is 100 more than the body
    // holds, so the answer ends early although its content is complete; in the second it matches,
    // and the size alone is the reason to refuse.
    const Case cases[] = {
        {"cut short", CannedHttpServer::okAnswer(gameInfo, gameInfo.size() + 100),
         CannedHttpServer::okAnswer(publisherInfo, publisherInfo.size() + 100)},
        {"over the size cap",
         CannedHttpServer::okAnswer(gameInfo + padding, gameInfo.size() + padding.size()),
         CannedHttpServer::okAnswer(publisherInfo + padding, publisherInfo.size() + padding.size())},
    };
    const std::string keptGameInfo = engine::FileUtils::getInstance()->getWritablePath() + "temp.plist";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server holds one answer at a time, so it is set anew before each of the two fetches.
        canned.setAnswer(c.gameInfoAnswer);
        fetchGameInfo();
        canned.setAnswer(c.publisherInfoAnswer);
        fetchPublisherInfo();
        EXPECT_TRUE(logged("game info: the answer did not complete"));
        EXPECT_TRUE(logged("publisher info: the answer did not complete"));
        EXPECT_FALSE(store()->getBoolForKey("GMIsValidate", true));
        EXPECT_TRUE(store()->getBoolForKey("GMUsingAdmobVideo", false));
        // A refused answer must not leave a copy on disk either.
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(keptGameInfo));
        EXPECT_EQ(store()->getStringForKey("GMAppstorePubKey"), "1450000000");
        EXPECT_EQ(store()->getStringForKey("GMPlayPubKey"), "pub:Example Kids");
    }

    canned.setAnswer(CannedHttpServer::okAnswer(gameInfo, gameInfo.size()));
    fetchGameInfo();
    canned.setAnswer(CannedHttpServer::okAnswer(publisherInfo, publisherInfo.size()));
    fetchPublisherInfo();
    EXPECT_TRUE(store()->getBoolForKey("GMIsValidate", false));
    EXPECT_EQ(store()->getStringForKey("GMAppstorePubKey"), "A");
    // Two refused answers and the good one make three requests for each file.
    EXPECT_EQ(canned.requestsFor("number.plist"), 3);
    EXPECT_EQ(canned.requestsFor("pubinfo.txt"), 3);
}
