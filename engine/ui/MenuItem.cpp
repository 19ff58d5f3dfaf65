#include "engine/ui/MenuItem.h"

#include "engine/base/Ref.h"

namespace engine {

bool MenuItem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return Node::init();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // The callback may take the item off the scene, or give it a new callback.
    RefPtr<MenuItem> keepAlive(this);
    const Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

}  // namespace engine
