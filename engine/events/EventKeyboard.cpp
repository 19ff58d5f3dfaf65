/*
 * Carries one key press or release and maps SDL keycodes to the few keys the game knows.
 */
#include "engine/events/EventKeyboard.h"

#include <SDL.h>

namespace engine {

EventKeyboard::EventKeyboard(KeyCode keyCode, bool pressed)
    : Event(Type::Keyboard), keyCode_(keyCode), pressed_(pressed) {}

EventKeyboard::KeyCode EventKeyboard::fromSdlKeycode(int32_t sdlKeycode) {
    switch (sdlKeycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_SPACE:
            return KeyCode::Space;
        // SDL gives the main and the keypad Enter different keycodes; both become Enter.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
