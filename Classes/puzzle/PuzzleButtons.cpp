/*
 * Builds the puzzles' shared buttons on a layer the caller supplies and hit-tests touches against
 * nodes. The menu button is a widget that reports clicks through a callback, whereas the end
 * buttons are plain sprites without a listener, so their owner has to test touches itself, for
 * instance with touchInside. No state is kept between calls; the returned pointers and the tags
 * are how callers reach the buttons later.
 */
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
// The end buttons start this many visible widths right and left of x = 0, well off screen.
constexpr float kEndButtonStartWidths = 1.5f;
constexpr float kMenuFloatSeconds = 1.3f;
const Vec2 kMenuFloat(5.f, 7.f);
// The menu button's centre sits its size / 2.2 plus this margin in from the top-right corner.
constexpr float kMenuCornerDivisor = 2.2f;
constexpr float kMenuCornerMargin = 12.f;

}  // namespace

engine::Button* PuzzleButtons::addMenuButton(engine::Node* layer, float w, float h,
                                             std::function<void()> onClick) {
    engine::Button* button = engine::Button::create("Home/Menu.png");
    // The second move is the exact opposite of the first, so each 2.6 s round ends where it began
    // and the button doesn't drift away from its corner.
    button->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kMenuFloatSeconds, kMenuFloat),
                                 engine::MoveBy::create(kMenuFloatSeconds, kMenuFloat * -1.f))));
    const engine::Size size = button->getContentSize();
    // With w = 1000 and a button 110 wide, the centre lands at 1000 - 50 - 12 = 938.
    button->setPosition(Vec2(w - size.width / kMenuCornerDivisor - kMenuCornerMargin,
                             h - size.height / kMenuCornerDivisor - kMenuCornerMargin));
    button->setPressedActionEnabled(true);
    layer->addChild(button, kMenuZ, "buttonMenu");
    button->setTag(kMenuTag);
    // The listener owns the callable and calls it unchecked, so onClick must not be empty, and
    // whatever it captures must live as long as the button can be clicked.
    button->addClickEventListener([onClick = std::move(onClick)](engine::Widget*) { onClick(); });
    return button;
}

PuzzleButtons::EndButtons PuzzleButtons::addEndButtons(engine::Node* layer, float w, float h, float nextRestX,
                                                       float replayRestX, float period) {
    const float startX = kEndButtonStartWidths * w;
    return {addEndButton(layer, "Home/next_bt.png", Vec2(startX, h / 2.f), kNextButtonTag, kNextButtonZ,
                         nextRestX, period),
            addEndButton(layer, "Home/replay_bt.png", Vec2(-startX, h / 2.f), kReplayButtonTag,
                         kReplayButtonZ, replayRestX, period)};
}

engine::Sprite* PuzzleButtons::addEndButton(engine::Node* layer, const char* file, const Vec2& start, int tag,
                                            int z, float restX, float period) {
    engine::Sprite* button = engine::Sprite::create(file);
    button->setPosition(start);
    button->setTag(tag);
    layer->addChild(button, z);
    // MoveBy takes a distance, so the start is subtracted from the resting x. With w = 1000, next
    // goes from 1500 to a rest at 600 by moving -900, and replay from -1500 to 400 by moving
    // +1900.
    button->runAction(engine::EaseElasticInOut::create(
        engine::MoveBy::create(kEndButtonSeconds, Vec2(restX - start.x, 0.f)), period));
    return button;
}

bool PuzzleButtons::touchInside(const engine::Touch* touch, const engine::Node* node) {
    // The touch is converted into the node's own space, where its rectangle starts at (0, 0), so
    // the node's position doesn't enter the test.
    const engine::Size size = node->getContentSize();
    return engine::Rect(0.f, 0.f, size.width, size.height)
        .containsPoint(node->convertToNodeSpace(touch->getLocation()));
}
