#pragma once

#include <string>

namespace engine {
class Scene;
}

// One of the ball game's three variants over a plain garden, so the demo and testers can see each without
// winning a level first.
class CelebrationPreview {
public:
    enum class Variant { Balls, Effects, Poppers };

    [[nodiscard]] static engine::Scene* createScene(Variant variant);
};
