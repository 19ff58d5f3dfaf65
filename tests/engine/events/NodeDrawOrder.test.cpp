#include "engine/events/NodeDrawOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "support/EngineHarness.h"

using engine::Node;
using engine::NodeDrawOrder;

using Strings = std::vector<std::string>;

class NodeDrawOrderTest : public EngineHarness {
protected:
    Node* add(Node* parent, const std::string& name, int localZ = 0, float globalZ = 0) {
        Node* node = Node::create();
        node->setName(name);
        node->setGlobalZOrder(globalZ);
        if (parent)
            parent->addChild(node, localZ);
        all_.push_back(node);
        return node;
    }

    // The names of the nodes that have a rank, first drawn first.
    Strings drawn(const NodeDrawOrder& order) const {
        std::vector<std::pair<std::size_t, std::string>> ranked;
        for (const Node* node : all_) {
            if (const auto rank = order.rankOf(node))
                ranked.emplace_back(*rank, node->getName());
        }
        std::sort(ranked.begin(), ranked.end());
        Strings names;
        for (const auto& entry : ranked)
            names.push_back(entry.second);
        return names;
    }

    std::vector<Node*> all_;
};

TEST_F(NodeDrawOrderTest, FollowsTheRenderersOrder) {
    Node* root = add(nullptr, "root");
    Node* a = add(root, "a", 1);
    add(a, "a.below", -2);
    add(a, "a.belowToo", -1);
    add(a, "a.above", 0);
    add(root, "b", 0);            // lower local z than "a", though added later
    add(root, "b2", 0);           // same z as "b": arrival order
    add(root, "front", -5, 3.f);  // a high global z beats any tree place
    Node* back = add(root, "back", 9, -1.f);
    add(back, "back.child", 0);  // global z is per node: the child stays in tree order

    EXPECT_EQ(
        drawn(NodeDrawOrder(root, nullptr)),
        (Strings{"back", "root", "b", "b2", "a.below", "a.belowToo", "a", "a.above", "back.child", "front"}));
}

TEST_F(NodeDrawOrderTest, TheOverlayIsAboveEveryGlobalZOfTheScene) {
    Node* scene = add(nullptr, "scene");
    add(scene, "high", 0, 1000.f);
    Node* overlay = add(nullptr, "overlay");
    add(overlay, "card", 0, -10.f);
    EXPECT_EQ(drawn(NodeDrawOrder(scene, overlay)), (Strings{"scene", "high", "card", "overlay"}));
}

TEST_F(NodeDrawOrderTest, ReorderedChildrenAndStrayNodes) {
    Node* root = add(nullptr, "root");
    Node* first = add(root, "first");
    add(root, "second");
    first->setLocalZOrder(1);  // not yet sorted: the walk must sort like a draw would
    add(nullptr, "stray");
    const NodeDrawOrder order(root, nullptr);
    EXPECT_EQ(drawn(order), (Strings{"root", "second", "first"}));
    EXPECT_FALSE(order.rankOf(all_.back()).has_value());
    EXPECT_FALSE(NodeDrawOrder(nullptr, nullptr).rankOf(root).has_value());
}
