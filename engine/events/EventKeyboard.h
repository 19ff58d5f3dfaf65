#pragma once

#include <cstdint>

#include "engine/events/Event.h"

namespace engine {

// A key going down or up.
class EventKeyboard : public Event {
public:
    // The keys the game cares about. The desktop's Escape and the phone's back key are one key to the
    // game, so Escape is another name for Back.
    enum class KeyCode { None, Back, Escape = Back, Space, Enter };

    EventKeyboard(KeyCode keyCode, bool pressed);

    [[nodiscard]] KeyCode getKeyCode() const { return keyCode_; }
    // True for a key going down, false for its release.
    [[nodiscard]] bool isPressed() const { return pressed_; }

    // The key code for an SDL keycode (SDL_Keycode); None for keys the game does not know.
    [[nodiscard]] static KeyCode fromSdlKeycode(int32_t sdlKeycode);

private:
    KeyCode keyCode_;
    bool pressed_;
};

}  // namespace engine
