#pragma once

namespace engine {
class Sprite;
}

// The soft dark copy of a puzzle piece that lies 20 units below it, so a waiting piece seems to float.
class DropShadow {
public:
    // Adds the shadow to `piece` (behind it, moving and scaling with it), tagged `tag`; returns it.
    static engine::Sprite* addTo(engine::Sprite* piece, int tag);
};
