/*
 * Checks the service facade against a host that records what it is asked: how the pacing clock
 * admits or refuses interstitials, which events and analytics a request causes, what a first run
 * stores and when the date gate opens. Ad tests start with makeFacade, set what the host has
 * loaded, feed the clock through update and compare the host's calls, the events the fixture
 * collected and the stored values. The clock and the show counter outlast a single request, so
 * tests that loop over cases with one facade clear the recorded calls and events between passes
 * where they compare exact lists.
 */
#include "services/ZorvikManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/services/ServicesFixture.h"
#include "services/ZorvikAds.h"

namespace {

class ZorvikManagerTest : public ServicesFixture {
protected:
    // The facade with the family ads declared and the ad manager in a running scene, as in a mode scene.
    ZorvikManager* makeFacade() {
        // The config is written before the facade is asked for, so that it is in place when
        // initFirebase starts the ad services.
        writeAdConfig(kFamilyConfig);
        ZorvikManager* facade = ZorvikManager::getInstance();
        facade->initFirebase();
        runSceneWith(ZorvikAds::getInstance());
        // Starting the services already reaches the host (initAdInfo is one such call). Emptying
        // the record here lets a test expect an exact or even empty list for its own requests.
        host->clearCalls();
        return facade;
    }
    // One interstitial request with the pacing clock past its 30 s.
    void requestPastTheInterval(ZorvikManager* facade, const std::string& placement) {
        // The time is added to what the clock holds, so 30.5 is enough from zero and also after an
        // earlier request, which sets the clock back to zero. This needs a timer count of at most
        // one: with two running, 30.5 would add just 15.25.
        facade->update(30.5f);
        facade->showInterstial(placement);
    }
    // The ad manager dismisses what it showed, as the host reports it.
    void dismissShownInterstitial() { host->fireFullScreenDismissed("inter"); }
};

}  // namespace

// Exactly 30 is still too early. The refused request is answered with "0" within the call, and the
// clock keeps its 30 instead of restarting, so the time already waited is not lost.
TEST_F(ZorvikManagerTest, AtExactlyThirtyClockSecondsTheAnswerComesAtOnceWithoutAnAttempt) {
    ZorvikManager* facade = makeFacade();
    host->setAvailable("inter", true);
    facade->update(30.f);
    facade->showInterstial("ads_easy_next_btn");
    EXPECT_EQ(interstitialEvents, std::vector<std::string>{"0"});
    EXPECT_TRUE(host->calls().empty()) << "not even the connectivity is asked";
    EXPECT_FLOAT_EQ(facade->getPacingClock(), 30.f);
}

// The restart depends on the request having been let through, not on how it ends: offline, without
// an ad or with one shown, the clock returns to zero. A request that fails is answered with "0" in
// the same call, while the event for a shown ad comes later.
TEST_F(ZorvikManagerTest, EveryRequestPastTheIntervalRestartsTheClockAndGetsOneEvent) {
    struct Case {
        const char* what;
        bool online;
        bool adLoaded;
        // Availability queries the loaded ad still answers before it expires; -1: it does not expire.
        int queriesBeforeExpiry;
        // What has arrived by the time the request returns; empty for a shown ad, whose event is
        // still owed.
        std::vector<std::string> eventsAtOnce;
        std::vector<std::string> sent;
        int shownCount;
    };
    // The show counter is not reset between cases, so the one case that shows an ad has to be the
    // last: a case after it would expect 0 and find 1.
    const std::vector<Case> cases = {
        {"offline", false, true, -1, {"0"}, {}, 0},
        {"no ad loaded", true, false, -1, {"0"}, {"show_ads_error"}, 0},
        {"the ad expired between the query and the show", true, true, 1, {"0"}, {"show_ads_error"}, 0},
        {"an ad shown",
         true,
         true,
         -1,
         {},
         {"show_ads_at_1", "show_ads_tier1_at_1", "inter", "ads_hard_to_home"},
         1},
    };
    ZorvikManager* facade = makeFacade();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        interstitialEvents.clear();
        host->clearCalls();
        host->setConnected(c.online);
        host->setAvailable("inter", c.adLoaded);
        // With 1, the first query still finds the ad and the next one does not, so the request
        // ends like one that found no ad.
        if (c.queriesBeforeExpiry >= 0)
            host->expireAfterQueries("inter", c.queriesBeforeExpiry);
        requestPastTheInterval(facade, "ads_hard_to_home");
        EXPECT_FLOAT_EQ(facade->getPacingClock(), 0.f);
        EXPECT_EQ(interstitialEvents, c.eventsAtOnce);
        EXPECT_EQ(sentCategories(), c.sent);
        EXPECT_EQ(store()->getIntegerForKey("GMADSShowNumber", 0), c.shownCount);
        // The same number serves for the stored counter and the show calls, because a failed
        // attempt must change neither.
        EXPECT_EQ(host->countCalls(HostMethod::showAdmobAd), c.shownCount);
        // However it went, the caller hears exactly one event.
        step(7.f);
        // For the failed cases this shows that no second event follows the immediate one. For the
        // shown ad it shows that the owed event came, although the test itself fires no dismissal.
        EXPECT_EQ(interstitialEvents.size(), 1u);
    }
    // The offline case sends no analytics, so the log is where its reason can be seen.
    EXPECT_TRUE(logged("ads_interstitial not internet"));
}

// A miss also triggers the next load. No frame is stepped between the request and the check, so
// the load for "inter" must be asked for inside the request itself.
TEST_F(ZorvikManagerTest, NoLoadedInterstitialAsksTheAdManagerToLoadAtOnce) {
    ZorvikManager* facade = makeFacade();
    requestPastTheInterval(facade, "ads_easy_to_home");
    EXPECT_EQ(host->countCalls(HostMethod::cacheAdmobAd, "inter"), 1);
    EXPECT_EQ(host->countCalls(HostMethod::showAdmobAd), 0);
}

// The counter rises with each shown ad, and the numbered events go out for 1, 2, 10 and 20 only.
// The placement name is sent every time, milestone or not.
TEST_F(ZorvikManagerTest, TheFirstTwoAndEveryTenthInterstitialAreMilestones) {
    ZorvikManager* facade = makeFacade();
    host->setAvailable("inter", true);
    for (int count = 1; count <= 20; ++count) {
        host->clearCalls();
        requestPastTheInterval(facade, "ads_easy_next_btn");
        // Nothing steps the director in this loop, so the dismissal has to be fired by hand to end
        // one ad before the next is requested.
        dismissShownInterstitial();
        EXPECT_EQ(store()->getIntegerForKey("GMADSShowNumber", 0), count);
        // 1 and 2 pass the first test, 10 and 20 the second; 3 fails both, since 3 % 10 is 3.
        // Expecting 0 for the other counts matters as much as expecting 1 here, as it catches a
        // numbered event sent too often.
        const bool milestone = count < 3 || count % 10 == 0;
        const std::string number = std::to_string(count);
        EXPECT_EQ(host->countCalls(HostMethod::SendGAEvent, "show_ads_at_" + number), milestone ? 1 : 0)
            << count;
        EXPECT_EQ(host->countCalls(HostMethod::SendGAEvent, "show_ads_tier1_at_" + number), milestone ? 1 : 0)
            << count;
        EXPECT_EQ(host->countCalls(HostMethod::SendGAEvent, "ads_easy_next_btn"), 1) << count;
    }
    EXPECT_EQ(interstitialEvents.size(), 20u) << "one event per request";
}

// Adding one to the largest int would overflow, which is undefined for a signed int. Counting must
// therefore stop at the limit: each key starts there, is counted once and has to hold the same
// value afterwards.
TEST_F(ZorvikManagerTest, CountsInADamagedStoreStopAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    ZorvikManager* facade = makeFacade();
    host->setAvailable("inter", true);
    struct Case {
        const char* key;
        // The facade call that counts the key up; the two keys are counted by different methods.
        std::function<void()> count;
    };
    const Case cases[] = {
        {"GMADSShowNumber", [&] { requestPastTheInterval(facade, "ads_easy_next_btn"); }},
        {"CLICK_MENU_Unicorn", [&] { facade->setLogClickMoreGame("Unicorn", true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        store()->setIntegerForKey(c.key, kLargest);
        c.count();
        EXPECT_EQ(store()->getIntegerForKey(c.key, 0), kLargest);
    }
    host->clearCalls();
    // The number in this event's name comes from a count the loop left at the limit, so the name
    // must end in the largest int and not in a wrapped negative number.
    facade->setLogInstallMoreGame("Unicorn", false);
    EXPECT_EQ(sentCategories(), std::vector<std::string>{"Unicorn_MGInstall_" + std::to_string(kLargest)});
}

// Both feeds add the full time that passed, so 15 s of real time bring the clock to about 30. In
// such a scene the 30 s interval is over after roughly 15 real seconds.
TEST_F(ZorvikManagerTest, TheClockRunsAtTwiceRealTimeWhenFedTwice) {
    ZorvikManager* facade = makeFacade();
    // A mode scene feeds the clock every 0.2 s through its base and every frame itself.
    engine::Node* modeScene = engine::Node::create();
    modeScene->schedule([facade](float elapsed) { facade->update(elapsed); }, 0.2f, "baseFeed");
    engine::Director::getInstance()->getRunningScene()->addChild(modeScene);
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        modeScene, 0, false, [facade](float elapsed) { facade->update(elapsed); });

    const double start = engine::Director::getInstance()->getTotalTime();
    step(15.f);
    // Taken from the director and not assumed to be 15, as stepping goes by frames and may not end
    // on the exact second.
    const double elapsed = engine::Director::getInstance()->getTotalTime() - start;
    // The 0.2 s feed can be almost one interval behind when the stepping stops; 0.25 leaves room
    // for that remainder.
    EXPECT_NEAR(facade->getPacingClock(), 2.0 * elapsed, 0.25);
}

// Each startTimer raises the count that update divides by, and each stopTimer lowers it. After the
// second start, 4 s add 4 / 2 = 2, which takes the clock from 4 to 6. With both stopped the count
// is back at zero, which must not become a divisor: the last second is added whole and gives 7.
TEST_F(ZorvikManagerTest, TheTimerCountDividesTheTimeFed) {
    ZorvikManager* facade = makeFacade();
    facade->startTimer();
    facade->update(4.f);
    EXPECT_FLOAT_EQ(facade->getPacingClock(), 4.f) << "a count of one divides nothing";
    facade->startTimer();
    facade->update(4.f);
    EXPECT_FLOAT_EQ(facade->getPacingClock(), 6.f);
    facade->stopTimer();
    facade->stopTimer();
    facade->update(1.f);
    EXPECT_FLOAT_EQ(facade->getPacingClock(), 7.f);
}

TEST_F(ZorvikManagerTest, ARewardedRequestLogsItsNumberAndIsAnsweredOnce) {
    struct Case {
        int shownBefore;
        const char* logged;
    };
    // The number logged is the stored count plus one: 0 gives 1 and 9 gives 10, both milestones,
    // while 5 would give 6 and gets the plain name. The largest int has no successor, so it gets
    // the plain name too.
    const Case cases[] = {{0, "ads_show_video_at_1"},
                          {5, "ads_show_Video"},
                          {9, "ads_show_video_at_10"},
                          {std::numeric_limits<int>::max(), "ads_show_Video"}};
    ZorvikManager* facade = makeFacade();
    host->setAvailable("video", true);
    for (const Case& c : cases) {
        host->clearCalls();
        rewardedEvents.clear();
        store()->setIntegerForKey("GMADSShowNumber", c.shownBefore);
        facade->showRewardedVideo();
        EXPECT_EQ(sentCategories(), (std::vector<std::string>{c.logged, "video", "ads_show_video_popit"}));
        EXPECT_EQ(store()->getIntegerForKey("GMADSShowNumber", 0), c.shownBefore) << "not counted";
        // The video is closed without the test reporting a reward, and the single answer is then
        // "0".
        host->fireRewardedDismissed("video");
        EXPECT_EQ(rewardedEvents, std::vector<std::string>{"0"});
    }
}

// Two ways to have no video, with the same immediate "0" but different traces. Online with nothing
// loaded, the miss is sent to analytics; offline, nothing is sent or shown even though a video is
// loaded.
TEST_F(ZorvikManagerTest, ARewardedRequestWithoutAVideoAnswersZeroAtOnce) {
    ZorvikManager* facade = makeFacade();
    facade->showRewardedVideo();
    EXPECT_EQ(sentCategories(), std::vector<std::string>{"ads_show_video_no_ads"});
    EXPECT_EQ(rewardedEvents, std::vector<std::string>{"0"});

    rewardedEvents.clear();
    host->clearCalls();
    host->setConnected(false);
    host->setAvailable("video", true);
    facade->showRewardedVideo();
    EXPECT_EQ(rewardedEvents, std::vector<std::string>{"0"});
    EXPECT_EQ(host->countCalls(HostMethod::showAdmobAd), 0);
    EXPECT_EQ(host->countCalls(HostMethod::SendGAEvent), 0);
}

TEST_F(ZorvikManagerTest, TheFirstRunWritesSevenValuesFromTheBuildSettings) {
    (void)ZorvikManager::getInstance();      // made on first use
    engine::UserDefault::destroyInstance();  // read back what reached the disk
    // The defaults passed to these boolean reads are the opposite of the expected values, so a key
    // that was never written fails instead of passing by its default.
    EXPECT_TRUE(store()->getBoolForKey("GMSoundOn", false));
    EXPECT_EQ(store()->getStringForKey("GMPlayPubKey"), "pub:Example Kids");
    EXPECT_EQ(store()->getStringForKey("GMAppstorePubKey"), "1450000000");
    EXPECT_EQ(store()->getStringForKey("fanpageNameKey"), "ExampleKids");
    EXPECT_EQ(store()->getStringForKey("fanpageIDKey"), "1000001");
    EXPECT_TRUE(store()->hasKey("GMIsValidate"));
    EXPECT_FALSE(store()->getBoolForKey("GMIsValidate", true));
    EXPECT_TRUE(store()->getBoolForKey("GMUsingAdmobVideo", false));
}

// The first-run values are not merged into a store that is already in use: the two stored values
// stay, and GMAppstorePubKey is not filled in although it is absent.
TEST_F(ZorvikManagerTest, ALaterRunKeepsTheStoredValues) {
    store()->setStringForKey("GMPlayPubKey", "pub:Fetched Name");
    store()->setBoolForKey("GMSoundOn", false);
    (void)ZorvikManager::getInstance();  // made on first use
    EXPECT_EQ(store()->getStringForKey("GMPlayPubKey"), "pub:Fetched Name");
    EXPECT_FALSE(store()->getBoolForKey("GMSoundOn", true));
    EXPECT_FALSE(store()->hasKey("GMAppstorePubKey"));
}

TEST_F(ZorvikManagerTest, TheServicesStartOnceAndThePlatformSetUpCallsNothing) {
    writeAdConfig(kFamilyConfig);
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->initFirebase();
    facade->initFirebase();
    ZorvikManager::setUpIOS();
    ZorvikManager::setUpIOS();
    EXPECT_EQ(host->countCalls(HostMethod::initAdInfo), 1);
    // The one call is the initAdInfo counted above, so the total also shows that the second
    // initFirebase and both setUpIOS calls sent nothing.
    EXPECT_EQ(host->calls().size(), 1u);
}

TEST_F(ZorvikManagerTest, TheTwoFacadesAreSeparateObjects) {
    GameManager* plain = GameManager::getInstance();
    ZorvikManager* facade = ZorvikManager::getInstance();
    EXPECT_NE(plain, facade);
    // The cast gives null because the object behind GameManager::getInstance is a plain
    // GameManager; asking for one facade never hands out the other.
    EXPECT_EQ(dynamic_cast<ZorvikManager*>(plain), nullptr);
    EXPECT_EQ(GameManager::getInstance(), plain);
    EXPECT_EQ(ZorvikManager::getInstance(), facade);
}

// Both getters use the same date test. getIsValidate also opens when the stored GMIsValidate is
// true, whereas isValid ignores that switch.
TEST_F(ZorvikManagerTest, TheFacadesOwnReviewGateOpensOnItsSwitchOrItsDates) {
    // Each of the year, month and day tests opens it alone.
    const GateDate dates[] = {
        {2020, 3, 15, false}, {2020, 3, 16, true}, {2020, 4, 1, true},
        {2021, 1, 1, true},   {2019, 1, 1, false}, {2020, 1, 15, false},
    };
    ZorvikManager* facade = ZorvikManager::getInstance();
    // 16 March 2020 is the first open day in the table. 1 April opens by its month although its
    // day is below 16, and 1 January 2021 opens by its year alone.
    for (const GateDate& date : dates) {
        date.makeToday();
        store()->setBoolForKey("GMIsValidate", false);
        EXPECT_EQ(facade->getIsValidate(), date.open) << date.text();
        EXPECT_EQ(facade->isValid(), date.open) << date.text();
        store()->setBoolForKey("GMIsValidate", true);
        EXPECT_TRUE(facade->getIsValidate()) << date.text();
        EXPECT_EQ(facade->isValid(), date.open) << date.text() << ": the date test alone";
    }
}

TEST_F(ZorvikManagerTest, TheSoundAndLanguageSettingsSurviveARestart) {
    ZorvikManager* facade = ZorvikManager::getInstance();
    // A first run stores the sound as on, so reading back false shows the value that was set and
    // not the initial one.
    facade->setSoundOn(false);
    facade->setLanguage("fr");
    engine::UserDefault::destroyInstance();  // flushed, so a new run sees them
    EXPECT_FALSE(facade->getSoundOn());
    EXPECT_EQ(facade->getLanguage(), "fr");
}
