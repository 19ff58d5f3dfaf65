#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/ui/TouchHandler.h"

namespace engine {

class Renderer;
class Sprite;
class Touch;

// Base of the UI pieces (buttons, bars, and the lists, pages and radio buttons built on it). With touch
// on, a widget hears touches through its own one-by-one listener on itself (scene-graph priority, so the
// topmost drawn widget hears first). It takes a touch that begins inside its rectangle while it is
// enabled and shown (it and every ancestor visible), and swallows it unless told not to. A disabled or
// hidden widget lets touches pass. Colour and opacity cascade to children; anchor (0.5, 0.5).
class Widget : public Node, private TouchHandler {
public:
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    // Where a picture's name points: a file of the pack, or a frame of the sprite-frame cache.
    enum class TextureResType { Local, Plist };

    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    bool init() override;

    // Registers (or drops) the widget's touch listener. Off for a plain widget; buttons switch it on.
    // Removal with clean-up drops the listener like any node's: a widget put back afterwards needs it again.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget takes no new touch and shows its disabled look. Enabled by default.
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // Whether a taken touch stops at this widget. On by default.
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const { return swallowTouches_; }

    // Hears every phase of the touches the widget takes. A press that ends outside the widget (the finger
    // slid off), or after the widget was disabled, ends as Cancelled, not Ended.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    // Hears a press that ends inside the widget, after the Ended phase.
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // True while a taken touch is down inside the widget (the pressed look).
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    // Whether a touch at `worldPoint` hits the widget: by default its own rectangle.
    [[nodiscard]] virtual bool hitTest(const Vec2& worldPoint) const;

    // Ends the press in progress as Cancelled: it will not click, and the rest of that touch only goes
    // on to the widgets above (a list that starts scrolling takes the finger from the item under it).
    void cancelPress();

protected:
    Widget() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

    // A picture for `name` ("" gives null): a missing file or frame logs a line and gives an empty sprite.
    [[nodiscard]] static Sprite* makePicture(const std::string& name, TextureResType type);
    // Queues `part`, a node the widget keeps off the tree, through `transform` with the widget's displayed
    // colour, opacity and global z.
    void drawPart(Node& part, Renderer& renderer, const AffineTransform& transform) const;

    // Hears every phase of the touches a widget below it took (`sender`), after that widget, so a list
    // can scroll under its items. The default hands them on to the next widget up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // The phases of a touch the widget's listener hears; lists and pages built on it extend them.
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

private:
    void notify(TouchEventType type);
    // Hands a phase of this widget's own touch to the nearest widget above it.
    void propagate(TouchEventType type, Touch* touch);
    [[nodiscard]] Widget* parentWidget() const;

    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallowTouches_ = true;
    bool highlighted_ = false;
    bool holdingTouch_ = false;
    bool pressCancelled_ = false;
};

}  // namespace engine
