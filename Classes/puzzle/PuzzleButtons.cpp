#include "puzzle/PuzzleButtons.h"

#include "engine/actions/CurveEase.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

using engine::Vec2;

namespace {

constexpr float kEndButtonSeconds = 3.5f;

}  // namespace

engine::Button* PuzzleButtons::addMenuButton(engine::Node* layer, float w, float h,
                                             std::function<void()> onClick) {
    engine::Button* button = engine::Button::create("Home/Menu.png");
    button->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(1.3f, Vec2(5.f, 7.f)), engine::MoveBy::create(1.3f, Vec2(-5.f, -7.f)))));
    const engine::Size size = button->getContentSize();
    button->setPosition(Vec2(w - size.width / 2.2f - 12.f, h - size.height / 2.2f - 12.f));
    button->setPressedActionEnabled(true);
    layer->addChild(button, kMenuZ, "buttonMenu");
    button->setTag(kMenuTag);
    button->addClickEventListener([onClick = std::move(onClick)](engine::Widget*) { onClick(); });
    return button;
}

engine::Sprite* PuzzleButtons::addEndButton(engine::Node* layer, const char* file, const Vec2& start, int tag,
                                            int z, float distance, float period) {
    engine::Sprite* button = engine::Sprite::create(file);
    button->setPosition(start);
    button->setTag(tag);
    layer->addChild(button, z);
    button->runAction(engine::EaseElasticInOut::create(
        engine::MoveBy::create(kEndButtonSeconds, Vec2(distance, 0.f)), period));
    return button;
}

bool PuzzleButtons::touchInside(const engine::Touch* touch, const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Rect(0.f, 0.f, size.width, size.height)
        .containsPoint(node->convertToNodeSpace(touch->getLocation()));
}
