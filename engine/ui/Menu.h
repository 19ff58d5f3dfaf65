#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchHandler.h"

namespace engine {

class Touch;

// A full-screen layer that makes its MenuItem children tappable, one finger at a time, through one
// swallowing one-by-one listener on itself. A touch that begins on an enabled, visible item (the topmost
// drawn one where items overlap) selects it; the selection follows the finger from item to item; lifting
// the finger on an item unselects and activates it; lifting it elsewhere, or a cancel, only unselects.
// Like every layer its origin, not its anchor, sits at its position, which starts at the centre of the
// visible area. Colour and opacity cascade to the items, so fading the menu fades them.
class Menu : public Layer, private TouchHandler {
public:
    [[nodiscard]] static Menu* create();
    // A menu holding `items`, added in order (null entries are skipped).
    [[nodiscard]] static Menu* createWithItems(const std::vector<MenuItem*>& items);

    bool init() override;

    // A disabled menu takes no touch. Enabled by default.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

protected:
    Menu() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using Layer::init;
    bool init(const std::vector<MenuItem*>& items);

private:
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    // The enabled, visible item under `worldPoint`, topmost first; null when none.
    [[nodiscard]] MenuItem* itemAt(const Vec2& worldPoint);
    // Moves the selection to `item` (null: none).
    void select(MenuItem* item);

    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selected_;
    RefPtr<Touch> tracked_;
    bool enabled_ = true;
};

}  // namespace engine
