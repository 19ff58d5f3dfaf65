#pragma once

#include "Canvas.h"

namespace assetgen {

// One normal-mode picture. Both painters work in scene units (SceneKit::kWidth × kHeight, y down), which
// are screen pixels once the game has stretched the picture.
struct NormalScene {
    // Where it is ("an ice palace dressing room"); each of its piece triples belongs there.
    const char* place;
    // The open surfaces the silhouettes stand on: sky, walls, water, floor and ground, over the whole
    // picture.
    void (*paintBackdrop)(Canvas& canvas);
    // Everything that stands in the scene, drawn over the backdrop and kept out of the three places
    // where the silhouettes stand.
    void (*paintProps)(Canvas& canvas);
};

}  // namespace assetgen
