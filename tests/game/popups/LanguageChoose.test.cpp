/*
 * Opens the language popup over the home screen and checks what it shows, stores and plays. Each
 * test stores a language code, lets the fixture read the texts and build the popup from it, steps
 * time until the list is at rest and then taps at the screen centre of a flag or the cross.
 * Results are read from picture file names, the audio play log, the stored settings and the class
 * of the running scene.
 */
#include "popups/LanguageChoose.h"

#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/popups/PopupFixture.h"
#include "shell/AudioManager.h"

namespace {
constexpr int kPopupTag = 14;
constexpr int kPopupZ = 60;
// Long enough for the wait before the scroll and the 4 s scroll itself.
constexpr float kScrollDone = 4.5f;
}  // namespace

class LanguageChooseTest : public PopupFixture {
protected:
    LanguageChoose* open(const std::string& storedCode) {
        // The code has to be stored before openOverHome, which reads the language texts and then
        // creates the popup; the tests look at the picked flag right after this returns.
        store()->setStringForKey("LANGUAGE", storedCode);
        return openOverHome<LanguageChoose>(kPopupTag, kPopupZ);
    }
    [[nodiscard]] static std::string flagPicture(const LanguageChoose* popup, int tag) {
        return popup->getFlag(tag)->getShownPicture()->getTextureFileName();
    }
    // Counts over the whole play log, so a test takes the number before a tap and compares the
    // difference afterwards.
    [[nodiscard]] static size_t clicks() {
        size_t count = 0;
        for (const engine::AudioPlay& play : engine::AudioEngine::getPlayLog())
            count += play.path == "Music/click.mp3" ? 1 : 0;
        return count;
    }
};

TEST_F(LanguageChooseTest, TheStoredLanguageIsPickedAndScrolledToTheMiddleOfTheList) {
    const struct {
        const char* stored;
        int flag;
        const char* logo;
    } cases[] = {
        {"ko", 10, "Language/LogoCountry/ko.png"},
        {"ru", 7, "Language/LogoCountry/ru.png"},
        {"th", 14, "Language/LogoCountry/th.png"},
        // Codes outside the fifteen (a device's "ja", a broken value) pick nothing and keep the logo.
        {"ja", LanguageChoose::kNoFlag, "Language/LogoCountry/en.png"},
        {"", LanguageChoose::kNoFlag, "Language/LogoCountry/en.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        LanguageChoose* popup = open(c.stored);
        engine::ListView* list = popup->getList();
        // Taken before any time is stepped: the rows that pick nothing compare against it to show
        // that the list stayed put.
        const engine::Vec2 top = list->getInnerContainerPosition();
        EXPECT_EQ(popup->getSelectedFlag(), c.flag);
        EXPECT_NE(popup->getChildByName("bg_Sd"), nullptr);
        step(kScrollDone);
        EXPECT_TRUE(logged("_______________RUN_ACTION"));
        // Every flag is checked, so a second highlighted one would fail too. With "ko" stored, tag
        // 10 expects Language/Country/ko_click.png and each other tag the plain name of its code.
        for (int tag = 0; tag < LanguageChoose::kLanguageCount; ++tag) {
            const std::string code = LanguageChoose::codeOfFlag(tag);
            const std::string expected =
                "Language/Country/" + code + (tag == c.flag ? "_click" : "") + ".png";
            EXPECT_EQ(flagPicture(popup, tag), expected);
        }
        EXPECT_EQ(popup->getLogo()->getTextureFileName(), c.logo);
        if (c.flag == LanguageChoose::kNoFlag) {
            EXPECT_EQ(list->getInnerContainerPosition().y, top.y) << "no scroll";
        } else if (c.flag < LanguageChoose::kLanguageCount - 2) {
            EXPECT_NEAR(centreOf(popup->getFlag(c.flag)).y, centreOf(list).y, 1.f);
        } else {
            // The last flags cannot reach the middle: the list stops at its bottom end.
            EXPECT_NEAR(list->getInnerContainerPosition().y, 0.f, 1.f);
        }
    }
}

TEST_F(LanguageChooseTest, TappingAFlagStoresItsCodeReadsItsTextsAndRebuildsTheHomeScreen) {
    LanguageChoose* popup = open("ko");
    // The list must have stopped first: a tap goes to the point where the flag is when centreOf is
    // called, and a moving list would carry the flag away.
    step(kScrollDone);
    const size_t clicksBefore = clicks();
    tap(centreOf(popup->getFlag(10)));  // the flag already picked says nothing
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_EQ(store()->getStringForKey("LANGUAGE", ""), "ko");

    tap(centreOf(popup->getFlag(9)));
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(AudioManager::languageCurrent, "jp");
    EXPECT_EQ(LanguageManager::getInstance()->getLanguageFilePath(), "Language/jp.json");
    // A text from the new file shows that the file was read again, not only that its path changed.
    EXPECT_EQ(LanguageManager::getInstance()->getStringForKey("LANGUAGE"), "ことば");
    step(0.3f);
    EXPECT_EQ(runningSceneClass(), "HomeScene");
    EXPECT_EQ(findByClass("LanguageChoose"), nullptr);
    // The pick is on disk, not only in memory.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(store()->getStringForKey("LANGUAGE", ""), "jp");
}

TEST_F(LanguageChooseTest, TheCrossGoesHomeWithoutChangingTheLanguage) {
    LanguageChoose* popup = open("fr");
    step(0.5f);
    engine::Node* cross = popup->getCloseImage();
    const size_t clicksBefore = clicks();
    tap(centreOf(cross));
    EXPECT_EQ(clicks(), clicksBefore + 1);
    step(0.3f);
    EXPECT_EQ(runningSceneClass(), "HomeScene");
    EXPECT_EQ(findByClass("LanguageChoose"), nullptr);
    EXPECT_EQ(store()->getStringForKey("LANGUAGE", ""), "fr");
}

TEST_F(LanguageChooseTest, ATapOutsideTheCrossAndTheFlagsReachesNothing) {
    open("en");
    step(kScrollDone);
    const size_t clicksBefore = clicks();
    // The home screen's play button lies under the panel here.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    tap(engine::Vec2(visible.width / 2.f, visible.height * 0.22f));
    tap(engine::Vec2(20.f, 20.f));
    step(0.5f);
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_EQ(runningSceneClass(), "HomeScene");
    // The popup sits inside the home scene, so the scene's class is the same with the popup open
    // or closed; only finding the popup itself shows that it stayed.
    EXPECT_NE(findByClass("LanguageChoose"), nullptr);
}

TEST_F(LanguageChooseTest, ThePanelShrinksOnScreensWiderThanOneTo053) {
    // The limit lies at 0.53 of the width, about 707 for 1334: a height of 710 (0.532) keeps full
    // scale, while 700 (0.525) gets 0.85.
    const struct {
        float width, height, scale;
    } cases[] = {{1334, 750, 1.f}, {1334, 710, 1.f}, {1334, 700, 0.85f}, {1334, 601, 0.85f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        // Set before the popup is built, because its scale is read straight after creation with no
        // time stepped.
        setScreenSize(c.width, c.height);
        LanguageChoose* popup = open("en");
        EXPECT_FLOAT_EQ(popup->getPopupBackground()->getScaleX(), c.scale);
    }
}
