/*
 * Builds the shadow from the piece's own sprite frame, blackened and made translucent, so its
 * outline matches the piece.
 */
#include "puzzle/DropShadow.h"

#include "engine/scene/Sprite.h"

engine::Sprite* DropShadow::addTo(engine::Sprite* piece, int tag) {
    engine::Sprite* shadow = engine::Sprite::createWithSpriteFrame(piece->getSpriteFrame());
    if (!shadow)
        shadow = engine::Sprite::create();
    shadow->setTag(tag);
    shadow->setRotation(piece->getRotation());
    shadow->setVisible(true);
    const engine::Size size = shadow->getContentSize();
    // The position is in the piece's own space: a frame of 200 by 100 puts it at (100, 30).
    shadow->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f - 20.f));
    shadow->setContentSize(piece->getContentSize());
    shadow->setColor(engine::Color3B::BLACK);
    shadow->setOpacity(100);
    shadow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    piece->addChild(shadow, -1);
    return shadow;
}
