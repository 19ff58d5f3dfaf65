#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}

// What the in-game loading does when it is full: the mode's sheets in, a white fade into the mode, and the
// mode's music, started only if music has played before in this run.
class ModeLauncher {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    static void launch(const SceneFactory& mode, const std::string& music);
    static void startModeMusic(const std::string& music);
};
