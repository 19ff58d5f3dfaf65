#pragma once

#include "engine/base/Types.h"

namespace engine {

// One corner of a drawn triangle: position in design units (y up), straight-alpha colour, and texture
// coordinates in 0..1 (v down from the top of the texture).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

}  // namespace engine
