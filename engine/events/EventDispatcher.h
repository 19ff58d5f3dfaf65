#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"
#include "engine/events/TouchInput.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventListenerTouchOneByOne;
class EventTouch;
class Node;
class Touch;

// Hands events to listeners, in this order: fixed priorities below 0 (lowest first), then listeners on
// nodes with the topmost drawn node first (the running scene, then the notification node above it),
// then fixed priorities above 0 (lowest first). Equal places keep the order of registration.
// Listeners of paused nodes, and of nodes in neither tree, hear nothing; invisible nodes still hear.
// Registering or removing listeners from inside a callback is safe: a removed listener is skipped at
// once, an added one takes part from the next dispatch. Owned by the Director; main thread only.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- Registration -------------------------------------------------------------------------------
    // Registers `listener` on `node`; it stays paused until the node runs. A listener that is already
    // registered, lacks its callbacks, or comes without a node is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers `listener` with a fixed priority; 0 is reserved for nodes and refused, as are listeners
    // already registered or lacking their callbacks.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Registers a custom-event listener for `eventName` at fixed priority 1; returns it (null if refused).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    // Unregisters `listener` (if registered) and releases the dispatcher's hold on it.
    void removeEventListener(EventListener* listener);
    // Unregisters every custom-event listener for `eventName`.
    void removeCustomEventListeners(const std::string& eventName);
    // Unregisters every listener.
    void removeAllEventListeners();

    // Listeners registered with scene-graph priority on `target` (and, if recursive, its subtree).
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);

    // --- Dispatching --------------------------------------------------------------------------------
    // While disabled (during scene transitions) every event is dropped. Enabled by default.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // Sends `event` to its listeners, synchronously; null is ignored.
    void dispatchEvent(Event* event);
    // Sends the custom event `eventName` carrying `userData`, synchronously.
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // --- Input from the platform (the application and the test harness) ----------------------------
    // A finger `id` came down, moved, was lifted or was taken away at `designPoint` (design units, y up).
    void dispatchTouchBegan(int id, const Vec2& designPoint) { touchInput_.began(id, designPoint); }
    void dispatchTouchMoved(int id, const Vec2& designPoint) { touchInput_.moved(id, designPoint); }
    void dispatchTouchEnded(int id, const Vec2& designPoint) { touchInput_.ended(id, designPoint); }
    void dispatchTouchCancelled(int id, const Vec2& designPoint) { touchInput_.cancelled(id, designPoint); }
    // Cancels every finger still down (the app is going to the background).
    void cancelAllTouches() { touchInput_.cancelAll(); }
    void dispatchKeyPressed(EventKeyboard::KeyCode key);
    void dispatchKeyReleased(EventKeyboard::KeyCode key);

private:
    using ListenerList = std::vector<RefPtr<EventListener>>;

    bool acceptListener(EventListener* listener, const char* how) const;
    void registerListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    void removeWhere(const std::function<bool(const EventListener&)>& match);
    void forEachListenerOn(Node* target, bool recursive, const std::function<void(EventListener*)>& apply);
    [[nodiscard]] ListenerList listenersInOrder(const std::function<bool(const EventListener&)>& match) const;
    [[nodiscard]] static bool canHear(const EventListener* listener);
    // Calls `call` for each listener that can hear, in order, until the event is stopped.
    static void deliverInOrder(const ListenerList& listeners, Event* event,
                               const std::function<void(EventListener*)>& call);

    void dispatchTouchEvent(EventTouch* event);
    // Offers `touch` to the one-by-one listeners; true when one of them swallowed it.
    static bool routeToOneByOne(const ListenerList& listeners, Touch* touch, EventTouch* event);
    // Gives `touch` to one listener; true when the listener claimed it now or had claimed it before.
    static bool offerTouch(EventListenerTouchOneByOne* listener, Touch* touch, EventTouch* event);
    static void routeToAllAtOnce(const ListenerList& listeners, const std::vector<Touch*>& touches,
                                 EventTouch* event);
    void dispatchCustom(EventCustom* event);
    void dispatchKeyboard(EventKeyboard* event);

    ListenerList listeners_;  // registration order
    std::unordered_map<const Node*, std::vector<EventListener*>> listenersByNode_;
    TouchInput touchInput_;
    bool enabled_ = true;
};

}  // namespace engine
