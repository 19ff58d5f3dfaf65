#include "engine/events/NodeDrawOrder.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

NodeDrawOrder::NodeDrawOrder(Node* scene, Node* overlay) {
    appendLayer(scene);
    appendLayer(overlay);
}

std::optional<std::size_t> NodeDrawOrder::rankOf(const Node* node) const {
    const auto found = ranks_.find(node);
    if (found == ranks_.end())
        return std::nullopt;
    return found->second;
}

void NodeDrawOrder::collectInTreeOrder(Node* node, std::vector<Node*>& out) {
    // The same order Node::visit draws in, or a freshly reordered child would be misplaced.
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectInTreeOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i)
        collectInTreeOrder(children[i], out);
}

void NodeDrawOrder::appendLayer(Node* root) {
    if (!root)
        return;
    std::vector<Node*> nodes;
    collectInTreeOrder(root, nodes);
    // The renderer sorts by global z and keeps submission order for equal values: so do we.
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    for (const Node* node : nodes)
        ranks_.emplace(node, ranks_.size());
}

}  // namespace engine
