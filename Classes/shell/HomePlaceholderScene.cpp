#include "shell/HomePlaceholderScene.h"

#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

engine::Scene* HomePlaceholderScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (HomePlaceholderScene* layer = HomePlaceholderScene::create())
        scene->addChild(layer);
    return scene;
}

HomePlaceholderScene* HomePlaceholderScene::create() {
    return engine::createAutoreleased<HomePlaceholderScene>();
}

bool HomePlaceholderScene::init() {
    if (!Layer::init())
        return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B{255, 228, 240, 255}));
    engine::Sprite* logo = engine::Sprite::create("Home/loading.png");
    logo->setPosition(Vec2(visible.width / 2.f, visible.height * 0.6f));
    addChild(logo);
    // A gentle pulse, so a child sees the game is alive.
    auto* pulse = engine::Sequence::create(engine::EaseSineInOut::create(engine::ScaleTo::create(1.f, 1.06f)),
                                           engine::EaseSineInOut::create(engine::ScaleTo::create(1.f, 1.f)));
    logo->runAction(engine::RepeatForever::create(pulse));
    return true;
}
