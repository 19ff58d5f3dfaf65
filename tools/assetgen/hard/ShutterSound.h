#pragma once

#include <vector>

namespace assetgen {

// The camera's "click-clack": two short bursts of soft noise, the shutter opening and closing.
class ShutterSound {
public:
    [[nodiscard]] static std::vector<float> render();
};

}  // namespace assetgen
