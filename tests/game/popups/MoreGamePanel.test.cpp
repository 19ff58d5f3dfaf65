/*
 * Checks which games the panel lists, in what order, how its pages turn and what a tap hands on.
 * Each test writes its own list file, creates the panel from it, places it in a running scene and
 * then steps time or taps at fixed points. Results come from the stored weights, the log, the
 * click event and the calls the recording host received. Weights live in the user defaults under
 * the bare name of the game, so a second panel in the same test starts from what the first one
 * left.
 */
#include "popups/MoreGamePanel.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/shell/ShellFixture.h"
#include "services/HostBridge.h"
#include "services/ZorvikManager.h"
#include "shell/GameEvents.h"
#include "support/RecordingHost.h"

using engine::Vec2;

namespace {

// One entry of a list file.
struct Game {
    std::string name;
    int weight;
    // Names the character to load. The default is one the pack has, so tests that do not care
    // about characters still get a page for each game.
    std::string url = "bunny";
};

// The list file's text for `games`, numbered from 0, each with store ids made from its name.
std::string listOf(const std::vector<Game>& games) {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Game& game = games[i];
        // A game {"A", 30} at index 0 becomes the key "0" with NAME A, WEIGH 30, URL bunny,
        // LINK_ANDROID and.A and LINK_IOS ios.A. Names go in unescaped, so they must not contain
        // XML markup characters.
        text += "<key>" + std::to_string(i) + "</key><dict><key>NAME</key><string>" + game.name +
                "</string><key>WEIGH</key><integer>" + std::to_string(game.weight) +
                "</integer><key>URL</key><string>" + game.url +
                "</string><key>LINK_ANDROID</key><string>and." + game.name +
                "</string><key>LINK_IOS</key><string>ios." + game.name + "</string></dict>";
    }
    return text + "</dict></plist>";
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

}  // namespace

// The panel on the real pack (its characters), with its list file written by each test over the pack's,
// placed with its middle at (400, 300) in a running scene, and a recording host.
class MoreGamePanelTest : public ShellFixture {
protected:
    static constexpr float kTurn = 10.f;
    // Screen points that fit only a panel placed at kMiddle, as showPanel does: the arrows lie 220
    // to either side, the cross 200 to the right and 90 up. Moving the panel means moving all
    // four.
    const Vec2 kMiddle{400, 300};
    const Vec2 kNext{620, 300};
    const Vec2 kBack{180, 300};
    const Vec2 kCross{600, 390};

    void SetUp() override {
        ShellFixture::SetUp();
        // HostBridge takes over ownership, so the plain pointer is kept first to read the recorded
        // calls. It must not be used once TearDown has replaced the host.
        auto recording = std::make_unique<RecordingHost>();
        host_ = recording.get();
        HostBridge::setHost(std::move(recording));
        // The flag puts this directory ahead of the earlier search paths, which is how a test's
        // list file hides the one in the pack.
        engine::FileUtils::getInstance()->addSearchPath(writableDir() + "over/", true);
        // Counting the event tells a tap that reached a character from one that was ignored.
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            GameEvents::kMoreGameClick, [this](engine::EventCustom*) { ++clicks_; });
        scene_ = runScene(engine::Scene::create());
    }

    void TearDown() override {
        HostBridge::setHost(nullptr);
        ShellFixture::TearDown();
    }

    void writeList(const std::string& text) {
        // The directory has to be the same "over/" that SetUp added to the search paths, or the
        // panel would read the pack's list.
        writeFile(std::string("over/") + MoreGamePanel::kListFile, text);
    }

    // A panel (not yet on stage: nothing shown, nothing worn) over the list of `games`.
    MoreGamePanel* makePanel(const std::vector<Game>& games) {
        // Written before the panel is created, because create() already reads the list and stores
        // the weights.
        writeList(listOf(games));
        return MoreGamePanel::create();
    }

    // The panel on stage, its first page shown.
    MoreGamePanel* showPanel(const std::vector<Game>& games) {
        MoreGamePanel* panel = makePanel(games);
        panel->setPosition(kMiddle);
        scene_->addChild(panel);
        // Gives the first page time to be shown. That showing already wears its game's weight by
        // two, so stored weights read after this call are lower than those in the list.
        step(0.5f);
        return panel;
    }

    static std::vector<std::string> namesOf(const std::vector<ICON>& games) {
        std::vector<std::string> names;
        for (const ICON& game : games)
            names.push_back(game.name);
        return names;
    }

    // What each page's character plays now.
    std::vector<std::string> animations(MoreGamePanel* panel) const {
        std::vector<std::string> playing;
        // Walks the page view's own nesting: its first child, then that node's first child, whose
        // children are the pages in order. A change to how the page view builds its children
        // breaks this walk.
        for (engine::Node* page :
             findByName("pageView", panel)->getChildren().front()->getChildren().front()->getChildren()) {
            auto* character = static_cast<engine::SkeletonAnimation*>(findByName("saGame", page));
            // Adds " done" once the animation has run to its end, so "idle" and "idle done" tell a
            // character still idling from one that has finished and stands still.
            playing.push_back(character->getAnimationName() +
                              (character->isAnimationComplete() ? " done" : ""));
        }
        return playing;
    }

    engine::Scene* scene_ = nullptr;
    RecordingHost* host_ = nullptr;
    int clicks_ = 0;
};

// A stored weight above zero wins and a zero is refilled from the file; the games are then sorted
// heaviest first. In the first row A and C take 10 and 3, while B keeps its stored 5 and the
// file's 7 is ignored, giving A, B, C.
TEST_F(MoreGamePanelTest, OrdersTheGamesByStoredWeightsRefillingTheWornOutOnes) {
    struct Case {
        const char* name;
        std::vector<int> stored;  // 0: nothing stored, or worn out
        std::vector<int> file;
        std::vector<int> weights;  // stored after reading, for games A, B, C
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"worn-out weights come back from the file", {0, 5, 0}, {10, 7, 3}, {10, 5, 3}, {"A", "B", "C"}},
        {"stored weights outrank the file's", {1, 0, 9}, {4, 6, 2}, {1, 6, 9}, {"C", "B", "A"}},
        {"a first run takes the file's", {0, 0, 0}, {2, 8, 5}, {2, 8, 5}, {"B", "C", "A"}},
    };
    const std::vector<std::string> names{"A", "B", "C"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three keys are written for each row, which also wipes the weights the previous row
        // left behind.
        for (std::size_t i = 0; i < names.size(); ++i)
            store()->setIntegerForKey(names[i], c.stored[i]);
        MoreGamePanel* panel = makePanel({{"A", c.file[0]}, {"B", c.file[1]}, {"C", c.file[2]}});
        ASSERT_NE(panel, nullptr);
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(store()->getIntegerForKey(names[i]), c.weights[i]) << names[i];
        EXPECT_EQ(namesOf(panel->getGames()), c.order);
        // The logged weight is the one in effect after refilling: 10 for A in the first row, not
        // the stored 0.
        EXPECT_TRUE(logged("load icon: A with weigh:" + std::to_string(c.weights[0])));
    }
}

// Since a weight is stored under the game's bare name, a game called "LANGUAGE" would write a
// number over the language setting. Four of the five entries clash this way and only A may be
// listed.
TEST_F(MoreGamePanelTest, AGameNamedAfterOneOfTheGamesSettingsIsLeftOutAndTheSettingKept) {
    store()->setBoolForKey("bMusic", false);
    store()->setStringForKey("LANGUAGE", "fr");
    store()->setIntegerForKey("GMADSShowNumber", 3);
    store()->setIntegerForKey("CLICK_MENU_A", 2);
    MoreGamePanel* panel =
        makePanel({{"bMusic", 9}, {"LANGUAGE", 8}, {"GMADSShowNumber", 7}, {"CLICK_MENU_A", 6}, {"A", 5}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(namesOf(panel->getGames()), std::vector<std::string>{"A"});
    // The default passed here is true, so reading false proves that the stored value is still
    // there and was not just lost.
    EXPECT_FALSE(store()->getBoolForKey("bMusic", true));
    EXPECT_EQ(store()->getStringForKey("LANGUAGE"), "fr");
    EXPECT_EQ(store()->getIntegerForKey("GMADSShowNumber"), 3);
    EXPECT_EQ(store()->getIntegerForKey("CLICK_MENU_A"), 2);
    EXPECT_EQ(countLogged("would overwrite a setting of the game; it is left out"), 4);
}

TEST_F(MoreGamePanelTest, ElevenGamesFillEightPagesWithTheHeaviest) {
    std::vector<Game> games;
    // Because 7 and 11 share no factor, this gives each weight from 1 to 11 once in mixed order:
    // 1, 8, 4 and so on. The eight heaviest are then 11 down to 4, and the games weighing 3, 2 and
    // 1 get no page.
    for (int i = 0; i < 11; ++i)
        games.push_back({"G" + std::to_string(i), (i * 7) % 11 + 1});
    MoreGamePanel* panel = makePanel(games);
    EXPECT_EQ(panel->getPageCount(), 8);
    std::vector<int> shown;
    for (const ICON& game : panel->getShownGames())
        shown.push_back(game.weigh);
    EXPECT_EQ(shown, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4}));
}

TEST_F(MoreGamePanelTest, TurnsEveryTenSecondsWithTheShownCharacterActingAndTheLastPageStayingTwice) {
    MoreGamePanel* panel = showPanel({{"A", 30, "bunny"}, {"B", 20, "kitten"}, {"C", 10, "panda"}});
    auto* pages = static_cast<engine::PageView*>(findByName("pageView", panel));
    struct Moment {
        float after;  // seconds since the previous row
        int page;
        std::vector<std::string> playing;
    };
    // Three pages take four turns to come round. On the third the count reaches 3, which is no
    // page index, so page 2 stays and no animation is restarted: the other two have run out their
    // idle by then. The fourth turn goes back to page 0 and sets all three going again.
    const Moment moments[] = {
        {0.f, 0, {"action", "idle", "idle"}},
        {kTurn, 1, {"idle", "action", "idle"}},
        {kTurn, 2, {"idle", "idle", "action"}},
        {kTurn, 2, {"idle done", "idle done", "action"}},  // the count itself is no page: nothing moves
        {kTurn, 0, {"action", "idle", "idle"}},
    };
    for (const Moment& m : moments) {
        step(m.after);
        SCOPED_TRACE(testing::Message() << "page " << m.page);
        EXPECT_EQ(pages->getCurrentPageIndex(), m.page);
        EXPECT_EQ(animations(panel), m.playing);
    }
    step(3);
    EXPECT_EQ(animations(panel), (std::vector<std::string>{"action", "idle done", "idle done"}))
        << "the others idle once, the shown one acts on";
    EXPECT_TRUE(logged("page = 2"));
    // Page 0 was shown at the start and again after the wrap, which is why its game is reported
    // twice.
    EXPECT_EQ(countLogged("HandleClickGame CALLED - GAME IS SHOWING : MGShow_A"), 2);
    // Each showing wears two off: A was shown twice, B once.
    EXPECT_EQ(store()->getIntegerForKey("A"), 26);
    // A goes 30, 28, 26 and B 20, 18, because a page wears its weight when it is shown and not for
    // each second it stays.
    EXPECT_EQ(store()->getIntegerForKey("B"), 18);
}

TEST_F(MoreGamePanelTest, WearingAWeightStopsAtZero) {
    // The stored 1 outranks the file's 50. Taking the usual two off would give -1, so this pins
    // the lower bound for a showing.
    store()->setIntegerForKey("A", 1);
    showPanel({{"A", 50}});
    EXPECT_EQ(store()->getIntegerForKey("A"), 0) << "shown with weight 1";

    store()->setIntegerForKey("B", 17);
    // The first panel has to go, since both are placed at the same point and the tap below is
    // meant for the new one alone.
    scene_->removeAllChildren();
    showPanel({{"B", 50}});  // shown: 15 left
    // A tap takes off more than a showing does: here it has to use up all 15 that the showing
    // left.
    tap(kMiddle);
    EXPECT_EQ(store()->getIntegerForKey("B"), 0) << "tapped with weight 15";
}

TEST_F(MoreGamePanelTest, ATapLeavesTheGamesStoreLinkForTheHomeScreen) {
    showPanel({{"A", 30}, {"B", 20, "kitten"}});
    tap(kNext);
    // The page has to finish moving to B before the middle is tapped, or the tap could meet a page
    // on its way.
    step(1);
    tap(kMiddle);
    EXPECT_EQ(clicks_, 1);
    EXPECT_TRUE(logged("HandleClickGame CALLED - CLICKED GAME : MGClick_B"));
    EXPECT_EQ(host_->countCalls(HostMethod::SendGAEvent, "MGClick_B"), 1);
    // Turning to a page with the arrow counts as a showing too, so B is reported once as shown and
    // once as clicked.
    EXPECT_EQ(host_->countCalls(HostMethod::SendGAEvent, "MGShow_B"), 1);
    EXPECT_EQ(host_->countCalls(HostMethod::openAppOnStore), 0) << "the home screen opens it, not the panel";
    // Plays the part of the home screen here: the tap only leaves an action behind, and this call
    // carries it out and opens the store with B's Android link.
    ZorvikManager::getInstance()->runActionAfterParentGate();
    ASSERT_EQ(host_->countCalls(HostMethod::openAppOnStore), 1);
    EXPECT_EQ(host_->callsTo(HostMethod::openAppOnStore).front().args.front(), "and.B");
}

TEST_F(MoreGamePanelTest, TheArrowsWrapAroundAndRestartTheAutomaticTurn) {
    MoreGamePanel* panel = showPanel({{"A", 30}, {"B", 20}, {"C", 10}});
    struct Press {
        Vec2 at;
        const char* log;
        int page;
    };
    // Starts on page 0 of three: back wraps to 2, next wraps to 0, next goes on to 1 and back
    // returns to 0.
    const Press presses[] = {{kBack, "BACK", 2}, {kNext, "NEXT", 0}, {kNext, "NEXT", 1}, {kBack, "BACK", 0}};
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << press.log << " to " << press.page);
        tap(press.at);
        step(1);
        EXPECT_EQ(panel->getCurrentPage(), press.page);
        EXPECT_TRUE(logged(press.log));
    }
    // This stops 9 s after the last press, and the 2 s below pass the tenth. More than 12 s have
    // gone by since the panel appeared, so a count that ignored the presses would already have
    // turned the page.
    step(kTurn - 2);
    EXPECT_EQ(panel->getCurrentPage(), 0) << "the count started again at the last press";
    step(2);
    EXPECT_EQ(panel->getCurrentPage(), 1);
}

TEST_F(MoreGamePanelTest, FoldedItIgnoresTapsUntilReopened) {
    MoreGamePanel* panel = showPanel({{"A", 30}, {"B", 20}});
    tap(kCross);
    step(1);
    EXPECT_TRUE(logged("CLOSE"));
    EXPECT_FALSE(panel->isOpen());
    // Aims at where the next arrow is while the panel is open; folded, the panel must not react
    // there.
    tap(kNext);
    tap(kMiddle);  // the fold button lies over the middle: this reopens the panel
    EXPECT_FALSE(logged("NEXT"));
    EXPECT_EQ(clicks_, 0);
    step(1);
    EXPECT_TRUE(panel->isOpen());
    tap(kMiddle);
    EXPECT_EQ(clicks_, 1) << "once open again, the character under the fold button takes the tap";
}

TEST_F(MoreGamePanelTest, ABrokenListOrCharacterGivesFewerPagesNeverACrash) {
    struct Case {
        const char* name;
        std::string list;  // "" writes no file (the pack's stays hidden under an empty one)
        std::vector<std::string> shown;
        const char* logLine;
    };
    // Character 5 of this text is the digit of the key. One row replaces it with 1, so that the
    // entry can follow a faulty one without both using the key 0.
    const std::string good = R"(<key>0</key><dict><key>NAME</key><string>A</string><key>WEIGH</key>
        <integer>5</integer><key>URL</key><string>bunny</string></dict>)";
    const auto list = [](const std::string& entries) {
        return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + entries +
               "</dict></plist>";
    };
    const Case cases[] = {
        {"not a property list", "this is no list", {}, "more games: no games in quendari/moreGame720.plist"},
        {"an empty list", list(""), {}, "more games: no games in quendari/moreGame720.plist"},
        {"an entry that is no dictionary",
         list("<key>0</key><string>x</string>" + std::string(good).replace(5, 1, "1")),
         {"A"},
         "more games: an entry without a name is left out"},
        {"a character that is missing",
         listOf({{"A", 5}, {"B", 9, "nobody"}}),
         {"A"},
         "more games: no character for B, left out"},
        {"a character that is a path",
         listOf({{"A", 5}, {"B", 9, "../Spine/bunny"}}),
         {"A"},
         "more games: B has no usable character name '../Spine/bunny', left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        writeList(c.list);
        MoreGamePanel* panel = MoreGamePanel::create();
        // Even with no games at all create() has to return a panel, so callers can add it without
        // a special case.
        ASSERT_NE(panel, nullptr);
        panel->setPosition(kMiddle);
        scene_->addChild(panel);
        // Weights worn by earlier rows stay stored, but no row keeps more than one game, so they
        // cannot change the expected order.
        EXPECT_EQ(namesOf(panel->getShownGames()), c.shown);
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_NE(findByName("spNext", panel), nullptr) << "the arrows still show";
        // Both arrows and three automatic turns are tried with no page and with a single one,
        // where wrapping around has nowhere else to go.
        tap(kNext);
        tap(kBack);
        step(3 * kTurn);
        EXPECT_EQ(panel->getPageCount(), static_cast<int>(c.shown.size()));
    }
}
