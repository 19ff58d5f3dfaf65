/*
 * Drives the information popup over the home scene: which lines it shows, in which language, how
 * they fit the panel and what a tap on each part does. Each case gets its popup from open(), which
 * sets the clock first because the date decides whether the store line appears. The effects of
 * taps are read from the calls the host recorded, the log and the audio play log. Closing hangs on
 * the popup's running click total, which taps on the lines and share buttons leave at 0 while taps
 * on the panel, beside it or on the cross raise it.
 */
#include "popups/InfoHome.h"

#include "engine/audio/AudioEngine.h"
#include "engine/ui/Button.h"
#include "game/popups/PopupFixture.h"
#include "popups/AnimatedLabel.h"
#include "services/HostMethod.h"

namespace {
constexpr int kPopupTag = 15;
constexpr int kPopupZ = 52;
}  // namespace

class InfoHomeTest : public PopupFixture {
protected:
    // Opens the popup with the review gate open or closed (its flag off, a date before it opens).
    InfoHome* open(bool gateOpen) {
        // The two dates sit on either side of the change: on 28 May 2019 the gate is closed, on 29
        // May it is open. The clock has to be set before the popup is created, as its visible
        // lines depend on it.
        LocalClock::setFixed(LocalClock::date(2019, 5, gateOpen ? 29 : 28));
        InfoHome* popup = openOverHome<InfoHome>(kPopupTag, kPopupZ);
        step(0.1f);
        return popup;
    }
    [[nodiscard]] static engine::Node* panelOf(InfoHome* popup) { return popup->getChildByName("POPUP"); }
    [[nodiscard]] static size_t clicks() {
        size_t count = 0;
        // The whole play log is counted, so the result covers everything since the log was last
        // cleared.
        for (const engine::AudioPlay& play : engine::AudioEngine::getPlayLog())
            count += play.path == "Music/click.mp3" ? 1 : 0;
        return count;
    }
};

TEST_F(InfoHomeTest, TheReviewGateHidesTheStoreLineAndItsShareButton) {
    for (const bool gateOpen : {false, true}) {
        SCOPED_TRACE(gateOpen);
        InfoHome* popup = open(gateOpen);
        for (const InfoHome::Line line : {InfoHome::Company, InfoHome::Fanpage, InfoHome::OtherStore}) {
            ASSERT_NE(popup->getTitle(line), nullptr);
            EXPECT_TRUE(popup->getTitle(line)->isVisible());
            EXPECT_TRUE(popup->getContent(line)->isVisible());
        }
        // The title, the content and share button 1 follow the gate together; share button 0 and
        // the other three lines show in both passes.
        EXPECT_EQ(popup->getTitle(InfoHome::ThisStore)->isVisible(), gateOpen);
        EXPECT_EQ(popup->getContent(InfoHome::ThisStore)->isVisible(), gateOpen);
        EXPECT_TRUE(popup->getShareButton(0)->isVisible());
        EXPECT_EQ(popup->getShareButton(1)->isVisible(), gateOpen);
        EXPECT_TRUE(logged("totalClick: ___0"));
    }
}

TEST_F(InfoHomeTest, TheLinesAreInTheCurrentLanguage) {
    store()->setStringForKey("LANGUAGE", "de");
    InfoHome* popup = open(true);
    EXPECT_EQ(popup->getTitle(InfoHome::Company)->getString(), "Entwickelt von:");
    EXPECT_EQ(popup->getContent(InfoHome::Company)->getString(), "Example Kids Studio");
    EXPECT_EQ(popup->getTitle(InfoHome::ThisStore)->getString(), "Bei Google Play:");
    EXPECT_EQ(LanguageManager::getInstance()->getInfoFilePath(), "Language/infoGame.json");
}

TEST_F(InfoHomeTest, InEveryLanguageEachContentStandsClearOfItsTitleInsideThePanel) {
    for (const char* code :
         {"en", "fr", "de", "it", "pt", "es", "nl", "ru", "tr", "jp", "ko", "cn", "vi", "id", "th"}) {
        SCOPED_TRACE(code);
        // The language is stored before open(), so the popup is built with the texts of this pass.
        store()->setStringForKey("LANGUAGE", code);
        InfoHome* popup = open(true);
        const float panelWidth = panelOf(popup)->getContentSize().width;
        for (const InfoHome::Line line :
             {InfoHome::Company, InfoHome::Fanpage, InfoHome::OtherStore, InfoHome::ThisStore}) {
            SCOPED_TRACE(static_cast<int>(line));
            const engine::Rect title = popup->getTitle(line)->getBoundingBox();
            const engine::Rect content = popup->getContent(line)->getBoundingBox();
            // The bounds are compared in the panel's coordinates, with 0 as its left edge and
            // panelWidth as its right. The comparisons are strict: a content that merely touches
            // its title or the panel's edge fails.
            EXPECT_GT(content.getMinX(), title.getMaxX());
            EXPECT_GT(title.getMinX(), 0.f);
            EXPECT_LT(content.getMaxX(), panelWidth);
        }
        // Each language starts without the popup of the one before it.
        popup->removeFromParent();
    }
}

TEST_F(InfoHomeTest, ATextNoFileHasShowsTheFallback) {
    // A language file without the maker's lines, and a game-information file without one of them.
    writeFile("override/Language/en.json", R"({"PLAY": "Play"})");
    writeFile("override/Language/infoGame.json", R"({"COMPANY": "Made by:", "COMPANY_CONTENT": "Studio"})");
    // The override directory must be searched ahead of the regular resources; otherwise the
    // complete language files would be found first and no text would be missing. The company texts
    // then come from the game-information file, while the fanpage title is in neither file and
    // falls back.
    engine::FileUtils::getInstance()->addSearchPath(writableDir() + "override", true);
    store()->setStringForKey("LANGUAGE", "en");
    InfoHome* popup = open(true);
    EXPECT_EQ(popup->getTitle(InfoHome::Company)->getString(), "Made by:");
    EXPECT_EQ(popup->getContent(InfoHome::Company)->getString(), "Studio");
    EXPECT_EQ(popup->getTitle(InfoHome::Fanpage)->getString(), "KO CO");
    EXPECT_EQ(popup->getContent(InfoHome::ThisStore)->getString(), "KO CO");
}

TEST_F(InfoHomeTest, EachLineOpensItsLinkThroughTheFacade) {
    InfoHome* popup = open(true);
    const struct {
        InfoHome::Line line;
        const char* logLine;
        HostMethod method;
        std::vector<std::string> args;
    } cases[] = {
        {InfoHome::Company, "share companyLink clicked", HostMethod::openFacebookPage, {}},
        {InfoHome::Fanpage, "share fanpageLink clicked", HostMethod::openFacebookPage, {}},
        {InfoHome::OtherStore,
         "share iosLink clicked",
         HostMethod::SendGAEvent,
         {"moreGameIOS", "moregame", "1460000001"}},
        {InfoHome::ThisStore,
         "share androidLink clicked",
         HostMethod::openAppOnStore,
         {"com.example.princesspuzzle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logLine);
        // Company and Fanpage both end in openFacebookPage, so without this the second pass would
        // find two calls instead of one.
        host->clearCalls();
        tap(centreOf(popup->getContent(c.line)));
        EXPECT_TRUE(logged(c.logLine));
        const std::vector<HostCall> calls = host->callsTo(c.method);
        ASSERT_EQ(calls.size(), 1u);
        // An empty list means the arguments are left unchecked, as for the two page links; that
        // exactly one call was made is still required.
        if (!c.args.empty()) {
            EXPECT_EQ(calls[0].args, c.args);
        }
    }
    EXPECT_EQ(popup->getTotalClick(), 0) << "taps on the lines do not count towards closing";
    EXPECT_EQ(runningSceneClass(), "HomeScene");
    EXPECT_NE(findByClass("InfoHome"), nullptr);
}

TEST_F(InfoHomeTest, ShareButtonsShareOnTheReleaseOnly) {
    InfoHome* popup = open(true);
    const struct {
        int button;
        const char* text;
    } cases[] = {{0, "https://www.example.com/princess-puzzle"},
                 {1, "https://download.example.com/princess-puzzle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        host->clearCalls();
        const engine::Vec2 at = centreOf(popup->getShareButton(c.button));
        // Press and release are sent separately, with a frame after each, so a share fired by the
        // press would be caught before the release.
        touchBegan(at);
        frames(1);
        EXPECT_EQ(host->countCalls(HostMethod::AndroidShareText), 0);
        touchEnded(at);
        frames(1);
        const std::vector<HostCall> shares = host->callsTo(HostMethod::AndroidShareText);
        ASSERT_EQ(shares.size(), 1u);
        // The shared text is the second argument; at(1) throws if the call carries fewer, instead
        // of reading past the end.
        EXPECT_EQ(shares[0].args.at(1), c.text);
    }
    EXPECT_EQ(popup->getTotalClick(), 0);
}

TEST_F(InfoHomeTest, TapsOnThePanelKeepItOpenATapBesideItOrOnTheCrossClosesIt) {
    const engine::Vec2 beside(15.f, 15.f);
    InfoHome* popup = open(true);
    engine::Node* panel = panelOf(popup);
    // Taps are given in world coordinates, so the point on the panel is converted from the panel's
    // own space.
    const engine::Vec2 onPanel = panel->convertToWorldSpace(engine::Vec2(60.f, 120.f));
    tap(onPanel);
    tap(onPanel);
    // Two taps give 4 because a tap on the panel counts twice, and at this even total the popup
    // stays open.
    EXPECT_EQ(popup->getTotalClick(), 4);
    EXPECT_EQ(clicks(), 2u) << "the backdrop clicks; the panel does not";
    EXPECT_NE(findByClass("InfoHome"), nullptr);
    // A tap beside the panel adds only 1: 4 becomes 5, and the popup closes.
    tap(beside);
    EXPECT_TRUE(logged("totalClick: ___5"));
    step(0.3f);
    EXPECT_EQ(runningSceneClass(), "HomeScene");
    EXPECT_EQ(findByClass("InfoHome"), nullptr);

    // The new popup counts from 0 again. One tap on the cross takes it straight to 3, one more
    // than a tap on the bare panel adds, and that closes it.
    InfoHome* again = open(true);
    engine::Node* cross = nullptr;
    for (engine::Node* child : panelOf(again)->getChildren()) {
        // The cross is recognised by its picture file, among the panel's direct children only.
        // Children that are not sprites fail the cast and are passed over.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
            sprite && sprite->getTextureFileName() == "Language/close_bt.png")
            cross = child;
    }
    ASSERT_NE(cross, nullptr);
    // The play log still holds the clicks from the first popup; clearing it makes the count below
    // cover the tap on the cross alone.
    engine::AudioEngine::clearPlayLog();
    tap(centreOf(cross));
    EXPECT_TRUE(logged("totalClick: ___3"));
    EXPECT_EQ(clicks(), 2u) << "the cross and the backdrop click";
    step(0.3f);
    EXPECT_EQ(findByClass("InfoHome"), nullptr);
}
