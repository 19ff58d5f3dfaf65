/*
 * Feeds SDL keycodes through EventKeyboard::fromSdlKeycode and compares each result with the
 * expected KeyCode.
 */
#include "engine/events/EventKeyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::EventKeyboard;
using KeyCode = EventKeyboard::KeyCode;

TEST(EventKeyboard, PlatformKeysMapToTheGamesKeys) {
    struct Case {
        int32_t sdlKey;
        KeyCode key;
    };
    // Back and Enter are each reached from two SDL keys; SDLK_a covers the unmapped case, which
    // gives None.
    const Case cases[] = {
        {SDLK_ESCAPE, KeyCode::Back},  {SDLK_AC_BACK, KeyCode::Back},   {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Enter}, {SDLK_KP_ENTER, KeyCode::Enter}, {SDLK_a, KeyCode::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventKeyboard::fromSdlKeycode(c.sdlKey), c.key) << SDL_GetKeyName(c.sdlKey);
}
