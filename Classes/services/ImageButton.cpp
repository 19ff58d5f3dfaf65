/*
 * Builds buttons as a plain sprite with tagged children for the normal, pressed and disabled
 * pictures and the label, then switches state by showing and hiding those children. The tags are
 * the only link between building and handling: no button state is stored elsewhere. A picture that
 * is missing simply leaves no child, and the handlers choose their behaviour by which children
 * they find. A button without a pressed picture grows while held instead.
 */
#include "services/ImageButton.h"

#include <cmath>

#include "engine/actions/ScaleTo.h"

using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kBackgroundZ = 0;
// Shared by the pressed and disabled pictures; both lie above the normal picture and below the
// label.
constexpr int kOverlayZ = 1;
constexpr int kLabelZ = 2;
constexpr int kGrowActionTag = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kPressedScale = 1.05f;

// The cache's frame `name` anchored at its bottom-left, or null for "" or a frame the cache lacks (the
// engine logs that).
Sprite* frameImage(const std::string& name) {
    if (name.empty())
        return nullptr;
    Sprite* image = Sprite::createWithSpriteFrameName(name);
    if (image)
        image->setAnchorPoint(Vec2(0.f, 0.f));
    return image;
}

// The engine has no nine-slice sprite yet; a nine-slice background is stretched over the size until then.
void fitTo(Sprite* image, const Size& size, bool nineSlice) {
    if (nineSlice) {
        // Changes the content size and leaves the scale alone, whereas the other branch scales the
        // picture and keeps its content size. Code that measures a background must therefore
        // multiply size by scale, as setLabel does.
        image->setContentSize(size);
        return;
    }
    const Size own = image->getContentSize();
    // Guards the division against an empty picture, which then keeps its scale. A 100 × 50 picture
    // for a 200 × 150 button gets scales 2 and 3, so proportions are not kept.
    if (own.width > 0.f && own.height > 0.f)
        image->setScale(size.width / own.width, size.height / own.height);
}

void addBackground(Node* button, const std::string& name, int tag, const Size& size, bool nineSlice) {
    Sprite* image = frameImage(name);
    if (!image)
        return;
    fitTo(image, size, nineSlice);
    // Only the normal picture starts visible; the others wait for a handler.
    image->setVisible(tag == ImageButton::kNormalTag);
    button->addChild(image, tag == ImageButton::kNormalTag ? kBackgroundZ : kOverlayZ, tag);
}

// The label at `scale`, its scaled box centred on the box of `width` × `height` from `origin`.
void addLabel(Node* button, const std::string& name, int tag, float scale, const Vec2& origin,
              const Size& box) {
    Sprite* label = frameImage(name);
    if (!label)
        return;
    label->setScale(scale);
    const Size own = label->getContentSize();
    // Relies on the bottom-left anchor set by frameImage. With a box of 200 × 80 at the origin, a
    // 100 × 40 label at scale 0.5 measures 50 × 20 and lands at (75, 30).
    label->setPosition(origin.x + (box.width - own.width * scale) / 2.f,
                       origin.y + (box.height - own.height * scale) / 2.f);
    button->addChild(label, kLabelZ, tag);
}

Sprite* emptyButton(const Size& size) {
    Sprite* button = Sprite::create();
    button->setAnchorPoint(Vec2(0.f, 0.f));
    button->setContentSize(size);
    return button;
}

void setChildVisible(Node* button, int tag, bool visible) {
    if (Node* child = button->getChildByTag(tag))
        child->setVisible(visible);
}

}  // namespace

Sprite* ImageButton::build(const Images& images, const Size& size, bool nineSlice, int labelTag,
                           float labelScale) {
    Sprite* button = emptyButton(size);
    addBackground(button, images.normal, kNormalTag, size, nineSlice);
    addBackground(button, images.pressed, kPressedTag, size, nineSlice);
    addBackground(button, images.disabled, kDisabledTag, size, nineSlice);
    addLabel(button, images.label, labelTag, labelScale, Vec2(0.f, 0.f), size);
    return button;
}

Sprite* ImageButton::createWithDisabled(const Images& images, const Size& size, bool nineSlice,
                                        float labelScale) {
    return build(images, size, nineSlice, kLabelTagWithDisabled, labelScale);
}

Sprite* ImageButton::create(const Images& images, const Size& size, bool nineSlice, float labelScale) {
    // The caller's set is const, so a copy loses its disabled name; build then adds no disabled
    // child, and buttonDisableHandle leaves such a button unchanged.
    Images withoutDisabled = images;
    withoutDisabled.disabled.clear();
    return build(withoutDisabled, size, nineSlice, kLabelTag, labelScale);
}

Sprite* ImageButton::createForHeight(const Images& images, float height, float labelScale) {
    Sprite* normal = frameImage(images.normal);
    const float normalHeight = normal ? normal->getContentSize().height : 0.f;
    // The normal picture sets the scale for the whole button. At 125 × 100 and a height of 50 the
    // scale is 0.5 and the width 62.5, cut to 62. Without a normal picture the scale is 1 and the
    // button has zero width.
    const float scale = normalHeight > 0.f ? height / normalHeight : 1.f;
    const float width = normal ? std::trunc(normal->getContentSize().width * scale) : 0.f;
    Sprite* button = emptyButton(Size(width, height));
    if (normal) {
        normal->setScale(scale);
        button->addChild(normal, kBackgroundZ, kNormalTag);
    }
    if (Sprite* pressed = frameImage(images.pressed)) {
        // Uses the normal picture's scale, so a pressed picture of another size will not match the
        // button's height.
        pressed->setScale(scale);
        pressed->setVisible(false);
        button->addChild(pressed, kOverlayZ, kPressedTag);
    }
    addLabel(button, images.label, kLabelTag, labelScale, Vec2(0.f, 0.f), button->getContentSize());
    return button;
}

void ImageButton::setLabel(Node* button, const std::string& label, int labelTag, float labelScale) {
    if (!button)
        return;
    // The old label goes first, so an empty or unknown name leaves the button without one. The tag
    // must be the one the button was built with: kLabelTagWithDisabled after createWithDisabled,
    // kLabelTag after the other two.
    if (Node* old = button->getChildByTag(labelTag))
        button->removeChild(old);
    Node* normal = button->getChildByTag(kNormalTag);
    const Vec2 origin = normal ? Vec2(normal->getPositionX(), normal->getPositionY()) : Vec2(0.f, 0.f);
    const Size box = normal ? Size(normal->getContentSize().width * normal->getScaleX(),
                                   normal->getContentSize().height * normal->getScaleY())
                            : button->getContentSize();
    addLabel(button, label, labelTag, labelScale, origin, box);
}

void ImageButton::buttonDownHandle(Node* button, bool animated) {
    if (!button)
        return;
    // An animated button only has its running actions stopped; neither the pressed picture nor the
    // growth is used.
    if (animated) {
        button->stopAllActions();
        return;
    }
    if (Node* pressed = button->getChildByTag(kPressedTag)) {
        setChildVisible(button, kNormalTag, false);
        pressed->setVisible(true);
        return;
    }
    engine::Action* grow = engine::ScaleTo::create(kGrowSeconds, kPressedScale);
    // The tag lets buttonUpHandle stop this growth without touching other actions on the button.
    grow->setTag(kGrowActionTag);
    button->runAction(grow);
}

void ImageButton::buttonUpHandle(Node* button) {
    if (!button)
        return;
    setChildVisible(button, kNormalTag, true);
    if (Node* pressed = button->getChildByTag(kPressedTag)) {
        pressed->setVisible(false);
        return;
    }
    // The growth must end before the shrink starts, or a short press would leave two actions
    // driving the scale at once. The target is an absolute 1, so the button's resting scale has to
    // be 1.
    button->stopActionByTag(kGrowActionTag);
    button->runAction(engine::ScaleTo::create(kGrowSeconds, 1.f));
}

void ImageButton::buttonDisableHandle(Node* button) {
    if (!button)
        return;
    // The normal picture is hidden only when there is a disabled one to take its place, so the
    // button never turns blank here.
    if (Node* disabled = button->getChildByTag(kDisabledTag)) {
        disabled->setVisible(true);
        setChildVisible(button, kNormalTag, false);
    }
}

void ImageButton::buttonEnableHandle(Node* button) {
    if (!button)
        return;
    // Resets both overlays whatever state came before; children the button lacks are skipped.
    setChildVisible(button, kPressedTag, false);
    setChildVisible(button, kDisabledTag, false);
    setChildVisible(button, kNormalTag, true);
}
