/*
 * Installs the desktop host behind HostBridge and drives it mostly through the ZorvikManager
 * facade, as the game does, then checks what reaches the outside: ad cards and their events, saved
 * pictures, the clipboard, opened links and log files. The ad tests follow one order: install the
 * host, start the services in a running scene, let the ads load, advance the facade's clock and
 * ask for an ad. HostBridge owns the host, so the pointers kept here only observe it. The user's
 * folders are redirected through environment variables before a host is made.
 */
#include "host/DesktopHost.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/FileLoaders.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/services/ServicesFixture.h"
#include "host/ClipboardShare.h"
#include "host/HouseAdCard.h"
#include "host/LoggingHost.h"
#include "services/ZorvikAds.h"
#include "services/ZorvikManager.h"

namespace fs = std::filesystem;

namespace {

// The keys "inter" and "video" are the ad names that come back in the log lines and in the
// availability checks, so renaming one here means renaming it there.
constexpr const char* kHouseAdsConfig = R"({"android":{"AdMob":{"ads":{
    "inter": {"type": "interstitial", "is_designed_for_families": true},
    "video": {"type": "rewarded_video", "is_designed_for_families": true}
}}}})";

// The game with the desktop host installed instead of the recording one: house ads load after 0.5 s and
// close after a 2 s countdown (the fixture's build settings), the user's home is a temporary folder.
class DesktopHostTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        homeDir = writableDir() + "home";
        fs::create_directories(homeDir);
        // Both variables are needed: XDG_CONFIG_HOME takes precedence over $HOME/.config, so with
        // HOME alone a value from the developer's session would still decide where the
        // configuration is read. The 1 makes setenv replace an existing value.
        setenv("HOME", homeDir.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (homeDir + "/.config").c_str(), 1);
        // Written before startServices(), which brings up the services that use it.
        writeAdConfig(kHouseAdsConfig);
        engine::FileLoaders::connect();
        // install() puts another host in the bridge, after which the fixture's pointer would
        // dangle; null makes an accidental use plain.
        host = nullptr;  // the recording host goes
    }
    void TearDown() override {
        engine::FileLoaders::disconnect();
        unsetenv("XDG_CONFIG_HOME");
        ServicesFixture::TearDown();
    }

    // House ads are on by default here, the opposite of the host's own default, as most callers
    // test the ads. The returned pointer is good until another host is set.
    DesktopHost* install(bool offline = false, bool houseAds = true) {
        auto made = std::make_unique<DesktopHost>(offline);
        made->setHouseAds(houseAds);
        DesktopHost* desktop = made.get();
        HostBridge::setHost(std::move(made));
        return desktop;
    }
    // The facade started as the mode scenes start it, its ad manager in a running scene.
    ZorvikManager* startServices() {
        ZorvikManager* facade = ZorvikManager::getInstance();
        facade->initFirebase();
        // The ad manager has to be part of a running scene, because its auto-loader clock advances
        // with the scene's frames.
        runSceneWith(ZorvikAds::getInstance());
        return facade;
    }
    // Lets the auto-loader ask for the ads (once its clock is past 5 s) and the house ads finish loading.
    void letAdsLoad() { step(7.f); }

    void tapNode(engine::Node* node) {
        tap(node->getParent()->convertToWorldSpace(engine::Vec2(node->getPositionX(), node->getPositionY())));
    }
    // The card hangs on the director's notification node, outside the running scene, so a search
    // through the scene would miss it. Null means no card is up, or that the node itself does not
    // exist yet.
    [[nodiscard]] HouseAdCard* shownCard() const {
        engine::Node* layer = engine::Director::getInstance()->getNotificationNode();
        return layer ? dynamic_cast<HouseAdCard*>(layer->getChildByName(HouseAdCard::kNodeName)) : nullptr;
    }
    [[nodiscard]] std::vector<fs::path> filesIn(const fs::path& folder) const {
        std::vector<fs::path> files;
        // With an error code the iterator does not throw: a folder that does not exist simply
        // gives an empty list.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored))
            files.push_back(entry.path());
        return files;
    }

    std::string homeDir;
};

}  // namespace

TEST_F(DesktopHostTest, TheCardPromotesTheBuildsGameAndEscapeClosesItOnceTheRingHasRunOut) {
    // The pack here is the test's own folder, so the pictures the card needs are copied in from
    // the real one.
    for (const char* file : {"Desktop/ad-panel.png", "Desktop/ad-close.png", "Desktop/ad-ring.png",
                             "Desktop/promo-name.png", "Desktop/promo-fallback.png"}) {
        fs::create_directories(fs::path(resourcesDir + file).parent_path());
        fs::copy_file(fs::path(PRINCESS_RESOURCES_DIR) / file, resourcesDir + file);
    }
    // missing.png is not among the copied files, which forces the fallback picture; the name image
    // is there and must appear.
    overrideSettings(R"({"promotion": {"gameName": "Fairy Garden", "picture": "Desktop/missing.png",
                                       "nameImage": "Desktop/promo-name.png"}})");
    install();
    ZorvikManager* facade = startServices();
    int backKeysBeneath = 0;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](engine::EventKeyboard::KeyCode key, engine::Event*) {
        // Only the back key counts; other keys add 0.
        backKeysBeneath += key == engine::EventKeyboard::KeyCode::Back ? 1 : 0;
    };
    // Bound to the running scene like a screen's own key handler, so it stands for whatever lies
    // beneath the card. It needs startServices() to have put a scene there first.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, engine::Director::getInstance()->getRunningScene());
    letAdsLoad();
    // Hands the facade 31 s of elapsed time in one call, without running any frames.
    facade->update(31.f);
    facade->showInterstial("ads_easy_to_home");
    HouseAdCard* card = shownCard();
    ASSERT_NE(card, nullptr);

    auto* picture = dynamic_cast<engine::Sprite*>(findByName(HouseAdCard::kPictureName, card));
    ASSERT_NE(picture, nullptr) << "a missing picture falls back to one the pack has";
    EXPECT_EQ(picture->getTextureFileName(), "Desktop/promo-fallback.png");
    EXPECT_NE(findByName(HouseAdCard::kGameNameName, card), nullptr);
    EXPECT_TRUE(logged("shows Fairy Garden"));
    auto* ring = dynamic_cast<engine::ProgressTimer*>(findByName(HouseAdCard::kCountdownRingName, card));
    ASSERT_NE(ring, nullptr);
    step(1.f);
    // One second of the 2 s countdown leaves half of the ring, 50 %. The tolerance takes up the
    // coarseness of whole frames.
    EXPECT_NEAR(ring->getPercentage(), 50.f, 3.f) << "the ring runs down with the countdown";

    keyBack();
    EXPECT_NE(shownCard(), nullptr) << "no closing before the countdown";
    // Together with the second above this makes 2.1 s, just past the countdown.
    step(1.1f);
    EXPECT_FALSE(ring->isVisible());
    ASSERT_TRUE(card->isClosable());
    keyBack();
    // Looked up again and not read through `card`, which may be gone once closed.
    EXPECT_EQ(shownCard(), nullptr);
    EXPECT_EQ(interstitialEvents, std::vector<std::string>{"<none>"});
    // Covers both presses: the early one that was refused and the one that closed the card.
    EXPECT_EQ(backKeysBeneath, 0) << "the screen beneath never hears the card's back key";
    // The same key now gets through, which proves that the listener worked and that the zero above
    // was the card's doing.
    keyBack();
    EXPECT_EQ(backKeysBeneath, 1);
}

TEST_F(DesktopHostTest, AShownHouseAdClosesAndTheGameGetsItsEvent) {
    DesktopHost* desktop = install();
    ZorvikManager* facade = startServices();
    letAdsLoad();
    EXPECT_TRUE(logged("ads with name inter loaded"));
    ASSERT_TRUE(desktop->isAvailableAdmobAd("inter"));

    facade->update(31.f);
    facade->showInterstial("ads_easy_next_btn");
    HouseAdCard* card = shownCard();
    ASSERT_NE(card, nullptr);
    // The ad is spent when it is shown, not when it is closed, so a second request during the card
    // finds none ready.
    EXPECT_FALSE(desktop->isAvailableAdmobAd("inter")) << "a shown house ad is used up";
    tapNode(card->getCloseButton());
    EXPECT_NE(shownCard(), nullptr) << "no closing before the countdown";

    step(2.1f);
    ASSERT_TRUE(card->isClosable());
    tapNode(card->getCloseButton());
    EXPECT_EQ(shownCard(), nullptr);
    EXPECT_EQ(interstitialEvents, std::vector<std::string>{"<none>"});
    // The game has a fallback that answers if the host stays silent. These 7 s give it time to
    // act, and the count must remain 1.
    step(7.f);
    EXPECT_EQ(interstitialEvents.size(), 1u) << "the fallback does not send it again";
}

TEST_F(DesktopHostTest, ARewardedHouseAdRewardsAfterTheCountdownThenCloses) {
    install();
    ZorvikManager* facade = startServices();
    letAdsLoad();
    facade->showRewardedVideo();
    HouseAdCard* card = shownCard();
    ASSERT_NE(card, nullptr);
    // No tap is needed for the reward: running out the countdown earns it. The game hears of it
    // only when the card closes, so the event list is still empty here and gets its "5" after the
    // tap.
    step(2.1f);
    EXPECT_TRUE(logged("AdMobAds with name video rewarded amount: 5"));
    EXPECT_TRUE(rewardedEvents.empty());
    tapNode(card->getCloseButton());
    EXPECT_EQ(rewardedEvents, std::vector<std::string>{"5"});
}

// Offline, or with the house ads off (the desktop's default), no ad loads and every request is answered
// at once through the game's no-ad path.
struct NoAdCase {
    const char* what;
    bool offline;
    bool houseAds;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NoAdCase. With it a failure prints the case's name and not its raw bytes.
void PrintTo(const NoAdCase& noAdCase, std::ostream* out) {
    *out << noAdCase.what;
}

// The desktop fixture supplies set-up and helpers, the interface supplies GetParam(); the name
// generator below turns `what` into the test name, so it may hold only letters, digits and
// underscores.
class DesktopHostNoAdTest : public DesktopHostTest, public ::testing::WithParamInterface<NoAdCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, DesktopHostNoAdTest,
                         ::testing::Values(NoAdCase{"Offline", true, true},
                                           NoAdCase{"HouseAdsOff", false, false}),
                         [](const auto& tested) { return std::string(tested.param.what); });

TEST_P(DesktopHostNoAdTest, NothingLoadsAndTheGameIsAnsweredAtOnce) {
    DesktopHost* desktop = install(GetParam().offline, GetParam().houseAds);
    ZorvikManager* facade = startServices();
    // The two cases part here: with house ads off the game is still online, and yet no ad may
    // load.
    EXPECT_EQ(facade->isConnectedInternet(), !GetParam().offline);
    letAdsLoad();
    EXPECT_FALSE(logged("ads with name inter loaded"));
    EXPECT_FALSE(facade->isInterAvailable());
    step(1.f);
    EXPECT_FALSE(desktop->isAvailableAdmobAd("inter"));
    facade->update(31.f);
    facade->showInterstial("ads_easy_to_home");
    // Checked without a step after the request, so the answer must come within the call itself.
    EXPECT_EQ(interstitialEvents, std::vector<std::string>{"0"});
    EXPECT_EQ(shownCard(), nullptr);
}

TEST_F(DesktopHostTest, EachAnalyticsEventIsOneJsonLineInTheWritableFolder) {
    install();
    ZorvikManager* facade = ZorvikManager::getInstance();
    // The quotes inside the label test the escaping: written raw they would end the JSON string
    // early and the line would not parse.
    facade->setLogEvent("moreGameAND", "moregame", "com.example.\"unicorn\"");
    facade->setCurrentScreen("HomeScreen", "HomeScene");

    // Read while the host is still installed, so each line has to reach the disk when its event is
    // logged and not at shutdown.
    std::ifstream in(engine::FileUtils::getInstance()->getWritablePath() + "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // A screen change is written as an event with the screen's name as category and empty action
    // and label; the second argument, "HomeScene", does not appear.
    const std::vector<std::vector<std::string>> expected = {
        {"moreGameAND", "moregame", "com.example.\"unicorn\""}, {"HomeScreen", "", ""}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rapidjson::Document event;
        event.Parse(lines[i].c_str());
        // Stops the test on a bad line, because the member lookups below need a parsed object.
        ASSERT_FALSE(event.HasParseError()) << lines[i];
        // Only the form is checked, a UTC time to the second, as the value depends on the clock.
        EXPECT_TRUE(std::regex_match(event["time"].GetString(),
                                     std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z")));
        EXPECT_EQ(std::vector<std::string>({event["category"].GetString(), event["action"].GetString(),
                                            event["label"].GetString()}),
                  expected[i]);
    }
}

TEST_F(DesktopHostTest, APictureSavedTwiceGivesTwoFiles) {
    install();
    writeFile("data/Princess.jpg", "picture one");
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->saveToAlbum("Princess.jpg", "ZorvikGamePrincess");
    // The same name with new content: had the second save replaced the first, "picture one" would
    // be missing below.
    writeFile("data/Princess.jpg", "picture two");
    facade->saveToAlbum("Princess.jpg", "ZorvikGamePrincess");

    const auto files = filesIn(homeDir + "/Pictures/ZorvikGamePrincess");
    ASSERT_EQ(files.size(), 2u);
    std::vector<std::string> contents;
    for (const fs::path& file : files) {
        EXPECT_EQ(file.extension(), ".jpg");
        // rfind with start position 0 matches only at the very beginning, so this is a test for
        // the prefix. What follows the underscore is left open.
        EXPECT_EQ(file.filename().string().rfind("Princess_", 0), 0u) << file;
        std::ifstream in(file);
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A directory is listed in no particular order, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"picture one", "picture two"}));
}

TEST_F(DesktopHostTest, TheGalleryFollowsTheUsersPicturesFolder) {
    install();
    // Written after install(), so the host has to look the folder up when a picture is saved and
    // not when it is made. $HOME stands literally in the file and must be expanded to the
    // temporary home.
    writeFile("home/.config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    writeFile("data/Princess.jpg", "picture");
    ZorvikManager::getInstance()->saveToAlbum("Princess.jpg", "ZorvikGamePrincess");
    EXPECT_EQ(filesIn(homeDir + "/Bilder/ZorvikGamePrincess").size(), 1u);
}

TEST_F(DesktopHostTest, NamesThatLeaveTheirFoldersAreRefused) {
    install();
    writeFile("data/Princess.jpg", "picture");
    // Lies one level above the data folder, so "../secret.txt" names a file that exists and is
    // turned down for its name, not for being absent.
    writeFile("secret.txt", "not the game's");
    struct Case {
        const char* file;
        const char* album;
    };
    // Three bad file names, four bad album names and one proper name without a file. The first
    // seven are refused, hence the count of 7 below; the last gets a message of its own.
    const Case cases[] = {{"../secret.txt", "Album"},     {"/etc/hostname", "Album"}, {"", "Album"},
                          {"Princess.jpg", "../Escaped"}, {"Princess.jpg", "a/b"},    {"Princess.jpg", ".."},
                          {"Princess.jpg", ""},           {"missing.jpg", "Album"}};
    for (const Case& c : cases)
        ZorvikManager::getInstance()->saveToAlbum(c.file, c.album);
    // Not even an empty folder may remain, so the names and the source are checked before any
    // album folder is created.
    EXPECT_FALSE(fs::exists(homeDir + "/Pictures")) << "nothing was written anywhere";
    EXPECT_FALSE(fs::exists(homeDir + "/Escaped"));
    EXPECT_EQ(countLogged("gallery: refused to save"), 7);
    EXPECT_TRUE(logged("gallery: no picture at"));
}

TEST_F(DesktopHostTest, SharedTextGoesToTheClipboardWithANoteOnScreen) {
    // SDL's clipboard belongs to its video subsystem, which must be up before text is shared. The
    // quit at the end of the test balances this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    install();
    runScene(engine::Scene::create());
    ZorvikManager::getInstance()->shareSocial("https://share.example.com/princess");
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "https://share.example.com/princess");
    // SDL_GetClipboardText returns a copy that the caller owns and must release with SDL_free.
    SDL_free(clipboard);
    engine::Node* layer = engine::Director::getInstance()->getNotificationNode();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getChildByName(ClipboardShare::kNoteName), nullptr);
    // Stepped in frames, as the note takes itself off the notification node after a while.
    step(3.f);
    EXPECT_EQ(layer->getChildByName(ClipboardShare::kNoteName), nullptr) << "the note goes by itself";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(DesktopHostTest, StoreAndSocialPagesOpenAsEncodedWebLinks) {
    // With the grown-up check off, the links open within the calls and nothing has to be answered
    // first.
    overrideSettings(R"({"host": {"grownUpCheck": false}})");
    install();
    ZorvikManager* facade = ZorvikManager::getInstance();
    facade->openAppOnStore("com.example.unicorn", "1470000000");
    // Unencoded, the & would end the id parameter and begin another; encoded, a&b=c becomes
    // a%26b%3Dc and stays one value.
    facade->openAppOnStore("a&b=c", "");
    // No id at all opens nothing and only logs a line, so the five calls here give four links.
    facade->openAppOnStore("", "");
    facade->openFanpage();
    // Called on the bridge directly to pass a page name with a space, which must come out as %20.
    HostBridge::Facebook::openFacebookPage("Example Kids", "");
    EXPECT_EQ(openedUrls(),
              (std::vector<std::string>{"https://play.example.com/store/apps/details?id=com.example.unicorn",
                                        "https://play.example.com/store/apps/details?id=a%26b%3Dc",
                                        "https://social.example.com/1000001",
                                        "https://social.example.com/Example%20Kids"}));
    EXPECT_TRUE(logged("store pages: no store id to open"));
    EXPECT_FALSE(facade->checkAppIstalled("com.example.unicorn", ""));
}

TEST_F(DesktopHostTest, WithTheHostLogTheHouseAdsReportsAreWrittenToo) {
    const std::string logPath = writableDir() + "host.jsonl";
    // install() is not used because the desktop host has to be wrapped. House ads are switched on
    // before the move, after which `desktop` is empty.
    auto desktop = std::make_unique<DesktopHost>();
    desktop->setHouseAds(true);
    HostBridge::setHost(std::make_unique<LoggingHost>(std::move(desktop), logPath));
    startServices();
    letAdsLoad();
    std::ifstream in(logPath);
    // The extra parentheses keep the compiler from reading this line as a function declaration.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find(R"("call":"initAdInfo")"), std::string::npos);
    EXPECT_NE(all.find(R"("call":"cacheAdmobAd","args":["inter"])"), std::string::npos);
    // Reports from the wrapped host to the game pass through the log as well as the game's calls
    // to the host, and the last check shows that they still arrive.
    EXPECT_NE(all.find(R"("callback":"admobDidReceiveAdEvent","args":["inter"])"), std::string::npos);
    EXPECT_TRUE(logged("ads with name inter loaded"));
}
