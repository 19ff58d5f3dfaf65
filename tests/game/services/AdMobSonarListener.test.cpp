/*
 * Sends static events and checks which listener object hears them. Constructing a listener
 * registers it if none is registered yet, and destroying the registered one clears the place, so
 * the lifetime of a probe decides who is reached. With no listener an event is dropped.
 */
#include "services/AdMobSonarListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each callback down as one text, so a single comparison covers the order, the kind and the
// arguments.
class Probe : public AdMobSonarListener {
public:
    std::vector<std::string> heard;
    void admobDidFailToReceiveAdWithError(const std::string& name, const std::string& error) override {
        heard.push_back("fail " + name + " " + error);
    }
    void admobDidFailToPresentFullScreenContentWithError(const std::string& name) override {
        heard.push_back("present-fail " + name);
    }
    void admobWillPresentScreen(const std::string& name) override { heard.push_back("present " + name); }
};

}  // namespace

TEST(AdMobSonarListener, TheFirstListenerStaysUntilItIsGone) {
    EXPECT_EQ(AdMobSonarListener::getListener(), nullptr);
    {
        Probe first;
        // Built while first is alive, so it does not take over and hears nothing.
        Probe second;
        EXPECT_EQ(AdMobSonarListener::getListener(), &first);
        AdMobSonarListener::admobWillPresentScreenEvent("x");
        EXPECT_EQ(first.heard, std::vector<std::string>{"present x"});
        EXPECT_TRUE(second.heard.empty());
    }
    EXPECT_EQ(AdMobSonarListener::getListener(), nullptr);
    AdMobSonarListener::admobDidReceiveAdEvent("nobody listens");  // does nothing
}

TEST(AdMobSonarListener, RelaysWithoutAHostCallerStillReachTheListener) {
    Probe probe;
    AdMobSonarListener::admobDidFailToReceiveAdEvent("inter", "no fill");
    AdMobSonarListener::admobDidFailToPresentFullScreenEvent("inter");
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"fail inter no fill", "present-fail inter"}));
}
