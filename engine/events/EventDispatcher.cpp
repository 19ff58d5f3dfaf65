/*
 * Keeps the registered listeners and hands them events synchronously. Registration puts a listener
 * in listeners_, which holds a reference, and for a node also in listenersByNode_, an index of raw
 * pointers used to pause, resume and remove by node. A dispatch filters listeners_ by kind, sorts
 * the matches into a separate list of references and walks that, testing canHear before each call,
 * so callbacks can change the registrations during the walk. Touches take two passes: the
 * one-by-one listeners first, then the all-at-once listeners with whatever was not swallowed.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/events/NodeDrawOrder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Fixed priorities below 0, then nodes, then fixed priorities above 0.
enum class Band { FixedFirst, SceneGraph, FixedLast };

// Sort entry for one dispatch. The band is compared first and the key only within it, so a fixed
// priority is never weighed against a draw rank.
struct RankedListener {
    RefPtr<EventListener> listener;
    Band band;
    long long key;  // ascending within a band
};

// Returns a reference to the listener's own member, which may be empty, so the caller tests it
// before calling. Cancelled leaves the switch for the last return, which gives every path a value.
const EventListenerTouchAllAtOnce::TouchesCallback& touchesCallbackFor(
    const EventListenerTouchAllAtOnce& listener, EventTouch::EventCode code) {
    switch (code) {
        case EventTouch::EventCode::Began:
            return listener.onTouchesBegan;
        case EventTouch::EventCode::Moved:
            return listener.onTouchesMoved;
        case EventTouch::EventCode::Ended:
            return listener.onTouchesEnded;
        case EventTouch::EventCode::Cancelled:
            break;
    }
    return listener.onTouchesCancelled;
}

}  // namespace

// touchInput_ is built before enabled_ gets its value, so its constructor should do no more than
// store the reference.
EventDispatcher::EventDispatcher() : touchInput_(*this) {}

EventDispatcher::~EventDispatcher() {
    // Released while the dispatcher is still whole: a callback may hold the last reference to a node,
    // and a dying node calls back in to drop its listeners.
    removeAllEventListeners();
}

// --- Registration ---------------------------------------------------------------------------------

bool EventDispatcher::acceptListener(EventListener* listener, const char* how) const {
    if (!listener) {
        log("EventDispatcher: no listener given to add %s", how);
        return false;
    }
    // A listener has room for one node, one priority and one paused flag, so a second registration
    // would overwrite the first. Use clone() to put the same callbacks on another node.
    if (listener->registered_) {
        log("EventDispatcher: listener is registered already; not added %s", how);
        return false;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener lacks its callbacks; not added %s", how);
        return false;
    }
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: no node given for a scene-graph listener; not added");
        return;
    }
    if (!acceptListener(listener, "on a node"))
        return;
    // Priority 0 marks the listener as a node's for listenersInOrder. This call also clears
    // paused_, so the pause state has to be set after it.
    registerListener(listener, node, 0);
    // A node off stage keeps its listeners quiet until its onEnter resumes them.
    listener->paused_ = !node->isRunning();
    listenersByNode_[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is kept for nodes; listener not added");
        return;
    }
    if (!acceptListener(listener, "with a fixed priority"))
        return;
    registerListener(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    if (!listener)
        return nullptr;
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority) {
    listener->registered_ = true;
    listener->paused_ = false;
    listener->node_ = node;
    listener->fixedPriority_ = fixedPriority;
    // The RefPtr made here is the dispatcher's hold on the listener; it lasts until unregister
    // erases the entry.
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener)
        unregister(listener);
}

// Undoes registerListener. The flag is cleared first, so a repeated or nested call returns at
// once, and a dispatch under way skips the listener through canHear.
void EventDispatcher::unregister(EventListener* listener) {
    if (!listener->registered_)
        return;
    listener->registered_ = false;
    // A fixed-priority listener has a null node_, which is never a key here, so the lookup finds
    // nothing. An emptied entry is erased, so that a later node at the same address does not
    // inherit it.
    if (const auto onNode = listenersByNode_.find(listener->node_); onNode != listenersByNode_.end()) {
        std::erase(onNode->second, listener);
        if (onNode->second.empty())
            listenersByNode_.erase(onNode);
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = 0;
    listener->paused_ = false;
    // Claims on touches end with the registration; otherwise a listener registered again could
    // still hold a finger from its earlier life.
    if (listener->getType() == EventListener::Type::TouchOneByOne)
        static_cast<EventListenerTouchOneByOne*>(listener)->unclaimAll();
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end())
        return;
    // Dropped only after the list is consistent again: the listener's death may free a node that calls
    // back in here.
    RefPtr<EventListener> last = std::move(*found);
    listeners_.erase(found);
}

// Collects the matches first, because unregister erases from listeners_ while a direct walk would
// still be using it. The copy holds references, so each match stays alive until the loop ends, and
// one that a nested call has already unregistered is passed over by its flag.
void EventDispatcher::removeWhere(const std::function<bool(const EventListener&)>& match) {
    ListenerList doomed;
    std::copy_if(listeners_.begin(), listeners_.end(), std::back_inserter(doomed),
                 [&](const RefPtr<EventListener>& listener) { return match(*listener); });
    for (const RefPtr<EventListener>& listener : doomed)
        unregister(listener.get());
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeWhere([&](const EventListener& listener) {
        return listener.getType() == EventListener::Type::Custom &&
               static_cast<const EventListenerCustom&>(listener).getEventName() == eventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeWhere([](const EventListener&) { return true; });
}

void EventDispatcher::forEachListenerOn(Node* target, bool recursive,
                                        const std::function<void(EventListener*)>& apply) {
    if (!target)
        return;
    if (const auto found = listenersByNode_.find(target); found != listenersByNode_.end()) {
        // Copied because apply may unregister, which shrinks this node's vector and erases the map
        // entry with its last listener. The references keep the listeners alive through the loop.
        const ListenerList onNode(found->second.begin(), found->second.end());
        for (const RefPtr<EventListener>& listener : onNode)
            apply(listener.get());
    }
    if (!recursive)
        return;
    const std::vector<Node*> children = target->getChildren();
    for (Node* child : children)
        forEachListenerOn(child, true, apply);
}

// Marks only the listeners registered at this moment; one added later takes its state from
// node->isRunning().
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    forEachListenerOn(target, recursive, [](EventListener* listener) { listener->paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    forEachListenerOn(target, recursive, [](EventListener* listener) { listener->paused_ = false; });
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    forEachListenerOn(target, recursive, [this](EventListener* listener) { unregister(listener); });
}

// --- Order ----------------------------------------------------------------------------------------

EventDispatcher::ListenerList EventDispatcher::listenersInOrder(
    const std::function<bool(const EventListener&)>& match) const {
    // Built when the first node listener turns up, and then shared by the rest, so a dispatch that
    // matches only fixed priorities does without it.
    std::optional<NodeDrawOrder> drawOrder;
    std::vector<RankedListener> ranked;
    for (const RefPtr<EventListener>& listener : listeners_) {
        if (!match(*listener))
            continue;
        const int fixed = listener->fixedPriority_;
        if (fixed != 0) {
            // Priorities 3, -5 and -1 together with a node listener are heard as -5, -1, the node,
            // then 3.
            ranked.push_back({listener, fixed < 0 ? Band::FixedFirst : Band::FixedLast, fixed});
            continue;
        }
        if (!drawOrder) {
            const Director* director = Director::getInstance();
            drawOrder.emplace(director->getRunningScene(), director->getNotificationNode());
        }
        // Nodes off stage hear nothing; the topmost drawn node hears first.
        if (const auto rank = drawOrder->rankOf(listener->node_))
            ranked.push_back({listener, Band::SceneGraph, -static_cast<long long>(*rank)});
    }
    // Keys ascend, so the draw rank was negated: ranks 2 and 7 become -2 and -7, and rank 7 is
    // heard first. The sort must be stable, since equal keys keep the registration order of
    // listeners_ only that way.
    std::stable_sort(ranked.begin(), ranked.end(), [](const RankedListener& a, const RankedListener& b) {
        return a.band != b.band ? a.band < b.band : a.key < b.key;
    });
    ListenerList ordered;
    ordered.reserve(ranked.size());
    for (RankedListener& entry : ranked)
        ordered.push_back(std::move(entry.listener));
    return ordered;
}

// registered_ has to be tested because the ordered lists hold references: a listener removed
// during a dispatch is still in them.
bool EventDispatcher::canHear(const EventListener* listener) {
    return listener->registered_ && listener->enabled_ && !listener->paused_;
}

void EventDispatcher::deliverInOrder(const ListenerList& listeners, Event* event,
                                     const std::function<void(EventListener*)>& call) {
    for (const RefPtr<EventListener>& listener : listeners) {
        // Checked at each step: an earlier callback may have removed or paused this one.
        if (!canHear(listener.get()))
            continue;
        event->setCurrentTarget(listener->node_);
        call(listener.get());
        // Tested after the call, so the listener that stops the event is the last one to receive
        // it.
        if (event->isStopped())
            return;
    }
}

// --- Dispatching ----------------------------------------------------------------------------------

void EventDispatcher::dispatchEvent(Event* event) {
    // enabled_ is read once per event. A callback that disables the dispatcher blocks later
    // events, while the current one still goes through its remaining listeners.
    if (!event || !enabled_)
        return;
    // The type tag alone decides the downcast, so each event class has to pass its own Type to the
    // Event constructor.
    switch (event->getType()) {
        case Event::Type::Touch:
            dispatchTouchEvent(static_cast<EventTouch*>(event));
            break;
        case Event::Type::Custom:
            dispatchCustom(static_cast<EventCustom*>(event));
            break;
        case Event::Type::Keyboard:
            dispatchKeyboard(static_cast<EventKeyboard*>(event));
            break;
    }
    // The sender may keep the event after this call, so it is left without a pointer to a node
    // that could die.
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchKeyPressed(EventKeyboard::KeyCode key) {
    EventKeyboard event(key, true);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchKeyReleased(EventKeyboard::KeyCode key) {
    EventKeyboard event(key, false);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    // Both lists are taken before any callback runs, so listeners added meanwhile wait for the next event.
    const ListenerList oneByOne = listenersInOrder(
        [](const EventListener& l) { return l.getType() == EventListener::Type::TouchOneByOne; });
    const ListenerList allAtOnce = listenersInOrder(
        [](const EventListener& l) { return l.getType() == EventListener::Type::TouchAllAtOnce; });
    // Touches left for the all-at-once listeners. If an event carries fingers 0 and 1 and a
    // one-by-one listener swallows 0, they receive only 1.
    std::vector<Touch*> unswallowed;
    for (Touch* touch : event->getTouches()) {
        if (!routeToOneByOne(oneByOne, touch, event))
            unswallowed.push_back(touch);
        // Stopping ends the whole event, not just this touch: the remaining touches and the
        // all-at-once pass are dropped too.
        if (event->isStopped())
            return;
    }
    if (!unswallowed.empty())
        routeToAllAtOnce(allAtOnce, unswallowed, event);
}

bool EventDispatcher::routeToOneByOne(const ListenerList& listeners, Touch* touch, EventTouch* event) {
    for (const RefPtr<EventListener>& entry : listeners) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
        if (!canHear(listener))
            continue;
        event->setCurrentTarget(listener->node_);
        const bool holdsTouch = offerTouch(listener, touch, event);
        // Holding a touch does not end the walk by itself: a listener that does not swallow lets
        // those behind it see the touch as well. A stopped event also gives true, and the caller
        // then finds isStopped set.
        if (event->isStopped() || (holdsTouch && listener->isSwallowTouches()))
            return true;
    }
    return false;
}

// On Began the listener's answer decides, and a yes is stored as a claim. Moved, Ended and
// Cancelled reach only a listener holding that claim, so one that refused a finger hears nothing
// more of it.
bool EventDispatcher::offerTouch(EventListenerTouchOneByOne* listener, Touch* touch, EventTouch* event) {
    const EventTouch::EventCode code = event->getEventCode();
    if (code == EventTouch::EventCode::Began) {
        if (!listener->onTouchBegan || !listener->onTouchBegan(touch, event))
            return false;
        // A listener that removed itself while taking the touch must not keep it.
        if (listener->registered_)
            listener->claim(touch);
        return true;
    }
    if (!listener->hasClaimed(touch))
        return false;
    // A claimed touch counts as held even without a move callback, so a swallowing listener still
    // keeps it from those behind.
    if (code == EventTouch::EventCode::Moved) {
        if (listener->onTouchMoved)
            listener->onTouchMoved(touch, event);
        return true;
    }
    // Given up before the callback runs, so the claim is already gone if the callback removes the
    // listener or dispatches again.
    listener->unclaim(touch);
    const auto& finish =
        code == EventTouch::EventCode::Ended ? listener->onTouchEnded : listener->onTouchCancelled;
    if (finish)
        finish(touch, event);
    return true;
}

void EventDispatcher::routeToAllAtOnce(const ListenerList& listeners, const std::vector<Touch*>& touches,
                                       EventTouch* event) {
    // Each listener gets the remaining touches in a single call. One event code covers the whole
    // batch, so the same kind of callback applies to every touch in it.
    deliverInOrder(listeners, event, [&](EventListener* listener) {
        const auto& callback =
            touchesCallbackFor(*static_cast<EventListenerTouchAllAtOnce*>(listener), event->getEventCode());
        if (callback)
            callback(touches, event);
    });
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    // Names match by plain string equality, so case counts. The name is compared while the list is
    // built, not again during delivery.
    const ListenerList listeners = listenersInOrder([event](const EventListener& l) {
        return l.getType() == EventListener::Type::Custom &&
               static_cast<const EventListenerCustom&>(l).getEventName() == event->getEventName();
    });
    deliverInOrder(listeners, event, [event](EventListener* listener) {
        static_cast<EventListenerCustom*>(listener)->onEvent(event);
    });
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    const ListenerList listeners =
        listenersInOrder([](const EventListener& l) { return l.getType() == EventListener::Type::Keyboard; });
    deliverInOrder(listeners, event, [event](EventListener* listener) {
        const auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
        // An empty callback is passed over and the event moves on, so a listener may handle
        // presses and ignore releases.
        const auto& callback = event->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (callback)
            callback(event->getKeyCode(), event);
    });
}

}  // namespace engine
