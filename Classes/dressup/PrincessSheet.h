#pragma once

#include <string>

namespace engine {
class Node;
}

// A hardest-mode princess's sheet "HardUpdate1/<name>/<name>.plist": her body and pieces in one texture,
// each frame named like the pack file that holds the same picture. Her layout names those frames, so with
// the sheet added first it draws from one texture; a frame the cache lacks (her sheet missing or broken)
// is read from its file instead, so she still draws.
class PrincessSheet {
public:
    [[nodiscard]] static std::string fileFor(const std::string& princess);
    // Adds her sheet's frames and texture to the caches (a missing sheet is logged there).
    static void add(const std::string& princess);
    // The layout `file` built against the sprite-frame cache, pictures it lacks from their files; null
    // (logged) when the layout is missing or broken.
    [[nodiscard]] static engine::Node* createLayout(const std::string& file);
};
