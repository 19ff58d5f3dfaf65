/*
 * Wraps a recording host in the logging one and checks that calls going in and callbacks coming
 * out leave JSON lines in a file and still reach the other side. install() builds the pair and
 * returns the inner host, which the tests question or use to fire callbacks. The log is read back
 * while the host is still installed, so lines can't wait in a buffer until it closes.
 */
#include "host/LoggingHost.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "services/AdMobSonarListener.h"
#include "services/HostBridge.h"
#include "support/EngineHarness.h"
#include "support/RecordingHost.h"

namespace {

// Adds the amounts up, so a reward of 5 delivered twice would show as 10.
class RewardProbe : public AdMobSonarListener {
public:
    int rewards = 0;
    void admobReward(const std::string&, int32_t amount) override { rewards += amount; }
};

class LoggingHostTest : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        logPath = writableDir() + "host.jsonl";
    }
    void TearDown() override {
        HostBridge::setHost(nullptr);
        EngineHarness::TearDown();
    }
    // The returned host belongs to the logging host, which belongs to HostBridge, so the pointer
    // lasts until the next setHost.
    RecordingHost* install(const std::string& path) {
        auto recording = std::make_unique<RecordingHost>();
        RecordingHost* inner = recording.get();
        HostBridge::setHost(std::make_unique<LoggingHost>(std::move(recording), path));
        return inner;
    }
    // A log that can't be opened gives an empty list, which the callers' size checks then catch.
    std::vector<std::string> readLines() const {
        std::ifstream in(logPath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string logPath;
};

std::vector<std::string> argsOf(const rapidjson::Document& line) {
    std::vector<std::string> args;
    for (const auto& arg : line["args"].GetArray())
        args.emplace_back(arg.GetString());
    return args;
}

}  // namespace

TEST_F(LoggingHostTest, EveryCallIsOneJsonLineAndStillReachesTheHost) {
    RecordingHost* inner = install(logPath);
    inner->setAvailable("inter", true);
    // The quotes and the newline have to be escaped: a raw newline would split this record and
    // make four lines out of three calls.
    HostBridge::GoogleAnalytics::sendEvent("cat \"quoted\"", "act", "lab\nel");
    EXPECT_TRUE(HostBridge::AdMob::isAvailable("inter"));
    // The picture's path is passed on to the host but kept out of the log, so the expected record
    // has two arguments, not three.
    HostBridge::AndroidShare::AndroidShareText("Share via", "hello", "secret/picture.jpg");

    const auto lines = readLines();
    // Stops here on a wrong count, as the loop uses the line's index to read the three expected
    // entries.
    ASSERT_EQ(lines.size(), 3u);
    struct Expected {
        const char* call;
        std::vector<std::string> args;
        int result;  // -1: none
    };
    const Expected expected[] = {
        {"SendGAEvent", {"cat \"quoted\"", "act", "lab\nel"}, -1},
        {"isAvailableAdmobAd", {"inter"}, 1},
        {"AndroidShareText", {"Share via", "hello"}, -1},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rapidjson::Document line;
        line.Parse(lines[i].c_str());
        ASSERT_FALSE(line.HasParseError()) << lines[i];
        EXPECT_STREQ(line["call"].GetString(), expected[i].call);
        EXPECT_EQ(argsOf(line), expected[i].args);
        EXPECT_TRUE(line["time"].IsNumber());
        if (expected[i].result < 0)
            EXPECT_FALSE(line.HasMember("result")) << lines[i];
        else
            EXPECT_EQ(line["result"].GetBool(), expected[i].result == 1);
    }
    EXPECT_EQ(inner->calls().size(), 3u);
}

TEST_F(LoggingHostTest, CallbacksAreLoggedAndPassedOnToTheGame) {
    // No call here registers the probe, so building it has to be enough, and that comes before the
    // reward fires.
    RewardProbe probe;
    RecordingHost* inner = install(logPath);
    inner->fireReward("video", 5);
    // Gives the callback a frame to arrive before the probe is read.
    frames(1);

    EXPECT_EQ(probe.rewards, 5);
    const auto lines = readLines();
    ASSERT_EQ(lines.size(), 1u);
    rapidjson::Document line;
    line.Parse(lines[0].c_str());
    EXPECT_STREQ(line["callback"].GetString(), "admobRewardEvent");
    // Arguments are logged as strings, so the amount 5 comes back as "5".
    EXPECT_EQ(argsOf(line), (std::vector<std::string>{"video", "5"}));
}

TEST_F(LoggingHostTest, AnUnwritableLogIsReportedAndCallsStillGoThrough) {
    // Opening a file doesn't create its folders, so this path fails whatever the user's rights.
    RecordingHost* inner = install(writableDir() + "no/such/folder/host.jsonl");
    HostBridge::Utils::openAppOnStore("com.x");
    EXPECT_TRUE(logged("host log: cannot open"));
    EXPECT_EQ(inner->countCalls(HostMethod::openAppOnStore, "com.x"), 1);
}
