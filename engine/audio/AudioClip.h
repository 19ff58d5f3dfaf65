#pragma once

struct Mix_Chunk;

namespace engine {

// A sound file made ready to play: decoded samples (device backend) and the length in seconds
// (0 when it could not be measured).
struct AudioClip {
    Mix_Chunk* chunk = nullptr;
    double seconds = 0.0;
};

}  // namespace engine
