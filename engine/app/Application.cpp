/*
 * Launches the game through its delegate, then steps the director from a command script, a
 * free-running loop, or one after the other. Both go through frame, which pumps SDL events, stamps
 * the clock and runs the director's main loop once. With a window, dt comes from the clock and the
 * loop waits between frames; headless, each frame is a fixed step with no wait. Timing rests on
 * lastFrameTicks_ and longestFrame_, so dt must be taken before frame resets them. Mouse and
 * finger input reaches the dispatcher as touches in design coordinates.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/app/ApplicationDelegate.h"
#include "engine/app/DirectorServices.h"
#include "engine/app/GLView.h"
#include "engine/automation/CommandQueue.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

// The longest the window's loop sleeps when nothing is due, in case something the director cannot
// foresee wants a frame.
constexpr float kLongestSleep = 1.f;
// Finger ids start at 1, which leaves 0 for the mouse and for the touchBegan, touchMoved and
// touchEnded calls.
constexpr int kPointerTouchId = 0;

// A path wins over built-in text. A null result means no script when the options name none; when
// they do name one, run treats null as a failure.
std::unique_ptr<CommandQueue> openCommands(const AppOptions& options) {
    if (options.scriptPath == "-")
        return CommandQueue::fromStandardInput();
    if (!options.scriptPath.empty())
        return CommandQueue::fromFile(options.scriptPath);
    if (!options.scriptText.empty())
        return CommandQueue::fromText(options.scriptText);
    return nullptr;
}

}  // namespace

Application::Application(ApplicationDelegate& delegate, AppOptions options)
    : delegate_(delegate), options_(std::move(options)) {
    HeapPolicy::giveBigBlocksTheirOwnPages();
    DirectorServices::connect();
}

// Defined here, where CommandQueue is a complete type, as destroying a std::unique_ptr to it
// requires.
Application::~Application() = default;

// Returns 1 when a wanted script cannot be opened or the start fails, otherwise the script's exit
// status, or 0 without a script.
int Application::run() {
    const bool wantsScript = !options_.scriptPath.empty() || !options_.scriptText.empty();
    commands_ = openCommands(options_);
    if (wantsScript && !commands_)
        return 1;
    // Created before the start so that `expect-log` also sees what the start logged.
    std::unique_ptr<ScriptRunner> runner;
    if (commands_) {
        runner = std::make_unique<ScriptRunner>(
            *this, [](const std::string& json) { std::cout << json << std::endl; });
    }
    if (!start())
        return 1;
    int status = 0;
    if (runner)
        status = runScript(*runner);
    // A headless run ends with its script, while a window stays open after it. Headless without a
    // script loops until an end is requested.
    if (!isEnding() && !(options_.headless && runner))
        runFreely();
    // Once the loops are over nothing waits for the wake event, so the hook is removed.
    Director::getInstance()->getScheduler()->setWakeUp(nullptr);
    return status;
}

// The order matters: context attributes and view options are set before the delegate launches, and
// the view must exist once it returns, as the steps after it use it.
bool Application::start() {
    delegate_.initGLContextAttrs();
    GLView::setViewOptions(options_.headless, options_.screenSize);
    if (!delegate_.applicationDidFinishLaunching()) {
        warn("Application: the game did not start");
        return false;
    }
    if (!view()) {
        warn("Application: the game started without a view (no display or GL driver)");
        return false;
    }
    // A headless window is never shown: its icon would only sit in memory.
    if (!options_.iconPath.empty() && !options_.headless)
        view()->setIcon(options_.iconPath);
    if (options_.fullscreen)
        view()->setFullscreen(true);
    if (!options_.headless)
        wakeOnPostedFunctions();
    // Counting from here keeps the launch's loading time out of the first windowed frame's dt.
    lastFrameTicks_ = SDL_GetTicks64();
    return true;
}

void Application::wakeOnPostedFunctions() {
    // SDL gives (Uint32)-1 when no event number is left; sleepUntilDue then takes the due time as
    // 0 and skips the long sleep.
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ == static_cast<Uint32>(-1)) {
        log("Application: no event left to wake the loop with; it sleeps one frame at a time");
        return;
    }
    // A response from another thread (HTTP, the host) must not wait for a sleeping loop's next due time.
    Director::getInstance()->getScheduler()->setWakeUp([type = wakeEvent_] {
        // May run on the posting thread, which SDL_PushEvent allows. The type is captured by
        // value, so no member is read here, and SDL copies the event into its queue.
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    });
}

// Ends when the queue closes, a line's execution returns false, or the application is ending.
int Application::runScript(ScriptRunner& runner) {
    std::string line;
    int lineNumber = 0;
    while (!isEnding()) {
        if (options_.headless) {
            // Game time stands still while a driver thinks.
            if (!commands_->waitNext(line, lineNumber))
                break;
        } else {
            const CommandQueue::Poll poll = commands_->tryNext(line, lineNumber);
            if (poll == CommandQueue::Poll::Closed)
                break;
            // No line is waiting yet, so the window keeps running frames and handling input until
            // one arrives.
            if (poll == CommandQueue::Poll::Empty) {
                frame(timeSinceLastFrame());
                pace();
                continue;
            }
        }
        if (!runner.executeLine(line, lineNumber))
            break;
    }
    return runner.exitStatus();
}

void Application::runFreely() {
    while (!isEnding()) {
        if (options_.headless) {
            frame(kHeadlessStep);
            continue;
        }
        frame(timeSinceLastFrame());
        sleepUntilDue();
    }
}

// Waits out the current frame, then sleeps until the director's next due time, counted from the
// last frame's stamp. With 0.25 s due and a shorter frame interval, the loop wakes 250 ms after
// lastFrameTicks_, and the next dt may be up to 0.25 s + kLongestFrame.
void Application::sleepUntilDue() {
    pace();
    Director* director = Director::getInstance();
    const float due = wakeEvent_ == static_cast<Uint32>(-1) ? 0.f : director->getSecondsUntilDue();
    if (due <= director->getAnimationInterval())
        return;
    // Rounded up, so the loop does not wake a fraction of a millisecond before the due time.
    const auto sleepMs = static_cast<Uint64>(std::ceil(std::min(due, kLongestSleep) * 1000.f));
    const Uint64 wakeAt = lastFrameTicks_ + sleepMs;
    const Uint64 now = SDL_GetTicks64();
    if (wakeAt <= now)
        return;
    // Nothing changes by itself before then; any event (a touch, a key, a posted function) ends the
    // sleep early. The frame after it covers the whole time slept, so timers keep their times.
    longestFrame_ = static_cast<float>(sleepMs) / 1000.f + kLongestFrame;
    // With a null event pointer SDL leaves the event in its queue, where pumpEvents finds it in
    // the next frame.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wakeAt - now));
}

// Runs the game forward by `seconds`, giving eachFrame the share done after each frame, up to 1.
// Even a span of 0 runs one frame, unless the application is ending.
void Application::advance(float seconds, const std::function<void(float fraction)>& eachFrame) {
    // Bounded before the step count is taken, so no span can overflow it.
    seconds = std::clamp(seconds, 0.f, kLongestSpanSeconds);
    if (options_.headless) {
        // Rounded to whole steps: a span of 2.4 steps runs 2 frames, and one below half a step
        // still runs 1.
        const long steps = std::max(1L, std::lround(seconds / kHeadlessStep));
        for (long i = 1; i <= steps && !isEnding(); ++i) {
            frame(kHeadlessStep);
            if (eachFrame)
                eachFrame(static_cast<float>(i) / static_cast<float>(steps));
        }
        return;
    }
    // Progress is measured by the clock and not by adding up dt, which timeSinceLastFrame may have
    // capped.
    const Uint64 startTicks = SDL_GetTicks64();
    float fraction = 0.f;
    while (fraction < 1.f && !isEnding()) {
        frame(timeSinceLastFrame());
        pace();
        const float elapsed = static_cast<float>(SDL_GetTicks64() - startTicks) / 1000.f;
        // A span of 0 counts as finished after its first frame, which also avoids dividing by 0.
        fraction = seconds > 0.f ? std::min(1.f, elapsed / seconds) : 1.f;
        if (eachFrame)
            eachFrame(fraction);
    }
}

// The cap keeps a stall from reaching the game as one huge step: time beyond longestFrame_ is
// dropped. Only a planned sleep raises the cap.
float Application::timeSinceLastFrame() const {
    const float elapsed = static_cast<float>(SDL_GetTicks64() - lastFrameTicks_) / 1000.f;
    return std::min(elapsed, longestFrame_);
}

void Application::frame(float dt) {
    pumpEvents();
    // Stamped before the main loop, so the time this frame takes counts towards pace and the next
    // dt.
    lastFrameTicks_ = SDL_GetTicks64();
    // A raised cap holds for one frame. The caller has already taken dt, so the normal cap can
    // return here.
    longestFrame_ = kLongestFrame;
    Director* director = Director::getInstance();
    GLView* glView = view();
    // Without a visible view, or in the background, the main loop is still called with dt but gets
    // no renderer.
    const bool draws = glView && !glView->isHeadless() && !inBackground_;
    // A frame that would repeat what the window shows is neither drawn nor presented.
    if (director->mainLoop(dt, draws ? &glView->getRenderer() : nullptr))
        glView->present();
}

// Sleeps off what is left of the frame interval. At 60 frames per second with 6 ms spent, 10.67 ms
// remain, and the cast cuts that to a 10 ms delay.
void Application::pace() {
    const float interval = Director::getInstance()->getAnimationInterval();
    const float spent = static_cast<float>(SDL_GetTicks64() - lastFrameTicks_) / 1000.f;
    if (spent < interval)
        SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.f));
}

void Application::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

void Application::handleEvent(const SDL_Event& event) {
    // Only woke the loop: the posted function runs with the frame.
    if (event.type == wakeEvent_)
        return;
    // A pointer merely passing over the window changes nothing; any other event may (a window exposed,
    // a touch, a key), so the frame after it is drawn in full.
    const bool passingPointer = event.type == SDL_MOUSEMOTION && !mouseDown_;
    if (!passingPointer)
        Director::getInstance()->markFrameDirty();
    switch (event.type) {
        case SDL_QUIT:
            quit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_KEYDOWN:
            handleKeyDown(event);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                keyBack();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handlePointer(event);
            break;
        default:
            break;
    }
}

void Application::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // Minimising can also take the focus away, giving two events for one change;
        // enterBackground ignores the second.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            enterForeground();
            break;
        default:
            break;
    }
}

// Desktop keys the game itself never sees; Escape stays with the screens as the back key.
void Application::handleKeyDown(const SDL_Event& event) {
    // A held key sends repeats; without this, holding F11 would switch fullscreen back and forth.
    if (event.key.repeat)
        return;
    const SDL_Keycode key = event.key.keysym.sym;
    const Uint16 modifiers = event.key.keysym.mod;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // KMOD_ALT and KMOD_CTRL each cover the left and the right key, hence the bit tests.
    if (key == SDLK_F11 || (enter && (modifiers & KMOD_ALT)))
        toggleFullscreen();
    else if (key == SDLK_q && (modifiers & KMOD_CTRL))
        quit();
}

void Application::toggleFullscreen() {
    GLView* glView = view();
    const bool wanted = glView && !glView->isFullscreen();
    // When setFullscreen returns false, fullscreenToggled is not called, so the choice is not
    // reported as made.
    if (!glView || !glView->setFullscreen(wanted))
        return;
    if (options_.fullscreenToggled)
        options_.fullscreenToggled(wanted);
}

void Application::handlePointer(const SDL_Event& event) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const Size frameSize = Director::getInstance()->getFrameSize();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events; the finger events below already carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            mouseDown_ = true;
            dispatcher->dispatchTouchBegan(kPointerTouchId, windowToDesign(event.button.x, event.button.y));
            return;
        // Motion counts as a touch move only between a press and its release.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                return;
            dispatcher->dispatchTouchMoved(kPointerTouchId, windowToDesign(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is dropped, for example after enterBackground
            // cancelled the touch and cleared mouseDown_.
            if (event.button.which == SDL_TOUCH_MOUSEID || !mouseDown_ ||
                event.button.button != SDL_BUTTON_LEFT)
                return;
            mouseDown_ = false;
            dispatcher->dispatchTouchEnded(kPointerTouchId, windowToDesign(event.button.x, event.button.y));
            return;
        default:
            break;
    }
    // Fingers: normalised window coordinates; ids after the pointer's so the two never collide.
    const int id = static_cast<int>(event.tfinger.fingerId % 1000) + 1;
    // Fractions of the window are scaled to the frame: 0.5 across a width of 1334 gives 667.
    const Vec2 point = windowToDesign(static_cast<int>(event.tfinger.x * frameSize.width),
                                      static_cast<int>(event.tfinger.y * frameSize.height));
    if (event.type == SDL_FINGERDOWN)
        dispatcher->dispatchTouchBegan(id, point);
    else if (event.type == SDL_FINGERMOTION)
        dispatcher->dispatchTouchMoved(id, point);
    else
        dispatcher->dispatchTouchEnded(id, point);
}

Vec2 Application::windowToDesign(int x, int y) const {
    // The window's renderer has a logical size equal to the frame, so SDL already undid any resizing.
    return Director::getInstance()->convertScreenToDesign(Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void Application::enterBackground() {
    if (inBackground_)
        return;
    inBackground_ = true;
    // The release may never arrive while the window is away, so open touches are cancelled and the
    // mouse state cleared before the delegate is told.
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    mouseDown_ = false;
    delegate_.applicationDidEnterBackground();
}

// The guard keeps the delegate's calls paired: it hears of a return only after a matching
// enterBackground.
void Application::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    lastFrameTicks_ = SDL_GetTicks64();
    delegate_.applicationWillEnterForeground();
}

// Takes a point already in design coordinates and shares the mouse's touch id, so listeners cannot
// tell the two apart. mouseDown_ is left as it is.
void Application::touchBegan(const Vec2& designPoint) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchBegan(kPointerTouchId, designPoint);
}

void Application::touchMoved(const Vec2& designPoint) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchMoved(kPointerTouchId, designPoint);
}

void Application::touchEnded(const Vec2& designPoint) {
    Director::getInstance()->getEventDispatcher()->dispatchTouchEnded(kPointerTouchId, designPoint);
}

void Application::keyBack() {
    Director::getInstance()->getEventDispatcher()->dispatchKeyReleased(EventKeyboard::KeyCode::Back);
}

// Gives false when there is no view, otherwise the view's own result.
bool Application::screenshot(const std::string& path) {
    GLView* glView = view();
    return glView && glView->saveScreenshot(path);
}

// The loops test this between frames, so an end requested during a frame still lets that frame
// finish.
bool Application::isEnding() const {
    return quitRequested_ || Director::getInstance()->isEnding();
}

GLView* Application::view() const {
    return Director::getInstance()->getOpenGLView();
}

}  // namespace engine
