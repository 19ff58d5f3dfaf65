#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {

// How the program was asked to run (from the command line).
struct AppOptions {
    bool headless = false;
    Size screenSize{1334.f, 750.f};  // pixels
    std::string scriptPath;          // "-" reads standard input
    std::string scriptText;          // a built-in script (the demo tour), run when no path is given
};

}  // namespace engine
