#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

class Event;

// Hears touches one at a time. onTouchBegan decides: returning true claims the touch, so this listener
// alone (with other claimers) gets its moves, end or cancel; with swallowing on, a claimed touch reaches
// no later listener.
class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    [[nodiscard]] static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    // Required: the listener is refused without it.
    BeganCallback onTouchBegan;
    // Optional; called only for touches this listener claimed.
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

    // Off by default.
    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return swallowTouches_; }

    // Copies the four callbacks and the swallowing flag; the copy has claimed nothing.
    [[nodiscard]] EventListenerTouchOneByOne* clone() const override;
    [[nodiscard]] bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    friend class EventDispatcher;

    [[nodiscard]] bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(const Touch* touch);
    void unclaimAll() { claimedTouches_.clear(); }

    bool swallowTouches_ = false;
    std::vector<RefPtr<Touch>> claimedTouches_;
};

}  // namespace engine
