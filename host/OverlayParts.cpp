/*
 * Builds the common pieces of a full-screen overlay and wires its back key. An overlay is dimmed,
 * given a panel, and the panel is given a close button, so the panel has to exist before its
 * button. Pictures come from the pack when present, with plain rectangles in their place
 * otherwise. The class keeps no state; the nodes belong to the tree they are added to.
 */
#include "host/OverlayParts.h"

#include <algorithm>
#include <utility>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

using engine::Color4B;
using engine::Size;

namespace {

constexpr const char* kPanelImage = "Desktop/ad-panel.png";
constexpr const char* kCloseImage = "Desktop/ad-close.png";
// In the panel's own units: with a size of 112 the button reaches 942 across and 622 up, 18 short
// of the 960 × 640 edges.
const engine::Vec2 kCloseCentre(886.f, 566.f);
constexpr float kCloseSize = 112.f;
constexpr int kCloseZOrder = 10;
const Color4B kBackdrop{40, 28, 64, 215};
const Color4B kPanelFill{255, 226, 238, 255};
const Color4B kCloseFill{236, 112, 160, 255};

}  // namespace

bool OverlayParts::hasFile(const std::string& name) {
    return !name.empty() && engine::FileUtils::getInstance()->isFileExist(name);
}

engine::Node* OverlayParts::pictureOr(const std::string& file, const Color4B& fill, const Size& size) {
    if (hasFile(file))
        return engine::Sprite::create(file);
    engine::LayerColor* plain = engine::LayerColor::create(fill, size.width, size.height);
    // Both calls make the rectangle sit centred on its position, so callers place it just as they
    // would the sprite.
    plain->setIgnoreAnchorPointForPosition(false);
    plain->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return plain;
}

float OverlayParts::fitScale(const Size& content, const Size& box, float most) {
    // Content without an area would divide by zero, so it keeps its size.
    if (content.width <= 0.f || content.height <= 0.f)
        return 1.f;
    // The tightest limit wins: 960 × 640 in a box of 720 × 432 gives 0.75 and 0.675, so 0.675 is
    // used.
    return std::min({most, box.width / content.width, box.height / content.height});
}

void OverlayParts::dim(engine::LayerColor* overlay) {
    overlay->setColor(engine::Color3B{kBackdrop.r, kBackdrop.g, kBackdrop.b});
    overlay->setOpacity(kBackdrop.a);
}

engine::Node* OverlayParts::addPanel(engine::Node* overlay, const char* name, float share) {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    const Size panelSize(kPanelWidth, kPanelHeight);
    engine::Node* panel = pictureOr(kPanelImage, kPanelFill, panelSize);
    panel->setName(name);
    panel->setPosition(visible.width / 2.f, visible.height / 2.f);
    // Worked out from the nominal panel size, not from the size of the picture loaded.
    panel->setScale(fitScale(panelSize, Size(visible.width * share, visible.height * share), 1.f));
    overlay->addChild(panel);
    return panel;
}

engine::Node* OverlayParts::addCloseButton(engine::Node* panel, const char* name) {
    engine::Node* button = pictureOr(kCloseImage, kCloseFill, Size(kCloseSize, kCloseSize));
    button->setName(name);
    button->setPosition(kCloseCentre);
    // As a child of the panel, the button shrinks and moves with it.
    panel->addChild(button, kCloseZOrder);
    return button;
}

void OverlayParts::listenForBackKey(engine::Node* overlay, std::function<void()> pressed) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [pressed = std::move(pressed)](engine::EventKeyboard::KeyCode key,
                                                             engine::Event* event) {
        if (key != engine::EventKeyboard::KeyCode::Back)
            return;
        // Other keys travel on untouched. The event is stopped before the handler runs, as the
        // handler may remove the overlay.
        event->stopPropagation();
        pressed();
    };
    overlay->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, overlay);
}

void OverlayParts::removeWhileRunning(engine::Node* overlay) {
    // The extra reference is handed to the autorelease pool before the removal, since the parent
    // may hold the last one.
    overlay->retain();
    overlay->autorelease();
    overlay->removeFromParent();
}
