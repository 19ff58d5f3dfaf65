/*
 * Builds a physics scene in layers, the garden first and the ball game over it, then calls the
 * start method that matches the variant. The caller gets the scene back and has to run it.
 */
#include "host/CelebrationPreview.h"

#include "engine/director/Director.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "puzzle/BallEndGame.h"

engine::Scene* CelebrationPreview::createScene(Variant variant) {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity(engine::Vec2(0.f, variant == Variant::Effects ? 15.f : 10.f));
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* garden = engine::Sprite::create("Background/Easy/BG1.png");
    garden->setPosition(engine::Vec2(visible.width / 2.f, visible.height / 2.f));
    // A zero width would divide by zero. Each axis is scaled on its own, so the picture fills the
    // view even if its proportions change.
    if (garden->getContentSize().width > 0.f)
        garden->setScale(visible.width / garden->getContentSize().width,
                         visible.height / garden->getContentSize().height);
    scene->addChild(garden);
    BallEndGame* celebration = BallEndGame::create();
    scene->addChild(celebration);
    switch (variant) {
        case Variant::Balls:
            celebration->startEasy();
            break;
        case Variant::Effects:
            celebration->startNormal();
            break;
        case Variant::Poppers:
            celebration->phaoHoaHard();
            break;
    }
    return scene;
}
