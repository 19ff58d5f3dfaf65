#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

// A sound file made ready to play. A short clip is decoded whole into `chunk` (device backend); a long one
// (music) stays an open `stream`, decoded as it plays. `seconds` is the length (0 when it could not be
// measured).
struct AudioClip {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* stream = nullptr;
    std::string fullPath;
    double seconds = 0.0;
};

}  // namespace engine
