#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// The screens `--start MODE` can enter directly (for testing), by name.
class StartModes {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    // The factory for `mode`, or an empty function when the name is unknown.
    [[nodiscard]] static SceneFactory find(const std::string& mode);
    [[nodiscard]] static std::vector<std::string> names();
};
