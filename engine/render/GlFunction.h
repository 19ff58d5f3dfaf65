#pragma once

#include <SDL.h>

namespace engine {

// A GL or GLX entry point of the current context, typed as `Function`; null where the driver lacks it.
// SDL's renderer owns the context, so this build links no GL library of its own.
template <typename Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace engine
