/*
 * Checks the bridge between the game and its host in both directions. Going out, each static call
 * must arrive at the recording host as one method with its arguments, and must be skipped when
 * that method or the host is absent. Coming back, callbacks fired by the host must reach the
 * registered listener, at once from the main thread and on the next frame from another one.
 */
#include "services/HostBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/AdMobSonarListener.h"
#include "support/EngineHarness.h"
#include "support/RecordingHost.h"

namespace {

// Remembers what reached the listener, one text per operation.
class ListenerProbe : public AdMobSonarListener {
public:
    std::vector<std::string> heard;
    void admobDidDismissFullScreenContent(const std::string& name) override {
        heard.push_back("dismiss " + name);
    }
    void admobDidReceiveAd(const std::string& name) override { heard.push_back("receive " + name); }
    void admobReward(const std::string& name, int32_t amount) override {
        heard.push_back("reward " + name + " " + std::to_string(amount));
    }
};

class HostBridgeTest : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        auto recording = std::make_unique<RecordingHost>();
        // The raw pointer is taken before the move, since the bridge owns the host afterwards. It
        // may be used only while that host is installed, so a test that sets the host to null must
        // not touch it again.
        host = recording.get();
        HostBridge::setHost(std::move(recording));
    }
    void TearDown() override {
        HostBridge::setHost(nullptr);
        EngineHarness::TearDown();
    }

    RecordingHost* host = nullptr;
};

struct BridgeCall {
    const char* what;
    std::function<void()> call;
    HostMethod method;
    std::vector<std::string> args;
};

// One row for each outgoing call, with the host method and arguments it must produce. For
// AndroidShareText the third argument, the picture, is not expected at the host. A new bridge call
// needs a row here to be covered by the two tests that walk this list.
std::vector<BridgeCall> everyCall() {
    return {
        {"initAdInfo", [] { HostBridge::AdMob::initAdInfo("{}"); }, HostMethod::initAdInfo, {"{}"}},
        {"cache", [] { HostBridge::AdMob::cache("inter"); }, HostMethod::cacheAdmobAd, {"inter"}},
        {"show", [] { HostBridge::AdMob::show("inter"); }, HostMethod::showAdmobAd, {"inter"}},
        {"isAvailable",
         [] { (void)HostBridge::AdMob::isAvailable("inter"); },
         HostMethod::isAvailableAdmobAd,
         {"inter"}},
        {"checkInternet", [] { (void)HostBridge::Internet::checkInternet(); }, HostMethod::isConnected, {}},
        {"sendEvent",
         [] { HostBridge::GoogleAnalytics::sendEvent("c", "a", "l"); },
         HostMethod::SendGAEvent,
         {"c", "a", "l"}},
        {"saveToAlbum",
         [] { HostBridge::Gallery::saveToAlbum("Princess.jpg", "Album"); },
         HostMethod::saveToAlbum,
         {"Princess.jpg", "Album"}},
        {"AndroidShareText",
         [] { HostBridge::AndroidShare::AndroidShareText("Share via", "text", "pic.png"); },
         HostMethod::AndroidShareText,
         {"Share via", "text"}},
        {"openAppOnStore",
         [] { HostBridge::Utils::openAppOnStore("com.x"); },
         HostMethod::openAppOnStore,
         {"com.x"}},
        {"CheckAppIstalled",
         [] { (void)HostBridge::Utils::CheckAppIstalled("com.x"); },
         HostMethod::checkAppInstalled,
         {"com.x"}},
        {"openFacebookPage",
         [] { HostBridge::Facebook::openFacebookPage("page", "42"); },
         HostMethod::openFacebookPage,
         {"page", "42"}},
    };
}

}  // namespace

TEST_F(HostBridgeTest, EachCallReachesItsHostMethodWithItsArguments) {
    for (const BridgeCall& c : everyCall()) {
        host->clearCalls();
        c.call();
        ASSERT_EQ(host->calls().size(), 1u) << c.what;
        EXPECT_EQ(host->calls()[0].method, c.method) << c.what;
        EXPECT_EQ(host->calls()[0].args, c.args) << c.what;
    }
}

TEST_F(HostBridgeTest, AMissingMethodIsSkipped) {
    // All methods are removed before the first call is made, so no call can slip through to one
    // that is still there.
    for (const BridgeCall& c : everyCall())
        host->removeMethod(c.method);
    for (const BridgeCall& c : everyCall())
        c.call();
    EXPECT_TRUE(host->calls().empty());
}

TEST_F(HostBridgeTest, QueriesAnswerFalseWithoutTheMethodOrWithoutAHost) {
    host->setAvailable("inter", true);
    host->setInstalled("com.x", true);
    // These must be true first. Otherwise the false answers below could come from the host's state
    // and not from the missing method.
    ASSERT_TRUE(HostBridge::AdMob::isAvailable("inter"));
    ASSERT_TRUE(HostBridge::Internet::checkInternet());
    ASSERT_TRUE(HostBridge::Utils::CheckAppIstalled("com.x"));

    host->removeMethod(HostMethod::isAvailableAdmobAd);
    host->removeMethod(HostMethod::isConnected);
    host->removeMethod(HostMethod::checkAppInstalled);
    EXPECT_FALSE(HostBridge::AdMob::isAvailable("inter"));
    EXPECT_FALSE(HostBridge::Internet::checkInternet());
    EXPECT_FALSE(HostBridge::Utils::CheckAppIstalled("com.x"));

    HostBridge::setHost(nullptr);
    EXPECT_FALSE(HostBridge::Internet::checkInternet());
    HostBridge::GoogleAnalytics::sendEvent("c", "a", "l");  // nothing to reach, nothing breaks
}

TEST_F(HostBridgeTest, CallbacksFromTheMainThreadReachTheListenerAtOnce) {
    ListenerProbe probe;
    host->fireReceived("a");
    host->fireFullScreenDismissed("b");
    host->fireRewardedDismissed("c");
    host->fireReward("c", 5);
    // Closing a full-screen ad and closing a rewarded ad arrive as the same dismiss callback, told
    // apart only by the name.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"receive a", "dismiss b", "dismiss c", "reward c 5"}));
}

TEST_F(HostBridgeTest, CallbacksFromAnotherThreadWaitForTheNextFrame) {
    ListenerProbe probe;
    std::thread hostThread([this] {
        host->fireReceived("a");
        host->fireReward("a", 3);
    });
    // Joined before the check, so both callbacks have surely been fired and an empty list means
    // they are waiting. The frame then delivers them in the order they were fired.
    hostThread.join();
    EXPECT_TRUE(probe.heard.empty()) << "the listener only ever runs on the main thread";
    frames(1);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"receive a", "reward a 3"}));
}
