#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {

// How the program was asked to run (from the command line).
struct AppOptions {
    bool headless = false;
    Size screenSize{1334.f, 750.f};  // pixels
    std::string scriptPath;          // "-" reads standard input
    std::string scriptText;          // a built-in script (the demo tour), run when no path is given
    bool fullscreen = false;         // the window starts fullscreen
    std::string iconPath;            // the window's icon (a PNG file), none when empty
    // Told each time the player toggles fullscreen (F11, Alt+Enter), so the choice can be remembered.
    std::function<void(bool fullscreen)> fullscreenToggled;
};

}  // namespace engine
