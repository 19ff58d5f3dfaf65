#pragma once

#include "engine/events/EventListenerTouchOneByOne.h"

namespace engine {

class Touch;

// What a UI piece does with the touches it hears one at a time; it makes the listener that feeds them.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;

protected:
    // A new, unregistered listener handing every phase to this handler; the handler must outlive it
    // while it is registered (a node's listeners go with the node).
    [[nodiscard]] EventListenerTouchOneByOne* makeTouchListener(bool swallow);

    // True claims the touch.
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) = 0;
    virtual void touchEnded(Touch* touch) = 0;
    virtual void touchCancelled(Touch* touch) = 0;
};

}  // namespace engine
