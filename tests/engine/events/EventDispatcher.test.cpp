/*
 * Sends touch, key and custom events through the dispatcher and compares what was heard, in order,
 * with a list of strings. Listeners have either a fixed priority or a node; negative priorities
 * hear first, then nodes from the topmost drawn downwards, then positive priorities. A one-by-one
 * listener is offered a touch at its start and hears the later phases if it claims it. The
 * recorders share `heard_`, so a test clears it before a step that is to be compared by itself.
 * Further tests change listeners during a dispatch, pause or disable them, and follow them as
 * their nodes come and go.
 */
#include "engine/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventsFixture.h"

using engine::Director;
using engine::Event;
using engine::EventCustom;
using engine::EventDispatcher;
using engine::EventKeyboard;
using engine::EventListenerCustom;
using engine::EventListenerKeyboard;
using engine::EventListenerTouchAllAtOnce;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Rect;
using engine::RefPtr;
using engine::Touch;
using engine::Vec2;

using Strings = std::vector<std::string>;

// Adds recorders for all-at-once touches and custom events to those of the fixture. They write to
// the same `heard_`, so the order between different kinds of listener can be compared too.
class EventDispatcherTest : public EventsFixture {
protected:
    // An all-at-once listener on `node` recording the phases it hears and how many touches came with each.
    EventListenerTouchAllAtOnce* listenAllAtOnce(Node* node) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Makes one callback per phase. The entry ends with the number of touches in the call, so
        // "all began 1" stands for a single touch. The lambda keeps only the pointer to `phase`,
        // which is fine for the string literals passed below.
        const auto note = [this](const char* phase) {
            return [this, phase](const std::vector<Touch*>& touches, Event*) {
                heard_.push_back(std::string("all ") + phase + " " + std::to_string(touches.size()));
            };
        };
        listener->onTouchesBegan = note("began");
        listener->onTouchesMoved = note("moved");
        listener->onTouchesEnded = note("ended");
        dispatcher_->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // A custom listener for `name` at `priority` that records `label`.
    EventListenerCustom* listenCustom(const std::string& name, int priority, const std::string& label) {
        // The label is copied into the callback, so the caller's string may go away, but `this` is
        // captured as a pointer and the fixture has to outlive the listener.
        EventListenerCustom* listener =
            EventListenerCustom::create(name, [this, label](EventCustom*) { heard_.push_back(label); });
        // The priority must not be 0, which the dispatcher refuses.
        dispatcher_->addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }
};

TEST_F(EventDispatcherTest, ListenersHearFixedBelowZeroThenTopmostDrawnNodeThenFixedAboveZero) {
    // Each box covers the same area, so the touch at (100, 100) lies inside all of them and
    // position cannot influence the order.
    const Rect everywhere(0, 0, 1334, 750);
    Node* globalTop = addBox("globalTop", everywhere);
    globalTop->setGlobalZOrder(5);               // drawn last of the scene, whatever the tree says
    Node* high = addBox("high", everywhere, 2);  // added before "low" but drawn after it
    addBox("behind", everywhere, -1, high);      // a child below z 0 is drawn before its parent
    Node* low = addBox("low", everywhere, 0);
    Node* overlay = Node::create();
    Director::getInstance()->setNotificationNode(overlay);
    addBox("overlay", everywhere, 0, overlay);  // the notification node draws above the whole scene

    // Registered out of order on purpose: the order heard must come from priorities and drawing alone.
    dispatcher_->addEventListenerWithFixedPriority(recorder(Claim::Never, false, "fixed+7"), 7);
    listenOn(low, Claim::Never);
    dispatcher_->addEventListenerWithFixedPriority(recorder(Claim::Never, false, "fixed-1"), -1);
    listenOn(overlay->getChildByName("overlay"), Claim::Never);
    listenOn(high->getChildByName("behind"), Claim::Never);
    dispatcher_->addEventListenerWithFixedPriority(recorder(Claim::Never, false, "fixed+1"), 1);
    listenOn(globalTop, Claim::Never);
    dispatcher_->addEventListenerWithFixedPriority(recorder(Claim::Never, false, "fixed-5"), -5);
    listenOn(high, Claim::Never);

    // The listeners all refuse the touch, so it travels down the whole order and each one logs its
    // "began" and nothing more.
    dispatcher_->dispatchTouchBegan(0, {100, 100});
    // The overlay beats even the global z of 5. "behind" has z -1 but is a child of "high", so it
    // comes after its parent and still before "low": the whole subtree of "high" (z 2) is drawn
    // above "low" (z 0).
    EXPECT_EQ(heard_, (Strings{"fixed-5 began", "fixed-1 began", "overlay began", "globalTop began",
                               "high began", "behind began", "low began", "fixed+1 began", "fixed+7 began"}));

    // A later change of z-order counts at the next touch.
    heard_.clear();
    // With z 3 "low" passes "high" at z 2, and "behind" drops back along with its parent. Nothing
    // is registered again.
    low->setLocalZOrder(3);
    // Touch 0 was never ended, so this one uses another id.
    dispatcher_->dispatchTouchBegan(1, {100, 100});
    EXPECT_EQ(heard_, (Strings{"fixed-5 began", "fixed-1 began", "overlay began", "globalTop began",
                               "low began", "high began", "behind began", "fixed+1 began", "fixed+7 began"}));
}

TEST_F(EventDispatcherTest, SwallowingAndTheBeganAnswerDecideWhoElseHearsTheTouch) {
    struct Case {
        const char* name;
        bool topSwallows;
        Claim topClaims;
        Strings heard;
    };
    // The all-at-once listener gets its turn after both one-by-one listeners. In the second row
    // the top listener is set to swallow but refuses the touch, so the setting has no effect and
    // the touch goes on. In the third row "top ended" follows "all began 1" because the start of a
    // touch goes round completely before its end is sent.
    const Case cases[] = {
        {"a swallowed touch stops at the top", true, Claim::Always, {"top began", "top ended"}},
        {"a refused touch goes on to the next listener",
         true,
         Claim::Never,
         {"top began", "bottom began", "all began 1", "all ended 1"}},
        {"a claimed touch that is not swallowed goes on too",
         false,
         Claim::Always,
         {"top began", "bottom began", "all began 1", "top ended", "all ended 1"}},
    };
    Node* bottom = addBox("bottom", Rect(0, 0, 200, 200));
    Node* top = addBox("top", Rect(50, 50, 200, 200));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes stay for the whole table, but listeners left over from the previous row would
        // add entries of their own.
        dispatcher_->removeAllEventListeners();
        heard_.clear();
        listenOn(top, c.topClaims, c.topSwallows);
        listenOn(bottom, Claim::Never);
        listenAllAtOnce(bottom);
        // The point lies where the boxes overlap: the bottom one spans 0 to 200 both ways, the top
        // one 50 to 250.
        tapAt({100, 100});
        EXPECT_EQ(heard_, c.heard);
    }
}

TEST_F(EventDispatcherTest, OnlyTheListenersThatClaimedATouchHearItsMovesAndEnd) {
    Node* bottom = addBox("bottom", Rect(0, 0, 200, 200));
    Node* middle = addBox("middle", Rect(0, 0, 200, 200));
    Node* top = addBox("top", Rect(0, 0, 200, 200));
    // No listener here swallows, so a claim by "top" does not keep the touch from "middle" and
    // "bottom". "middle" refuses it and hears nothing after the start.
    listenOn(bottom, Claim::Inside);
    listenOn(middle, Claim::Never);
    listenOn(top, Claim::Inside);

    dispatcher_->dispatchTouchBegan(3, {100, 100});
    dispatcher_->dispatchTouchMoved(3, {300, 300});  // outside every box: the claim holds all the same
    dispatcher_->dispatchTouchEnded(3, {300, 300});
    EXPECT_EQ(heard_, (Strings{"top began", "middle began", "bottom began", "top moved", "bottom moved",
                               "top ended", "bottom ended"}));

    // The claim ended with the touch: a new finger starts over.
    heard_.clear();
    // The id is used again to show that no claim is left over from the first touch. The point
    // (500, 500) is outside the 200 by 200 boxes, so neither "top" nor "bottom" claims it and the
    // cancel reaches nobody.
    dispatcher_->dispatchTouchBegan(3, {500, 500});
    dispatcher_->dispatchTouchCancelled(3, {500, 500});
    EXPECT_EQ(heard_, (Strings{"top began", "middle began", "bottom began"}));
}

TEST_F(EventDispatcherTest, TwoFingersKeepTheirOwnListeners) {
    Node* left = addBox("left", Rect(0, 0, 500, 750));
    Node* right = addBox("right", Rect(600, 0, 500, 750));
    // Swallowing concerns just the touches a listener claims, so "right", which was added last and
    // is asked first, does not keep finger 1 from "left".
    listenOn(left, Claim::Inside, true);
    listenOn(right, Claim::Inside, true);

    // "right" is asked about (100, 100), refuses, and "left" claims it. The second finger at (700,
    // 100) is claimed and swallowed by "right", so "left" has no entry for it.
    dispatcher_->dispatchTouchBegan(1, {100, 100});
    dispatcher_->dispatchTouchBegan(2, {700, 100});
    dispatcher_->dispatchTouchMoved(2, {720, 120});
    // Finger 1 ends between two moves of finger 2. If claims were not kept per touch id, "right"
    // would lose its remaining entries here.
    dispatcher_->dispatchTouchEnded(1, {110, 100});
    dispatcher_->dispatchTouchMoved(2, {740, 140});
    dispatcher_->dispatchTouchEnded(2, {740, 140});
    EXPECT_EQ(heard_, (Strings{"right began", "left began", "right began", "right moved", "left ended",
                               "right moved", "right ended"}));
}

TEST_F(EventDispatcherTest, PausingANodeSilencesItsListenersAndOnRequestItsSubtree) {
    Node* parent = addBox("parent", Rect(0, 0, 300, 300));
    // With z 1 the child is drawn above its parent, which is why it is heard first when both
    // listen.
    Node* child = addBox("child", Rect(0, 0, 300, 300), 1, parent);
    listenOn(parent, Claim::Never);
    listenOn(child, Claim::Never);
    enum class Step { Pause, Resume };
    struct Case {
        Step step;
        bool recursive;
        Strings heard;
    };
    // The rows are one sequence, each starting from the state the row before left behind. After
    // both nodes are paused, resuming the parent alone leaves the child silent; after both are
    // resumed, pausing the parent alone leaves the child listening.
    const Case cases[] = {
        {Step::Pause, true, {}},
        {Step::Resume, false, {"parent began"}},
        {Step::Resume, true, {"child began", "parent began"}},
        {Step::Pause, false, {"child began"}},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++caseNumber);
        if (c.step == Step::Pause)
            dispatcher_->pauseEventListenersForTarget(parent, c.recursive);
        else
            dispatcher_->resumeEventListenersForTarget(parent, c.recursive);
        heard_.clear();
        tapAt({10, 10});
        EXPECT_EQ(heard_, c.heard);
    }
}

TEST_F(EventDispatcherTest, ListenersHearOnlyWhileTheirNodeIsOnStageVisibleOrNot) {
    // The RefPtr keeps the box alive while no parent holds it, before it joins the scene and after
    // it is taken out.
    RefPtr<Node> box = Node::create();
    box->setName("box");
    box->setContentSize({100, 100});
    EventListenerTouchOneByOne* listener = listenOn(box.get(), Claim::Never);
    // A listener registered on a node that is not running starts out paused. Entering the stage
    // resumes it, as the check after addChild shows, without a call by the test.
    EXPECT_TRUE(listener->isPaused());
    tapAt({10, 10});
    EXPECT_TRUE(heard_.empty()) << "a node that is not running hears nothing";

    scene_->addChild(box.get());
    EXPECT_FALSE(listener->isPaused());
    box->setVisible(false);
    tapAt({10, 10});
    EXPECT_EQ(heard_, Strings{"box began"}) << "an invisible node still hears; callers test visibility";

    heard_.clear();
    // Passing false removes the node without cleanup, so its listener stays registered and merely
    // stops hearing. A removal with cleanup would unregister it.
    scene_->removeChild(box.get(), false);
    EXPECT_TRUE(listener->isRegistered());
    tapAt({10, 10});
    EXPECT_TRUE(heard_.empty()) << "a node taken off stage hears nothing";

    // A running node outside the scene tree (a stray root that was entered by hand) hears nothing either.
    box->onEnter();
    // The listener is active at this point, so the silence that follows comes from the node's
    // place outside the drawn tree and not from a pause.
    EXPECT_FALSE(listener->isPaused());
    tapAt({10, 10});
    EXPECT_TRUE(heard_.empty());
    // Balances the onEnter made by hand, so the box is not destroyed while it counts as running.
    box->onExit();
}

TEST_F(EventDispatcherTest, ListenersRemovedDuringADispatchAreSkippedAtOnce) {
    Node* bottom = addBox("bottom", Rect(0, 0, 100, 100));
    Node* top = addBox("top", Rect(0, 0, 100, 100));
    EventListenerTouchOneByOne* bottomListener = listenOn(bottom, Claim::Never);
    auto* topListener = EventListenerTouchOneByOne::create();
    topListener->onTouchBegan = [&](Touch*, Event*) {
        heard_.push_back("top began");
        // The bottom listener is next in line for this very touch. The removal has to count before
        // the dispatch gets there, or "bottom began" would be logged.
        dispatcher_->removeEventListener(bottomListener);
        dispatcher_->removeEventListener(topListener);  // itself, from inside its own callback
        // Refusing leaves the touch free to go on, so a claim cannot be what keeps the bottom
        // listener quiet.
        return false;
    };
    dispatcher_->addEventListenerWithSceneGraphPriority(topListener, top);

    tapAt({10, 10});
    // The second tap finds neither listener, which leaves the single entry from the first.
    tapAt({10, 10});
    EXPECT_EQ(heard_, Strings{"top began"});
}

TEST_F(EventDispatcherTest, ListenersAddedDuringADispatchJoinTheNextOne) {
    bool added = false;
    dispatcher_->addCustomEventListener("ping", [&](EventCustom*) {
        heard_.push_back("first");
        // Without the flag the second "ping" would register one more listener.
        if (!added) {
            added = true;
            listenCustom("ping", -1, "added");  // would hear first, were it in this dispatch
        }
    });
    dispatcher_->dispatchCustomEvent("ping");
    EXPECT_EQ(heard_, Strings{"first"});
    heard_.clear();
    dispatcher_->dispatchCustomEvent("ping");
    // Now the new listener takes part, and its priority of -1 puts it ahead of the older one.
    EXPECT_EQ(heard_, (Strings{"added", "first"}));
}

TEST_F(EventDispatcherTest, ACloneOnAnotherNodeHearsForThatNode) {
    Node* first = addBox("first", Rect(0, 0, 100, 100));
    Node* second = addBox("second", Rect(200, 0, 100, 100));
    EventListenerTouchOneByOne* original = listenOn(first, Claim::Inside, true);
    // A clone takes over the callbacks and the swallow setting but neither the node nor the
    // registration, so it has to be added by itself and can go on another node.
    EventListenerTouchOneByOne* copy = original->clone();
    EXPECT_FALSE(copy->isRegistered());
    EXPECT_TRUE(copy->isSwallowTouches());
    dispatcher_->addEventListenerWithSceneGraphPriority(copy, second);
    EXPECT_EQ(copy->getAssociatedNode(), second);
    EXPECT_EQ(original->getAssociatedNode(), first);

    // The tap at (250, 50) is claimed and swallowed by "second", so "first" hears nothing. At (50,
    // 50) "second" is asked first and refuses, and then "first" claims. The cloned callback logs
    // "second", which shows that it takes the name from the node it is called for and not from the
    // one it was made on.
    tapAt({250, 50});
    tapAt({50, 50});
    // Each claims (and swallows) only the touches on its own node.
    EXPECT_EQ(heard_,
              (Strings{"second began", "second ended", "second began", "first began", "first ended"}));
}

TEST_F(EventDispatcherTest, ANodeLeavingForGoodTakesItsListenersAlong) {
    // These references keep both listeners alive after their nodes are gone, so that their state
    // can still be read.
    RefPtr<EventListenerTouchOneByOne> cleaned;
    RefPtr<EventListenerTouchOneByOne> destroyed;
    Node* removed = addBox("removed", Rect(0, 0, 100, 100));
    cleaned = listenOn(removed, Claim::Never);
    {
        Node* orphan = Node::create();  // never added: the pool frees it after the frame
        destroyed = listenOn(orphan, Claim::Never);
    }
    removed->removeFromParent();  // with cleanup
    // The checks must come after this frame, since the orphan lives until the pool is emptied.
    frames(1);
    for (const EventListenerTouchOneByOne* listener : {cleaned.get(), destroyed.get()}) {
        EXPECT_FALSE(listener->isRegistered());
        // One of the two nodes has been freed by now, so a pointer left in the listener would
        // dangle.
        EXPECT_EQ(listener->getAssociatedNode(), nullptr);
        // The one remaining reference is the test's own RefPtr.
        EXPECT_EQ(listener->getReferenceCount(), 1u) << "the dispatcher let go of it";
    }
    tapAt({10, 10});
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EventDispatcherTest, CustomEventsReachFixedListenersSynchronouslyWithTheirData) {
    // The event hands on a plain pointer, so the lists below compare addresses and not the text.
    // The buffer has to live until the dispatch returns, which is enough because delivery is
    // synchronous.
    char amount[] = "25";
    std::vector<std::pair<std::string, void*>> seen;
    const auto note = [&](const std::string& label) {
        return [&seen, label](EventCustom* event) { seen.emplace_back(label, event->getUserData()); };
    };
    const std::string name = "admobRewardedVideoEvent";
    // A listener added by name alone is heard between those with priorities -3 and 5, although it
    // was registered first.
    dispatcher_->addCustomEventListener(name, note("one"));
    dispatcher_->addEventListenerWithFixedPriority(EventListenerCustom::create(name, note("late")), 5);
    dispatcher_->addEventListenerWithFixedPriority(EventListenerCustom::create(name, note("early")), -3);
    dispatcher_->addCustomEventListener("admobInterstialEvent", note("other name"));

    dispatcher_->dispatchCustomEvent(name, amount);
    using Seen = std::vector<std::pair<std::string, void*>>;
    EXPECT_EQ(seen, (Seen{{"early", amount}, {"one", amount}, {"late", amount}}));

    seen.clear();
    // Drops all three listeners of that name at once, whatever their priority, and leaves the one
    // for the other name alone. An event sent without data arrives with a null pointer.
    dispatcher_->removeCustomEventListeners(name);
    dispatcher_->dispatchCustomEvent(name, amount);
    dispatcher_->dispatchCustomEvent("admobInterstialEvent");
    EXPECT_EQ(seen, (Seen{{"other name", nullptr}}));
}

TEST_F(EventDispatcherTest, StoppingPropagationEndsTheDispatch) {
    const auto stopHere = [&](EventCustom* event) {
        heard_.push_back("stopper");
        event->stopPropagation();
    };
    dispatcher_->addEventListenerWithFixedPriority(EventListenerCustom::create("ping", stopHere), -1);
    listenCustom("ping", 1, "after");
    dispatcher_->dispatchCustomEvent("ping");
    EXPECT_EQ(heard_, Strings{"stopper"});

    heard_.clear();
    Node* bottom = addBox("bottom", Rect(0, 0, 100, 100));
    Node* top = addBox("top", Rect(0, 0, 100, 100));
    // Both kinds of touch listener wait below the stopper, and either would leave an entry if the
    // touch went on.
    listenOn(bottom, Claim::Never);
    listenAllAtOnce(bottom);
    auto* stopper = EventListenerTouchOneByOne::create();
    stopper->onTouchBegan = [](Touch*, Event* event) {
        event->stopPropagation();
        // The touch is refused, so it is stopPropagation and not a claim that keeps it from the
        // others.
        return false;
    };
    dispatcher_->addEventListenerWithSceneGraphPriority(stopper, top);
    dispatcher_->dispatchTouchBegan(0, {10, 10});
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EventDispatcherTest, TheBackKeyReachesEveryKeyboardListener) {
    // Two names for one code: a handler that tests for Back answers Escape as well, and a switch
    // with a case for each would not compile.
    static_assert(EventKeyboard::KeyCode::Escape == EventKeyboard::KeyCode::Back);
    Node* home = addBox("home", Rect(0, 0, 10, 10));
    std::vector<std::string> keys;
    const auto note = [&](const std::string& label) {
        return [&keys, label](EventKeyboard::KeyCode key, Event* event) {
            // Press and release use callbacks of the same shape, so one lambda serves both and
            // asks the event which of the two it is.
            const bool pressed = static_cast<EventKeyboard*>(event)->isPressed();
            keys.push_back(label + (pressed ? " down " : " up ") +
                           (key == EventKeyboard::KeyCode::Back ? "back" : "other"));
        };
    };
    auto* onNode = EventListenerKeyboard::create();
    // No press callback is set, so a press passes this listener without an entry and still reaches
    // the fixed one.
    onNode->onKeyReleased = note("home");
    dispatcher_->addEventListenerWithSceneGraphPriority(onNode, home);
    auto* fixed = EventListenerKeyboard::create();
    fixed->onKeyPressed = note("fixed");
    fixed->onKeyReleased = note("fixed");
    dispatcher_->addEventListenerWithFixedPriority(fixed, 1);

    dispatcher_->dispatchKeyPressed(EventKeyboard::KeyCode::Back);
    dispatcher_->dispatchKeyReleased(EventKeyboard::KeyCode::Back);
    // Another key shows that listeners are not filtered by code: the callback has to look at the
    // key itself.
    dispatcher_->dispatchKeyReleased(EventKeyboard::KeyCode::Space);
    EXPECT_EQ(keys, (Strings{"fixed down back", "home up back", "fixed up back", "home up other",
                             "fixed up other"}));
}

TEST_F(EventDispatcherTest, RefusedRegistrationsLogALineAndRegisterNothing) {
    Node* box = addBox("box", Rect(0, 0, 100, 100));
    struct Case {
        const char* name;
        std::function<EventListenerTouchOneByOne*()> attempt;  // returns the refused listener, if any
        const char* logText;
    };
    // Each attempt returns the listener that was turned down, so the loop can check both the log
    // line and that the listener was left unregistered. The last row has no listener to return,
    // hence its null and the test for it in the loop.
    const Case cases[] = {
        {"fixed priority 0",
         [&] {
             auto* l = recorder(Claim::Never, false, "zero");
             dispatcher_->addEventListenerWithFixedPriority(l, 0);
             return l;
         },
         "fixed priority 0"},
        {"no node",
         [&] {
             auto* l = recorder(Claim::Never, false, "no node");
             dispatcher_->addEventListenerWithSceneGraphPriority(l, nullptr);
             return l;
         },
         "no node"},
        {"no began callback",
         [&] {
             auto* l = recorder(Claim::Never, false);
             // The recorder comes with this callback, so it is cleared to get a listener that
             // could not answer the offer of a touch.
             l->onTouchBegan = nullptr;
             dispatcher_->addEventListenerWithSceneGraphPriority(l, box);
             return l;
         },
         "lacks its callbacks"},
        {"no listener",
         [&] {
             dispatcher_->addEventListenerWithFixedPriority(nullptr, 1);
             return static_cast<EventListenerTouchOneByOne*>(nullptr);
         },
         "no listener"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventListenerTouchOneByOne* refused = c.attempt();
        EXPECT_TRUE(logged(c.logText));
        if (refused) {
            EXPECT_FALSE(refused->isRegistered());
        }
    }
    // An empty name and a null callback each yield no listener at all, so callers of these two
    // functions must be ready for a null result.
    EXPECT_EQ(EventListenerCustom::create("", [](EventCustom*) {}), nullptr);
    EXPECT_EQ(dispatcher_->addCustomEventListener("ping", nullptr), nullptr);
    // The events go out after all the refusals, so a listener that had slipped in despite its log
    // line would be heard here.
    tapAt({10, 10});
    dispatcher_->dispatchCustomEvent("ping");
    EXPECT_TRUE(heard_.empty());

    // A second registration of the same listener is refused; it keeps hearing once.
    EventListenerTouchOneByOne* twice = listenOn(box, Claim::Never);
    // The refused call must not move the listener to the fixed band either: it keeps its node, and
    // one tap gives one entry and not two.
    dispatcher_->addEventListenerWithFixedPriority(twice, 3);
    EXPECT_TRUE(logged("registered already"));
    EXPECT_EQ(twice->getAssociatedNode(), box);
    tapAt({10, 10});
    EXPECT_EQ(heard_, Strings{"box began"});
}

TEST_F(EventDispatcherTest, ADisabledDispatcherDropsEveryEvent) {
    Node* box = addBox("box", Rect(0, 0, 100, 100));
    // This listener claims the touch, so a tap that gets through gives two entries, its start and
    // its end.
    listenOn(box, Claim::Always);
    listenCustom("ping", 1, "ping");
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode, Event*) { heard_.push_back("key"); };
    dispatcher_->addEventListenerWithFixedPriority(keys, 1);

    dispatcher_->setEnabled(false);
    tapAt({10, 10});
    dispatcher_->dispatchCustomEvent("ping");
    dispatcher_->dispatchKeyReleased(EventKeyboard::KeyCode::Back);
    EXPECT_TRUE(heard_.empty());

    // What was sent while disabled is dropped and not queued: the list below holds a single round,
    // the one sent after this line.
    dispatcher_->setEnabled(true);
    tapAt({10, 10});
    dispatcher_->dispatchCustomEvent("ping");
    dispatcher_->dispatchKeyReleased(EventKeyboard::KeyCode::Back);
    EXPECT_EQ(heard_, (Strings{"box began", "box ended", "ping", "key"}));
}

TEST_F(EventDispatcherTest, CustomEventsReachNodesTopmostFirstBetweenTheFixedBands) {
    Node* under = addBox("under", Rect(0, 0, 10, 10));
    Node* over = addBox("over", Rect(0, 0, 10, 10), 1);
    Node* paused = addBox("paused", Rect(0, 0, 10, 10), 2);
    // The entry is the name of the event's current target, so it also checks that the dispatcher
    // sets the target anew for each node it calls.
    const auto onNode = [this](Node* node) {
        dispatcher_->addEventListenerWithSceneGraphPriority(
            EventListenerCustom::create(
                "MoreGameClick",
                [this](EventCustom* event) { heard_.push_back(event->getCurrentTarget()->getName()); }),
            node);
    };
    onNode(under);
    listenCustom("MoreGameClick", 2, "fixed+2");
    onNode(over);
    listenCustom("MoreGameClick", -2, "fixed-2");
    onNode(paused);
    // At z 2 this node would be the first of the three to hear, so its absence from the list can
    // only come from the pause.
    dispatcher_->pauseEventListenersForTarget(paused);

    dispatcher_->dispatchCustomEvent("MoreGameClick");
    EXPECT_EQ(heard_, (Strings{"fixed-2", "over", "under", "fixed+2"}));
}

TEST_F(EventDispatcherTest, ACustomListenerThatRemovesOthersMidDispatchSilencesThemAtOnce) {
    // The usual shape: the first handler of an ad event replaces the screen, taking the others along.
    Node* layer = addBox("layer", Rect(0, 0, 10, 10));
    EventListenerCustom* later = listenCustom("admobInterstialEvent", 3, "later");
    dispatcher_->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("admobInterstialEvent", [&](EventCustom*) { heard_.push_back("layer"); }),
        layer);
    // Shares priority -1 with the remover registered below. Among equal priorities the earlier
    // registration hears first, so this entry comes before the removal.
    listenCustom("admobInterstialEvent", -1, "first");
    dispatcher_->addEventListenerWithFixedPriority(
        EventListenerCustom::create("admobInterstialEvent",
                                    [&](EventCustom*) {
                                        heard_.push_back("remover");
                                        // One listener goes by way of its node and the other
                                        // directly, and both were still to be called in this
                                        // dispatch. Neither may be heard, though the event itself
                                        // carries on.
                                        layer->removeFromParent();
                                        dispatcher_->removeEventListener(later);
                                    }),
        -1);

    dispatcher_->dispatchCustomEvent("admobInterstialEvent");
    dispatcher_->dispatchCustomEvent("admobInterstialEvent");
    EXPECT_EQ(heard_, (Strings{"first", "remover", "first", "remover"}));
}

TEST_F(EventDispatcherTest, KeyListenersHearPressAndReleaseApart) {
    Node* layer = addBox("layer", Rect(0, 0, 10, 10));
    auto* onLayer = EventListenerKeyboard::create();
    onLayer->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) {
        heard_.push_back(event->getCurrentTarget()->getName() + " released " +
                         std::to_string(static_cast<int>(key)));
    };
    dispatcher_->addEventListenerWithSceneGraphPriority(onLayer, layer);
    auto* fixed = EventListenerKeyboard::create();
    fixed->onKeyPressed = [this](EventKeyboard::KeyCode, Event*) { heard_.push_back("fixed pressed"); };
    dispatcher_->addEventListenerWithFixedPriority(fixed, 1);

    // This call gives the press and keyBack the release. Each listener has a callback for one of
    // the two, so each adds exactly one entry.
    dispatcher_->dispatchKeyPressed(EventKeyboard::KeyCode::Back);
    keyBack();
    // The expected text is built from the enum, so the test does not depend on the number behind
    // the key.
    const std::string back = std::to_string(static_cast<int>(EventKeyboard::KeyCode::Back));
    EXPECT_EQ(heard_, (Strings{"fixed pressed", "layer released " + back}));
}

TEST_F(EventDispatcherTest, NothingIsHeardWhileTheDispatcherOrTheListenerIsDisabled) {
    Node* box = addBox("box", Rect(0, 0, 100, 100));
    EventListenerTouchOneByOne* touch = listenOn(box, Claim::Always);
    EventListenerCustom* custom = listenCustom("ping", 1, "ping");
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { heard_.push_back("key"); };
    dispatcher_->addEventListenerWithFixedPriority(keys, 1);
    // Sends one event of each kind, which makes four entries when all is enabled, since the tap
    // counts twice.
    const auto everything = [&] {
        tapAt({10, 10});
        dispatcher_->dispatchCustomEvent("ping");
        keyBack();
    };
    struct Case {
        const char* name;
        std::function<void(bool)> enable;
    };
    // Two switches with the same effect: one on the dispatcher, which covers all listeners at
    // once, and one on each listener. Both leave the registrations in place, so switching on again
    // is enough to be heard.
    const Case cases[] = {
        {"the dispatcher (a transition runs)", [&](bool on) { dispatcher_->setEnabled(on); }},
        {"each listener",
         [&](bool on) {
             touch->setEnabled(on);
             custom->setEnabled(on);
             keys->setEnabled(on);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard_.clear();
        c.enable(false);
        everything();
        EXPECT_TRUE(heard_.empty());
        // Besides the check that follows, this leaves everything enabled for the next row, which
        // uses the same listeners.
        c.enable(true);
        everything();
        EXPECT_EQ(heard_, (Strings{"box began", "box ended", "ping", "key"}));
    }
}
