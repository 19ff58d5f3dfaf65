#pragma once

namespace engine {

// Bits of the GL context the game asks for before the view exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

}  // namespace engine
