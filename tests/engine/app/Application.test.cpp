/*
 * Runs the application loop headless on window events prepared by each test and checks what comes
 * out: touches in design units, key releases, lifecycle calls, fullscreen changes and the exit
 * status. The delegate queues the events once its scene is set to run; the loop turns them into
 * listener and hook calls, which record into the delegate. A short script in the options ends the
 * run unless an event quits first. Results are read after the run has returned.
 */
#include "engine/app/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/ApplicationDelegate.h"
#include "engine/app/GLView.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

using engine::Director;
using engine::Vec2;

namespace {

// Starts a scene that records what reaches it, and queues the window events a test gives it, so the
// application's first frame turns them into touches, keys and lifecycle calls.
class RecordingDelegate : public engine::ApplicationDelegate {
public:
    // Takes the list by value and moves it, so a test can pass a temporary or a copy from a case
    // table.
    explicit RecordingDelegate(std::vector<SDL_Event> events) : events_(std::move(events)) {}

    // The order matters: the view and its design size are set before any touch has to be
    // converted, and the listeners are registered before the events are queued, so none arrives
    // unheard.
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setOpenGLView(engine::GLView::create("test"));
        director->getOpenGLView()->setDesignResolutionSize(1334.f, 750.f,
                                                           engine::ResolutionPolicy::FixedWidth);
        engine::Scene* scene = engine::Scene::create();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // The listeners capture this, so the delegate must outlive the run; the tests declare it
        // before they call runWith.
        touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            began.push_back(touch->getLocation());
            return true;
        };
        touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
            ended.push_back(touch->getLocation());
        };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(touches, 1);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event*) {
            // Other keys add 0, so this counts releases of the back key alone.
            backKeys += key == engine::EventKeyboard::KeyCode::Back ? 1 : 0;
        };
        director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
        director->runWithScene(scene);
        // SDL_PushEvent copies each event to the end of SDL's queue, so the order of the list is
        // the order of arrival. It takes a non-const pointer, hence the non-const reference.
        for (SDL_Event& event : events_)
            SDL_PushEvent(&event);
        return true;
    }
    void applicationDidEnterBackground() override { lifecycle.push_back("background"); }
    void applicationWillEnterForeground() override { lifecycle.push_back("foreground"); }

    std::vector<Vec2> began;
    std::vector<Vec2> ended;
    int backKeys = 0;
    std::vector<std::string> lifecycle;

private:
    std::vector<SDL_Event> events_;
};

// x and y are screen pixels counted from the top left, as SDL reports them; the expected touches
// count y from the bottom.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    // An ordinary mouse; SDL marks mouse events made from touches with SDL_TOUCH_MOUSEID here.
    event.button.which = 0;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// The modifiers travel inside the event, so Alt+Enter and Ctrl+Q need no second key event.
SDL_Event keyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

}  // namespace

// Runs one application per runWith call and keeps what would otherwise be gone with it: the
// fullscreen choices reported, in order, and the final state of the view.
class ApplicationTest : public EngineHarness {
protected:
    // Overwrites headless, screen size, script and the toggle callback whatever the caller passed;
    // other options, such as fullscreen, are used as given.
    int runWith(RecordingDelegate& delegate, engine::Size screen, engine::AppOptions options = {},
                const std::string& script = "wait 0.1\nquit\n") {
        options.headless = true;
        options.screenSize = screen;
        options.scriptText = script;
        options.fullscreenToggled = [this](bool fullscreen) { toggles.push_back(fullscreen); };
        engine::Application application(delegate, options);
        const int status = application.run();
        // The application is a local and goes away on return, so the view is read before that. A
        // missing view counts as not fullscreen.
        engine::GLView* view = Director::getInstance()->getOpenGLView();
        endedFullscreen = view && view->isFullscreen();
        return status;
    }

    std::vector<bool> toggles;
    bool endedFullscreen = false;
};

TEST_F(ApplicationTest, ThePointerBecomesTouchesInDesignUnits) {
    // A 2668 × 1500 screen is twice the design size: pixel (200, 100) from the top is (100, 700) in design
    // units.
    RecordingDelegate delegate(
        {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), mouseButton(SDL_MOUSEBUTTONUP, 400, 1400)});
    ASSERT_EQ(runWith(delegate, {2668.f, 1500.f}), 0);
    // ASSERT ends the test here if no touch arrived, so the index below stays in range.
    ASSERT_EQ(delegate.began.size(), 1u);
    EXPECT_EQ(delegate.began[0], Vec2(100.f, 700.f));
    ASSERT_EQ(delegate.ended.size(), 1u);
    // Pixel (400, 1400) gives x = 400 / 2 = 200 and y = (1500 - 1400) / 2 = 50.
    EXPECT_EQ(delegate.ended[0], Vec2(200.f, 50.f));
}

TEST_F(ApplicationTest, WindowChangesCallTheLifecycleHooksOncePerChange) {
    // Four events make two changes: the lost focus follows the minimizing and the regained focus
    // follows the restoring, so the second event of each pair must add no call.
    RecordingDelegate delegate(
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
         windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    ASSERT_EQ(runWith(delegate, {1334.f, 750.f}), 0);
    EXPECT_EQ(delegate.lifecycle, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(ApplicationTest, EscapeIsTheBackKey) {
    // SDL reports the Android back button as SDLK_AC_BACK, which counts like Escape. The A key
    // shows that other releases do not.
    RecordingDelegate delegate({keyUp(SDLK_ESCAPE), keyUp(SDLK_AC_BACK), keyUp(SDLK_a)});
    ASSERT_EQ(runWith(delegate, {1334.f, 750.f}), 0);
    EXPECT_EQ(delegate.backKeys, 2);
}

TEST_F(ApplicationTest, F11AndAltEnterToggleFullscreenAndSayWhatWasChosen) {
    // keys is the input, toggles the expected reports in order, endsFullscreen the expected final
    // state. Two F11 presses from a window report true, then false; one press from fullscreen
    // reports false.
    struct Case {
        const char* what;
        bool startFullscreen;
        std::vector<SDL_Event> keys;
        std::vector<bool> toggles;
        bool endsFullscreen;
    };
    const Case cases[] = {
        {"F11 twice", false, {keyDown(SDLK_F11), keyDown(SDLK_F11)}, {true, false}, false},
        {"Alt+Enter", false, {keyDown(SDLK_RETURN, KMOD_LALT)}, {true}, true},
        {"started fullscreen, F11", true, {keyDown(SDLK_F11)}, {false}, false},
        {"Enter alone", false, {keyDown(SDLK_RETURN)}, {}, false},
        {"a held key repeats nothing",
         false,
         {keyDown(SDLK_F11),
          [] {
              SDL_Event repeat = keyDown(SDLK_F11);
              // SDL sets repeat on presses generated while a key is held down; such a press must
              // not toggle back.
              repeat.key.repeat = 1;
              return repeat;
          }()},
         {true},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves all the cases, so the reports of the previous one are cleared first.
        toggles.clear();
        RecordingDelegate delegate(c.keys);
        engine::AppOptions options;
        options.fullscreen = c.startFullscreen;
        ASSERT_EQ(runWith(delegate, {1334.f, 750.f}, options), 0);
        EXPECT_EQ(toggles, c.toggles);
        EXPECT_EQ(endedFullscreen, c.endsFullscreen);
        EXPECT_EQ(delegate.backKeys, 0);
        // The director is shared through getInstance; destroying it keeps one case's view and
        // scene from reaching the next.
        Director::destroyInstance();
    }
}

TEST_F(ApplicationTest, CtrlQQuits) {
    // The waits give the loop time to handle the key before the script gets to expect-scene, so
    // status 0 shows that the key ended the run.
    RecordingDelegate delegate({keyDown(SDLK_q, KMOD_LCTRL)});
    // Without the quit the script would go on to its failing line.
    EXPECT_EQ(runWith(delegate, {1334.f, 750.f}, {}, "wait 0.1\nwait 0.1\nexpect-scene Nowhere\n"), 0);
}
