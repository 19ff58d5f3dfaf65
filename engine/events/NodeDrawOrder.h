#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Where each node of the running scene and of the notification node falls in drawing order, so that
// touches can go to the topmost drawn node first. Invisible nodes are placed as if they were drawn.
class NodeDrawOrder {
public:
    // Walks `scene` and then `overlay` (either may be null) the way they are drawn: global z-order first,
    // then tree order with children of local z < 0 before their parent; `overlay` above everything.
    NodeDrawOrder(Node* scene, Node* overlay);

    // The node's place in drawing order (0 is drawn first), or nothing when it is in neither tree.
    [[nodiscard]] std::optional<std::size_t> rankOf(const Node* node) const;

private:
    static void collectInTreeOrder(Node* node, std::vector<Node*>& out);
    void appendLayer(Node* root);

    std::unordered_map<const Node*, std::size_t> ranks_;
};

}  // namespace engine
