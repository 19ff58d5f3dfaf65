#pragma once

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

// A node that tells when it is gone.
class WatchedNode : public engine::Node {
public:
    ~WatchedNode() override {
        if (gone)
            *gone = true;
    }
    bool* gone = nullptr;
};

// A running scene to put nodes in, and frames of any length: actions only step on running nodes.
class ActionFixture : public EngineHarness {
protected:
    void SetUp() override {
        EngineHarness::SetUp();
        scene_ = runScene(engine::Scene::create());
    }

    // A plain node at `position`, already in the running scene.
    engine::Node* addNode(const engine::Vec2& position = {}) {
        engine::Node* node = engine::Node::create();
        node->setPosition(position);
        scene_->addChild(node);
        return node;
    }

    // A watched node in the running scene; `gone` turns true when it is freed.
    WatchedNode* addWatchedNode(bool& gone) {
        auto* node = engine::createAutoreleased<WatchedNode>();
        node->gone = &gone;
        scene_->addChild(node);
        return node;
    }

    // One frame of `dt` seconds.
    void frame(float dt) { engine::Director::getInstance()->mainLoop(dt, nullptr); }

    // Frames of `dt` until at least `seconds` have passed (the last frame may overshoot); returns the count.
    int run(float seconds, float dt) {
        const int count = static_cast<int>(std::ceil(seconds / dt - 1e-3f));
        for (int i = 0; i < count; ++i)
            frame(dt);
        return count;
    }

    engine::Scene* scene_ = nullptr;
};
