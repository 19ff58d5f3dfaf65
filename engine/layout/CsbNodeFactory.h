#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/formats/CsbNodeData.h"

namespace engine {

class Node;

// Makes the node of each class a scene layout names, from its stored data. It knows "Node", "Sprite",
// "Button" and "LoadingBar"; other pieces of the engine register their own classes (particle systems under
// "ParticleSystem"), and a registration replaces an earlier one. A maker gives the node with its
// class's own parts applied (its pictures, its particle file); the reader applies the common ones (name,
// tag, geometry, look) and adds the children. Process-wide, main thread only.
class CsbNodeFactory {
public:
    // Gives the node for `data`, autoreleased, or null when it cannot.
    using Maker = std::function<Node*(const CsbNodeData& data)>;

    [[nodiscard]] static CsbNodeFactory* getInstance();

    void registerClass(const std::string& className, Maker maker);
    [[nodiscard]] bool isRegistered(const std::string& className) const;
    // The node the maker of `data.className` gives; null when no maker knows the class or it failed.
    [[nodiscard]] Node* create(const CsbNodeData& data) const;

    CsbNodeFactory(const CsbNodeFactory&) = delete;
    CsbNodeFactory& operator=(const CsbNodeFactory&) = delete;

private:
    CsbNodeFactory();

    std::map<std::string, Maker> makers_;
};

}  // namespace engine
