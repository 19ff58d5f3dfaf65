#pragma once

#include "engine/events/EventKeyboard.h"
#include "engine/scene/Node.h"

namespace engine {

class Event;
class EventListenerKeyboard;

// A full-screen node that screens are built on; it can hear the keyboard.
class Layer : public Node {
public:
    [[nodiscard]] static Layer* create();
    bool init() override;

    // Registers (or drops) a keyboard listener on this layer that calls onKeyReleased.
    void setKeyboardEnabled(bool enabled);
    [[nodiscard]] bool isKeyboardEnabled() const { return keyboardListener_ != nullptr; }
    // A key was released while the layer is on stage; nothing by default.
    virtual void onKeyReleased(EventKeyboard::KeyCode /*key*/, Event* /*event*/) {}

protected:
    Layer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    EventListenerKeyboard* keyboardListener_ = nullptr;
};

}  // namespace engine
