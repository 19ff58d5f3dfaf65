/*
 * Drives the ZorvikAds singleton against a recording host and checks which ads it keeps, requests
 * and shows, and which closing events the game hears. A test writes the configuration and the
 * stored age, creates the manager, puts it in a running scene, then plays the host's part by
 * setting availability and firing callbacks. Results are read from the host's call list, the log,
 * the user store and the event lists of ServicesFixture. Simulated time matters throughout: the
 * loader waits 5 s between requests, and an interstitial has a 6.5 s fallback for its closing
 * event.
 */
#include "services/ZorvikAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "game/services/ServicesFixture.h"

namespace {

// Helpers that bring the manager into a known state, so that a test can begin at the moment it is
// about. A failed ASSERT inside one of them ends the helper, not the test that called it.
class ZorvikAdsTest : public ServicesFixture {
protected:
    // The manager made from `config` with the stored age `age` (none: the default), in a running scene.
    ZorvikAds* makeAds(const std::string& config, int age = -1) {
        // The configuration and the age have to be in place before the first getInstance(),
        // because the list of ads is already filtered by them when the tests read it. A negative
        // age leaves the key unset, which is how the default is tested.
        writeAdConfig(config);
        if (age >= 0)
            store()->setIntegerForKey("ZV_AGE", age);
        ZorvikAds* ads = ZorvikAds::getInstance();
        runSceneWith(ads);
        return ads;
    }
    // Shows the interstitial "inter" and forgets the calls that led there.
    void showInterstitial(ZorvikAds* ads) {
        // The count must be exactly 1, so no earlier "inter" show may still be on record. Clearing
        // the calls at the end lets a loop use this helper again and lets the caller count from
        // zero.
        host->setAvailable("inter", true);
        ads->showInterstitial();
        ASSERT_EQ(host->countCalls(HostMethod::showAdmobAd, "inter"), 1);
        host->clearCalls();
    }
    // Compares with the count before the call instead of clearing, so the recorded calls stay and
    // the helper also works for a second video in the same test.
    void showRewarded(ZorvikAds* ads) {
        host->setAvailable("video", true);
        const int shownBefore = host->countCalls(HostMethod::showAdmobAd, "video");
        ads->showRewardedVideo();
        ASSERT_EQ(host->countCalls(HostMethod::showAdmobAd, "video"), shownBefore + 1);
    }
    int cacheCalls(const std::string& name) const { return host->countCalls(HostMethod::cacheAdmobAd, name); }
};

// Two types, each with one family ad and one that is not. "odd_flag" carries the text "true" where
// a boolean is expected, and the tests below show that this does not count as designed for
// families.
constexpr const char* kMixedConfig = R"({"android":{"AdMob":{"ads":{
    "adult_inter": {"type": "interstitial", "is_designed_for_families": false},
    "family_inter": {"type": "interstitial", "is_designed_for_families": true},
    "odd_flag": {"type": "rewarded_video", "is_designed_for_families": "true"},
    "family_video": {"type": "rewarded_video", "is_designed_for_families": true}
}}}})";

// Two ads of one type and one of another, to tell a request for one ad from a request for the
// whole type.
constexpr const char* kTwoInterstitials = R"({"android":{"AdMob":{"ads":{
    "inter_a": {"type": "interstitial", "is_designed_for_families": true},
    "inter_b": {"type": "interstitial", "is_designed_for_families": true},
    "video": {"type": "rewarded_video", "is_designed_for_families": true}
}}}})";

// Keeps the order in which getAds() is iterated, so a comparison checks the order as well as the
// names.
std::vector<std::string> namesOf(const ZorvikAds* ads) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : ads->getAds())
        names.push_back(name);
    return names;
}

}  // namespace

TEST_F(ZorvikAdsTest, DefaultAgeKeepsOnlyFamilyAds) {
    ZorvikAds* ads = makeAds(kMixedConfig);
    // With no stored age the player counts as a child. The other two ads are then missing from the
    // list itself, not merely skipped when loading.
    EXPECT_TRUE(ads->isDesignedForKids());
    EXPECT_EQ(namesOf(ads), (std::vector<std::string>{"family_inter", "family_video"}));
}

TEST_F(ZorvikAdsTest, AnOlderPlayerKeepsEveryAdButTheLoaderSkipsFamilyOnes) {
    ZorvikAds* ads = makeAds(kMixedConfig, 13);
    EXPECT_FALSE(ads->isDesignedForKids());
    // At 13 the list is unfiltered and the choice moves to the loader: four ads are known, but
    // requests go out just for the two without a valid family flag.
    EXPECT_EQ(ads->getAds().size(), 4u);

    EXPECT_FALSE(ads->getInterstitalAvailable());  // runs the loader with 5 s of clock
    EXPECT_EQ(cacheCalls("adult_inter"), 1);
    EXPECT_EQ(cacheCalls("odd_flag"), 1);
    EXPECT_EQ(cacheCalls("family_inter"), 0);
    EXPECT_EQ(cacheCalls("family_video"), 0);
    EXPECT_TRUE(logged("AdMobAds autoLoadAds interstital ads with name: adult_inter "));
    EXPECT_TRUE(logged("AdMobAds autoLoadAds Rewarded ads with name: odd_flag "));
}

TEST_F(ZorvikAdsTest, UnavailableAdsOfATypeAreAskedForTogetherThenWaitFiveSecondsOfClock) {
    ZorvikAds* ads = makeAds(kTwoInterstitials);
    // The query has a side effect: it finds nothing available and sends the first requests. Both
    // interstitials and the video are asked for in that one pass, and the 5 s wait starts there.
    EXPECT_FALSE(ads->getInterstitalAvailable());
    EXPECT_EQ(cacheCalls("inter_a"), 1);
    EXPECT_EQ(cacheCalls("inter_b"), 1);
    EXPECT_EQ(cacheCalls("video"), 1);

    // The scene's loader adds 1.5 s a pass: three passes stay inside the 5 s, the fourth does not.
    step(4.5f);
    EXPECT_EQ(cacheCalls("inter_a"), 1);
    EXPECT_EQ(cacheCalls("inter_b"), 1);
    // Brings the total to 6 s, past the wait, so both interstitials are requested a second time in
    // the same pass.
    step(1.5f);
    EXPECT_EQ(cacheCalls("inter_a"), 2);
    EXPECT_EQ(cacheCalls("inter_b"), 2);
}

TEST_F(ZorvikAdsTest, TheLoaderRunsOnlyWhileItsNodeIsInARunningScene) {
    ZorvikAds* ads = makeAds(kFamilyConfig);
    // Six seconds are four loader passes of 1.5 s, enough for at least one request. The exact
    // number is not important here; it is kept to compare with the count after the removal.
    step(6.f);
    const int whileShown = cacheCalls("inter");
    EXPECT_GE(whileShown, 1);
    ads->removeFromParentAndCleanup(false);
    // Twelve seconds would be long enough for further requests if the loader were still running
    // outside the scene.
    step(12.f);
    EXPECT_EQ(cacheCalls("inter"), whileShown);
}

TEST_F(ZorvikAdsTest, AnInterstitialSendsExactlyOneClosingEvent) {
    struct Case {
        float dismissAfter;
        int eventsAtDismissal;
    };
    // Dismissed before the 6.5 s fallback: the dismissal sends it. After: the fallback already did.
    const Case cases[] = {{2.f, 1}, {8.f, 0}};
    ZorvikAds* ads = makeAds(kFamilyConfig);
    for (const Case& c : cases) {
        // The list gathers events over the whole test, so it is emptied for each round.
        interstitialEvents.clear();
        showInterstitial(ads);
        EXPECT_TRUE(interstitialEvents.empty());
        step(c.dismissAfter);
        // Counting from here separates what the dismissal sends from what the fallback sent
        // earlier. After 2 s nothing has been sent and the dismissal adds one; after 8 s the
        // fallback has fired at 6.5 s and the dismissal adds none.
        const std::size_t before = interstitialEvents.size();
        host->fireFullScreenDismissed("inter");
        frames(1);
        EXPECT_EQ(interstitialEvents.size() - before, static_cast<std::size_t>(c.eventsAtDismissal))
            << "dismissed after " << c.dismissAfter;
        // Runs past the fallback time in both cases, 2 + 7 = 9 s in the first. A fallback that was
        // still pending after the dismissal would show up as a second event.
        step(7.f);
        EXPECT_EQ(interstitialEvents, std::vector<std::string>{"<none>"})
            << "dismissed after " << c.dismissAfter;
    }
}

TEST_F(ZorvikAdsTest, ShowingLogsTheAdNameAndPausesSoundUntilTheDismissal) {
    const int music = engine::AudioEngine::play2d(PRINCESS_RESOURCES_DIR "/Music/easy.mp3", true);
    ASSERT_EQ(engine::AudioEngine::getState(music), engine::AudioState::Playing);
    ZorvikAds* ads = makeAds(kFamilyConfig);
    host->setAvailable("inter", true);
    ads->showInterstitial();

    // The ad's name goes to analytics before the host is asked to show it.
    const auto& calls = host->calls();
    // Finds the show call first and then searches just the calls before it. Reaching `shown` in
    // the second search means the name was not sent in time, so this checks the order as well as
    // the presence.
    const auto shown = std::find_if(calls.begin(), calls.end(), [](const HostCall& call) {
        return call.method == HostMethod::showAdmobAd;
    });
    ASSERT_NE(shown, calls.end());
    const auto named = std::find_if(calls.begin(), shown, [](const HostCall& call) {
        return call.method == HostMethod::SendGAEvent &&
               call.args == std::vector<std::string>{"inter", "", ""};
    });
    EXPECT_NE(named, shown);
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioState::Paused);
    // No frame is stepped between the dismissal and the check: sound resumes inside the callback
    // itself.
    host->fireFullScreenDismissed("inter");
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioState::Playing);
}

TEST_F(ZorvikAdsTest, ARewardedVideoClosesWithItsReward) {
    struct Case {
        int reward;  // 0: no reward callback
        const char* sent;
    };
    // The reward has to be fired before the dismissal, since the closing event carries the amount
    // as text. Without a reward callback the event is still sent, with "0", so the game can tell
    // an abandoned video from a watched one.
    const Case cases[] = {{0, "0"}, {5, "5"}};
    ZorvikAds* ads = makeAds(kFamilyConfig);
    for (const Case& c : cases) {
        rewardedEvents.clear();
        showRewarded(ads);
        if (c.reward > 0)
            host->fireReward("video", c.reward);
        host->fireRewardedDismissed("video");
        frames(1);
        EXPECT_EQ(rewardedEvents, std::vector<std::string>{c.sent});
        EXPECT_TRUE(interstitialEvents.empty());
    }
    EXPECT_TRUE(logged("AdMobAds with name video rewarded amount: 5"));
    EXPECT_TRUE(logged("ads rewarded 5"));
}

TEST_F(ZorvikAdsTest, NoRewardedVideoWhileAnInterstitialIsOnScreen) {
    ZorvikAds* ads = makeAds(kFamilyConfig);
    showInterstitial(ads);
    // The video is available, so the interstitial on screen is what stops it. The helper has
    // cleared the calls, hence zero shows of any ad.
    host->setAvailable("video", true);
    ads->showRewardedVideo();
    EXPECT_EQ(host->countCalls(HostMethod::showAdmobAd), 0);
}

TEST_F(ZorvikAdsTest, ADismissalOfAnUnknownAdOnlyResumesSoundAndEndsTheFullScreenState) {
    const int music = engine::AudioEngine::play2d(PRINCESS_RESOURCES_DIR "/Music/easy.mp3", true);
    ZorvikAds* ads = makeAds(kFamilyConfig);
    showInterstitial(ads);
    ASSERT_EQ(engine::AudioEngine::getState(music), engine::AudioState::Paused);
    // A name missing from the configuration has no type, so no closing event can be chosen for it.
    // Sound and the full-screen state do not depend on the name and are reset anyway; the pending
    // fallback is left alone.
    host->fireFullScreenDismissed("nobody_declared_me");
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioState::Playing);
    EXPECT_TRUE(interstitialEvents.empty());
    EXPECT_TRUE(rewardedEvents.empty());
    showRewarded(ads);  // allowed again: nothing full-screen is on record
    step(7.f);
    EXPECT_EQ(interstitialEvents.size(), 1u) << "the interstitial's fallback still fires";
}

TEST_F(ZorvikAdsTest, ARewardSpendsOneOfTheRemainingAllowance) {
    LocalClock::setFixed(LocalClock::date(2024, 3, 17));
    ZorvikAds* ads = makeAds(kFamilyConfig);
    struct Case {
        int allowance;
        int reward;
        int allowanceAfter;
        int dayAfter;
    };
    // Allowance, reward, allowance afterwards and stored day. Nothing is written when the
    // allowance is 0 or the reward is 0. With both positive one unit is spent whatever the amount,
    // 2 to 1 for a reward of 5, and the day of the month from the fixed clock, 17, is saved.
    const Case cases[] = {{0, 5, 0, 0}, {2, 0, 2, 0}, {2, 5, 1, 17}};
    for (const Case& c : cases) {
        store()->setIntegerForKey("LIMIT_ADS", c.allowance);
        // Removing the day makes the default of 0 below mean "not written in this round".
        store()->deleteValueForKey("LIMIT_ADS_DAY");
        ads->admobReward("video", c.reward);
        EXPECT_EQ(store()->getIntegerForKey("LIMIT_ADS", -1), c.allowanceAfter)
            << c.allowance << "/" << c.reward;
        EXPECT_EQ(store()->getIntegerForKey("LIMIT_ADS_DAY", 0), c.dayAfter)
            << c.allowance << "/" << c.reward;
    }
}

TEST_F(ZorvikAdsTest, AFailedPresentationResumesAtOnceAndTheFallbackStillCloses) {
    ZorvikAds* ads = makeAds(kFamilyConfig);
    showInterstitial(ads);
    // The failure sends no closing event of its own. The game still gets one from the fallback,
    // and 6.6 s is just past its 6.5 s.
    ads->admobDidFailToPresentFullScreenContentWithError("inter");
    EXPECT_TRUE(interstitialEvents.empty());
    step(6.6f);
    EXPECT_EQ(interstitialEvents.size(), 1u);
}

TEST_F(ZorvikAdsTest, AMissingConfigurationMeansNoAdsAtAll) {
    // Does without makeAds(), which would write a configuration. Eight seconds then cover both the
    // loader's wait and the fallback: with no ads there is nothing to request, and a show that did
    // not happen leaves no closing event behind.
    ZorvikAds* ads = ZorvikAds::getInstance();
    runSceneWith(ads);
    EXPECT_TRUE(logged("1 error parsing the json sdkbox_config"));
    EXPECT_FALSE(ads->getInterstitalAvailable());
    EXPECT_FALSE(ads->getRewardedVideoAvailable());
    EXPECT_FALSE(ads->showInterstitial()) << "the caller learns that nothing was shown";
    step(8.f);
    EXPECT_EQ(host->countCalls(HostMethod::cacheAdmobAd), 0);
    EXPECT_EQ(host->countCalls(HostMethod::showAdmobAd), 0);
    EXPECT_TRUE(interstitialEvents.empty());
}

TEST_F(ZorvikAdsTest, TheHostGetsTheConfigurationTextAndLoadReportsAreLogged) {
    ZorvikAds* ads = makeAds(kFamilyConfig);
    ads->initAds();
    ASSERT_EQ(host->countCalls(HostMethod::initAdInfo), 1);
    // The host receives the configuration text unchanged, not the list the manager filtered from
    // it.
    EXPECT_EQ(host->callsTo(HostMethod::initAdInfo)[0].args[0], kFamilyConfig);
    host->fireReceived("inter");
    frames(1);
    EXPECT_TRUE(logged("ads with name inter loaded"));
    ads->admobDidFailToReceiveAdWithError("video", "no fill");
    EXPECT_TRUE(logged("ads with name video load fail becase no fill"));
}

TEST_F(ZorvikAdsTest, TypesByNameAndByDeclaredAd) {
    ZorvikAds* ads = makeAds(kFamilyConfig);
    // Type numbers: 1 for interstitial, 2 for rewarded_video, 3 for appopen and 0 for anything
    // unknown. The first function looks up a declared ad, the static one maps a type's name and
    // needs the full spelling, so "rewarded" gives 0.
    EXPECT_EQ(ads->getAdTypeWithAdsName("inter"), 1);
    EXPECT_EQ(ads->getAdTypeWithAdsName("video"), 2);
    EXPECT_EQ(ads->getAdTypeWithAdsName("unknown"), 0);
    EXPECT_EQ(ZorvikAds::getAdTypeWithTypeName("appopen"), 3);
    EXPECT_EQ(ZorvikAds::getAdTypeWithTypeName("rewarded"), 0);
}

TEST_F(ZorvikAdsTest, ABannerShowsOnlyWhenOneIsLoaded) {
    ZorvikAds* ads = makeAds(kFamilyConfig);
    // With no banner available the call is dropped before it reaches the host; the count of 1
    // after the second call confirms it.
    ads->showBanner(0);
    EXPECT_FALSE(ads->getIsShowBanner());
    host->setAvailable("banner", true);
    ads->showBanner(0);
    EXPECT_TRUE(ads->getIsShowBanner());
    EXPECT_EQ(host->countCalls(HostMethod::showAdmobAd, "banner"), 1);
    // Hiding clears the flag just when the host no longer reports a loaded banner, so
    // getIsShowBanner() can stay true after hideBanner().
    ads->hideBanner();
    EXPECT_TRUE(ads->getIsShowBanner()) << "still loaded: kept";
    host->setAvailable("banner", false);
    ads->hideBanner();
    EXPECT_FALSE(ads->getIsShowBanner());
}
