/*
 * Supplies the pieces that popups share: backdrop, panel, drifting figures, sparkle, touch
 * listeners and the way back home. The functions keep no state between calls; they hang what they
 * build on the node they are given, and the node tree holds it from then on. Backdrop and panel
 * are added without a z order, so the order of the calls decides what lies on top: backdrop first,
 * then panel. The listeners are bound to a node, and backHome() takes the popup away, so a caller
 * must be done with it by then.
 */
#include "popups/PopupFrame.h"

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionProgressInOut.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/layout/CsbReader.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "shell/GameUtils.h"
#include "shell/HomeScene.h"

using engine::Vec2;

namespace {

constexpr const char* kShadowFrame = "shadow_bg.png";
constexpr float kBackdropOverscan = 1.3f;
constexpr float kNarrowScreenRatio = 0.53f;
constexpr float kNarrowPanelScale = 0.85f;
constexpr float kPrincessScale = 0.7f;
constexpr float kDriftSeconds = 1.3f;
constexpr float kHomeTransitionSeconds = 0.2f;

constexpr const char* kRoundLayout = "Language/parAround.csb";
constexpr int kRoundMarkerTag = 30;
constexpr const char* kRoundSparkle = "Particle/runAround.plist";
constexpr float kRoundSparkleLife = 1.8f;
constexpr float kRoundDelay = 0.3f;
constexpr float kRoundSeconds = 4.f;
constexpr float kRoundLinger = 2.f;
constexpr int kCarrierZ = 500;
constexpr const char* kStars = "Particle/StarBgParticle.plist";
constexpr float kStarStartSize = 3.f;
constexpr float kStarEndSize = 8.f;

// A see-through carrier travels the path and takes the sparkle along as its child. The whole run
// lasts 0.3 + 4 + 2 = 6.3 seconds if there is a path.
void runSparkleRound(engine::Node* panel, const std::vector<Vec2>& points) {
    const engine::Size size = panel->getContentSize();
    engine::Sprite* carrier = GameUtils::frameSprite(kShadowFrame);
    carrier->setOpacity(0);
    // The spline's points are offsets from where the carrier starts, so this place shifts the
    // whole round.
    carrier->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    panel->addChild(carrier, kCarrierZ);
    engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kRoundSparkle);
    if (sparkle) {
        sparkle->setLife(kRoundSparkleLife);
        sparkle->setPosition(Vec2());
        carrier->addChild(sparkle, 1);
    }
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(kRoundDelay)};
    // If no spline can be made, the step is left out and the others still run, so the sparkle is
    // removed in that case too.
    if (engine::CardinalSplineBy* move = engine::CardinalSplineBy::create(kRoundSeconds, points, 0.f))
        steps.push_back(move);
    // During the round the carrier is in front at 500; at 1 it drops behind panel children with a
    // higher order, such as figures placed at 10.
    steps.push_back(engine::CallFunc::create([carrier] { carrier->setLocalZOrder(1); }));
    steps.push_back(engine::DelayTime::create(kRoundLinger));
    // The sparkle is a child of the carrier that runs this action, so the captured pointer is good
    // until it is removed here. The empty carrier stays on the panel.
    steps.push_back(engine::CallFunc::create([sparkle] {
        if (sparkle)
            sparkle->removeFromParentAndCleanup(true);
    }));
    carrier->runAction(engine::Sequence::create(steps));
}

}  // namespace

engine::Sprite* PopupFrame::addBackdrop(engine::Node* popup, const engine::Size& visible) {
    engine::Sprite* backdrop = GameUtils::frameSprite(kShadowFrame);
    backdrop->setPosition(Vec2(visible.width / 2.f, visible.height / 2.f));
    const engine::Size size = backdrop->getContentSize();
    // Guards the divisions below; a picture without a size keeps its scale. For a visible width of
    // 960 and a picture 100 wide, the factor is 960 / 100 * 1.3 = 12.48, which covers the screen
    // with a margin all round.
    if (size.width > 0.f && size.height > 0.f) {
        backdrop->setScaleX(visible.width / size.width * kBackdropOverscan);
        backdrop->setScaleY(visible.height / size.height * kBackdropOverscan);
    }
    backdrop->setName(kBackdropName);
    popup->addChild(backdrop);
    return backdrop;
}

engine::Sprite* PopupFrame::addPanel(engine::Node* popup, const engine::Size& visible) {
    engine::Sprite* panel = engine::Sprite::create(kPanelFile);
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(Vec2(visible.width / 2.f, visible.height / 2.f));
    popup->addChild(panel);
    // This is height over width: 1920 by 1080 gives 0.56 and keeps the full size, 2340 by 1080
    // gives 0.46 and shrinks the panel to 0.85.
    if (visible.height / visible.width < kNarrowScreenRatio)
        panel->setScale(kNarrowPanelScale);
    return panel;
}

// The figure moves by the drift and back in 2.6 seconds, without end, so it gains no distance over
// time. Its position is left to the caller, who can read the picture's size from the returned
// sprite.
engine::Sprite* PopupFrame::addPrincess(engine::Node* panel, const std::string& file, bool mirrored,
                                        const Vec2& drift, int z) {
    engine::Sprite* princess = engine::Sprite::create(file);
    princess->setFlippedX(mirrored);
    princess->setScale(kPrincessScale);
    panel->addChild(princess, z);
    princess->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kDriftSeconds, drift), engine::MoveBy::create(kDriftSeconds, -drift))));
    return princess;
}

void PopupFrame::parAround(engine::Node* popup, engine::Node* panel) {
    std::vector<Vec2> points;
    if (engine::Node* layout = engine::CsbReader::createNode(kRoundLayout)) {
        // The marker goes before pathPoints() is given the layout, so it cannot end up among the
        // points.
        layout->removeChildByTag(kRoundMarkerTag, true);
        popup->addChild(layout);
        points = GameUtils::pathPoints(layout);
    }
    // Without the layout the points are empty, yet the sparkle is still started.
    runSparkleRound(panel, points);
    const engine::Size size = panel->getContentSize();
    if (engine::ParticleSystemQuad* stars = engine::ParticleSystemQuad::create(kStars)) {
        stars->setStartSize(kStarStartSize);
        stars->setEndSize(kStarEndSize);
        stars->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
        panel->addChild(stars, 0);
    }
}

void PopupFrame::backHome(engine::Node* popup) {
    engine::Director::getInstance()->replaceScene(
        engine::TransitionProgressInOut::create(kHomeTransitionSeconds, HomeScene::createScene()));
    // The popup may be destroyed by this, so it comes after the scene change has been asked for,
    // and the caller must not use the popup once the call returns.
    popup->removeFromParentAndCleanup(true);
}

bool PopupFrame::isTouchInside(const engine::Node* node, const engine::Touch* touch) {
    return engine::TouchArea::contains(*node, touch->getLocation());
}

void PopupFrame::claimEveryTouch(engine::Node* popup) {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming the touch is what makes swallowing take effect: whatever lies below the popup gets
    // nothing.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    popup->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, popup);
}

// The listener is returned so that the caller can take it off again. With swallow false, a touch
// that hits the node is also offered to the listeners behind it.
engine::EventListenerTouchOneByOne* PopupFrame::listenInside(engine::Node* node, bool swallow,
                                                             std::function<void()> onTouch) {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [node, onTouch = std::move(onTouch)](engine::Touch* touch, engine::Event*) {
        // A hidden line (the store line behind the review gate) is not there to tap.
        if (!engine::TouchArea::isShown(*node) || !isTouchInside(node, touch))
            return false;
        // The callback may remove the listener or the node itself, so nothing captured may be used
        // after it.
        onTouch();
        return true;
    };
    // Binding the listener to the node also ends it with the node, which keeps the captured
    // pointer valid whenever the handler is called.
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}
