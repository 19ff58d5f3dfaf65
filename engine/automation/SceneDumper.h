#pragma once

#include <string>

namespace engine {

class Node;
class Scene;

// Writes the running scene as JSON (the shape is documented in docs/automation.md).
class SceneDumper {
public:
    // The whole dump of the director's current state, as one line of JSON.
    [[nodiscard]] static std::string dumpRunningScene();
    // The class `expect-scene` compares with: a plain scene reports its main layer's class.
    [[nodiscard]] static std::string sceneClass(const Scene* scene);
    // One node and its subtree, as JSON.
    [[nodiscard]] static std::string dumpNode(const Node* node);
};

}  // namespace engine
