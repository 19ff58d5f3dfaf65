/*
 * Opens outside links through the ZorvikManager facade and checks that a press-and-hold check
 * stands between the request and the list of opened addresses. The fixture puts a real DesktopHost
 * over a running scene; the tests ask for a link, reach the shown check through the host's gate,
 * drive it with touches and stepped time, then compare openedUrls(). A counter on the scene
 * beneath tells whether touches leak through the check.
 */
#include "host/GrownUpGate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FileLoaders.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "game/services/ServicesFixture.h"
#include "host/DesktopHost.h"
#include "services/ZorvikManager.h"
#include "shell/SettingsKeys.h"

namespace fs = std::filesystem;

namespace {

// The desktop host over a running scene that counts the touches reaching it, with the check's real
// pictures from the pack, so the buttons have their real sizes.
class GrownUpGateTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        for (const char* file : {"Desktop/ad-panel.png", "Desktop/ad-close.png", "Desktop/gate-hold.png",
                                 "Desktop/gate-ring.png"}) {
            // copy_file makes no folders and fails on an existing target, so the parent is made
            // first and resourcesDir has to start without these pictures.
            fs::create_directories(fs::path(resourcesDir + file).parent_path());
            fs::copy_file(fs::path(PRINCESS_RESOURCES_DIR) / file, resourcesDir + file);
        }
        engine::FileLoaders::connect();
        auto made = std::make_unique<DesktopHost>();
        // HostBridge takes ownership below, so this plain pointer is good only until the next
        // setHost.
        desktop = made.get();
        HostBridge::setHost(std::move(made));
        host = nullptr;  // the recording host goes
        engine::Scene* scene = runScene(engine::Scene::create());
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            // Claims the touch, so the scene would count any touch that the check fails to
            // swallow.
            return true;
        };
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }
    void TearDown() override {
        // The host goes while the file loaders and the engine are still up; `desktop` must not be
        // used after this.
        HostBridge::setHost(nullptr);
        engine::FileLoaders::disconnect();
        ServicesFixture::TearDown();
    }

    // Asked anew each time, because the check comes and goes; null when none shows.
    [[nodiscard]] GrownUpCheck* shownCheck() const { return desktop->getGrownUpGate().getShownCheck(); }
    // A node's position is in its parent's space, so the parent does the conversion and the node
    // must have one.
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // Holds the check's button down for `seconds`, then lets go.
    void holdFor(float seconds) {
        // Worked out once, before the touch: a hold that passes removes the check, and its button
        // can't be asked for a position at release.
        const engine::Vec2 button = centreOf(shownCheck()->getHoldButton());
        touchBegan(button);
        step(seconds);
        touchEnded(button);
        step(kStep);
    }

    DesktopHost* desktop = nullptr;
    int touchesBeneath = 0;
};

}  // namespace

TEST_F(GrownUpGateTest, EveryLinkThatLeavesTheGameWaitsForTheCheck) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    // The publisher's list is searched by this value, percent-encoded: the colon becomes %3A and
    // the space %20 in the expected address.
    engine::UserDefault::getInstance()->setStringForKey(SettingsKeys::kPlayPublisher, "pub:Example Kids");
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* url;
    };
    const Case cases[] = {
        {"store page", [&] { facade->openAppOnStore("com.example.unicorn", "1470000000"); },
         "https://play.example.com/store/apps/details?id=com.example.unicorn"},
        {"other store", [&] { facade->openAppOnAppStore("", "1470000000"); },
         "https://apps.example.com/app/id1470000000"},
        {"publisher's list", [&] { facade->openMoreGame(); }, "market://search?q=pub%3AExample%20Kids"},
        {"social page", [&] { facade->openFanpage(); }, "https://social.example.com/1000001"},
        {"maker's site", [&] { facade->openWebsite(); }, "https://www.example.org/studio"},
    };
    // Opened addresses pile up over the cases, so in the third round the list holds two before the
    // hold and three after it.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        step(kStep);
        ASSERT_NE(shownCheck(), nullptr);
        EXPECT_EQ(openedUrls(), expected) << "nothing opens before the check is passed";
        // 2.1 seconds is enough to pass, while the 1.5 seconds used in the next test is not.
        holdFor(2.1f);
        expected.emplace_back(c.url);
        EXPECT_EQ(openedUrls(), expected);
        // The check has to be gone before the next case, since a link asked for while one shows is
        // dropped.
        EXPECT_EQ(shownCheck(), nullptr);
    }
    EXPECT_EQ(touchesBeneath, 0) << "the game beneath takes no touches while the check shows";
}

TEST_F(GrownUpGateTest, LettingGoEarlyEmptiesTheRingAndOpensNothing) {
    ZorvikManager::getInstance()->openAppOnStore("com.example.unicorn", "");
    ASSERT_NE(shownCheck(), nullptr);
    holdFor(1.5f);
    // Still above half after the release and one more step, so the ring drains over time instead
    // of jumping to zero.
    EXPECT_GT(shownCheck()->getHeldShare(), 0.5f);
    step(1.f);
    EXPECT_EQ(shownCheck()->getHeldShare(), 0.f) << "short holds never add up to a pass";
    // A tap in the corner, away from the button, must neither close the check nor reach the scene.
    tap(engine::Vec2(20.f, 20.f));
    // With the first hold this makes 3 seconds, more than a pass needs, yet nothing may open
    // because the share fell to zero in between.
    holdFor(1.5f);
    EXPECT_TRUE(openedUrls().empty());
    EXPECT_NE(shownCheck(), nullptr);
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(GrownUpGateTest, ACancelledCheckDropsItsLink) {
    struct Case {
        const char* what;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"close button", [this] { tap(centreOf(shownCheck()->getCloseButton())); }},
        {"back key", [this] { keyBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZorvikManager::getInstance()->openAppOnStore("com.example.unicorn", "");
        ASSERT_NE(shownCheck(), nullptr);
        c.cancel();
        EXPECT_EQ(shownCheck(), nullptr);
        // Longer than a full hold, so a link that was only delayed would show up here.
        step(3.f);
        EXPECT_TRUE(openedUrls().empty());
    }
    EXPECT_EQ(countLogged("grown-up check: cancelled; dropped the link"), 2);
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(GrownUpGateTest, ASecondLinkWhileTheCheckShowsIsDropped) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->openAppOnStore("com.example.first", "");
    // The first link keeps the check: the one hold below opens it alone, and the second is not
    // queued behind it.
    facade->openAppOnStore("com.example.second", "");
    EXPECT_TRUE(logged("grown-up check: already showing; dropped the link"));
    holdFor(2.1f);
    EXPECT_EQ(openedUrls(),
              std::vector<std::string>{"https://play.example.com/store/apps/details?id=com.example.first"});
}

TEST_F(GrownUpGateTest, WithTheCheckSwitchedOffALinkOpensAtOnce) {
    // The host has existed since SetUp, so the switch has to work on a running host, without
    // building a new one.
    overrideSettings(R"({"host": {"grownUpCheck": false}})");
    ZorvikManager::getInstance()->openAppOnStore("com.example.unicorn", "");
    EXPECT_EQ(shownCheck(), nullptr);
    EXPECT_EQ(openedUrls(),
              std::vector<std::string>{"https://play.example.com/store/apps/details?id=com.example.unicorn"});
}

TEST_F(GrownUpGateTest, AHostGoneWithTheCheckShowingTakesItAndItsLinkAlong) {
    ZorvikManager::getInstance()->openAppOnStore("com.example.unicorn", "");
    ASSERT_NE(shownCheck(), nullptr);
    // Fetched before the host goes: afterwards `desktop` dangles, so the check can only be looked
    // for by name under this layer.
    engine::Node* layer = engine::Director::getInstance()->getNotificationNode();
    HostBridge::setHost(nullptr);
    EXPECT_EQ(layer->getChildByName(GrownUpCheck::kNodeName), nullptr);
    step(3.f);
    EXPECT_TRUE(openedUrls().empty());
}
