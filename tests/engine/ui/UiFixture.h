#pragma once

#include <string>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/textures/SpriteFrame.h"

// A running 200 × 100 scene for UI pieces, solid pictures to show on them, and a full-screen node under
// everything that notes whether a touch got past the pieces above it.
class UiFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        scene_ = runScene(engine::Scene::create());
        below_ = engine::Node::create();
        below_->setContentSize(engine::Size(kWidth, kHeight));
        scene_->addChild(below_, -100);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            belowHeard_ = true;
            return false;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, below_);
    }

    // A `width` × `height` picture of one colour under the writable folder; returns its name.
    std::string solidPicture(const std::string& name, int width, int height, engine::Color4B color) const {
        return writePng(name, width, height, [color](int, int) { return color; });
    }

    // Puts a solid picture into the sprite-frame cache as frame `name`.
    void addSolidFrame(const std::string& name, int width, int height, engine::Color4B color) const {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
            solidPicture(name + ".sheet.png", width, height, color));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(
                texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
            name);
    }

    // A tap that reports whether it reached the node under everything.
    bool tapPassesThrough(const engine::Vec2& point) {
        belowHeard_ = false;
        tap(point);
        return belowHeard_;
    }

    engine::Scene* scene_ = nullptr;
    engine::Node* below_ = nullptr;
    bool belowHeard_ = false;
};
