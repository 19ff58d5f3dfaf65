#pragma once

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

// A running scene to put touchable boxes in, and touch listeners that write what they hear into heard_
// as "<who> <phase>", where who is the listener's node name (or its label when it has no node).
class EventsFixture : public EngineHarness {
protected:
    // Which touches a recording listener takes in its began step.
    enum class Claim { Never, Inside, Always };

    void SetUp() override {
        EngineHarness::SetUp();
        scene_ = runScene(engine::Scene::create());
        dispatcher_ = engine::Director::getInstance()->getEventDispatcher();
    }

    // A node named `name` covering `area` of its parent (the scene when null).
    engine::Node* addBox(const std::string& name, const engine::Rect& area, int localZ = 0,
                         engine::Node* parent = nullptr) {
        engine::Node* box = engine::Node::create();
        box->setName(name);
        box->setPosition(area.origin);
        box->setContentSize(area.size);
        (parent ? parent : scene_)->addChild(box, localZ);
        return box;
    }

    static bool inside(const engine::Node* node, const engine::Touch* touch) {
        const engine::Size size = node->getContentSize();
        return engine::Rect(0, 0, size.width, size.height)
            .containsPoint(node->convertToNodeSpace(touch->getLocation()));
    }

    // A one-by-one listener that records every phase it hears; not registered.
    engine::EventListenerTouchOneByOne* recorder(Claim claim, bool swallow, const std::string& label = "") {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, claim, label](engine::Touch* touch, engine::Event* event) {
            record(label, "began", event);
            return claim == Claim::Always ||
                   (claim == Claim::Inside && inside(event->getCurrentTarget(), touch));
        };
        listener->onTouchMoved = [this, label](engine::Touch*, engine::Event* event) {
            record(label, "moved", event);
        };
        listener->onTouchEnded = [this, label](engine::Touch*, engine::Event* event) {
            record(label, "ended", event);
        };
        listener->onTouchCancelled = [this, label](engine::Touch*, engine::Event* event) {
            record(label, "cancelled", event);
        };
        return listener;
    }

    // Registers a recorder on `node` with scene-graph priority; returns it.
    engine::EventListenerTouchOneByOne* listenOn(engine::Node* node, Claim claim, bool swallow = false) {
        engine::EventListenerTouchOneByOne* listener = recorder(claim, swallow);
        dispatcher_->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    void record(const std::string& label, const char* phase, const engine::Event* event) {
        const engine::Node* target = event->getCurrentTarget();
        heard_.push_back((target ? target->getName() : label) + " " + phase);
    }

    // Down and up with no frame between, unlike the harness's tap.
    void tapAt(const engine::Vec2& point, int id = 0) {
        touchBegan(point, id);
        touchEnded(point, id);
    }

    engine::Scene* scene_ = nullptr;
    engine::EventDispatcher* dispatcher_ = nullptr;
    std::vector<std::string> heard_;
};
