/*
 * Keeps the list of touches a one-by-one listener has claimed, and creates and clones such
 * listeners. Touches are matched by pointer, and the RefPtr entries hold each one for as long as
 * it is listed.
 */
#include "engine/events/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/events/Touch.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    EventListenerTouchOneByOne* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallowTouches_ = swallowTouches_;
    return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::any_of(claimedTouches_.begin(), claimedTouches_.end(),
                       [touch](const RefPtr<Touch>& claimed) { return claimed.get() == touch; });
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // A touch is listed at most once, so claiming it again changes nothing.
    if (!hasClaimed(touch))
        claimedTouches_.emplace_back(touch);
}

void EventListenerTouchOneByOne::unclaim(const Touch* touch) {
    std::erase_if(claimedTouches_, [touch](const RefPtr<Touch>& claimed) { return claimed.get() == touch; });
}

}  // namespace engine
