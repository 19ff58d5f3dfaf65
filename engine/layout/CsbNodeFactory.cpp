/*
 * Maps class names to functions that make nodes. The constructor registers the built-in makers,
 * registerClass adds or replaces entries, and create looks up the class named in the data and runs
 * its maker. The makers set only what belongs to their class, such as pictures, percentage and
 * direction.
 */
#include "engine/layout/CsbNodeFactory.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"

namespace engine {
namespace {

// Only a Frame image is looked up as Plist; any other source, including no image, counts as Local.
Widget::TextureResType resType(const CsbImage& image) {
    return image.source == CsbImage::Source::Frame ? Widget::TextureResType::Plist
                                                   : Widget::TextureResType::Local;
}

Node* makeSprite(const CsbNodeData& data) {
    Sprite* sprite = nullptr;
    if (data.image.source == CsbImage::Source::File)
        sprite = Sprite::create(data.image.name);
    else if (data.image.source == CsbImage::Source::Frame)
        sprite = Sprite::createWithSpriteFrameName(data.image.name);
    // A missing frame has been logged; an empty sprite keeps the layout's shape.
    return sprite ? sprite : Sprite::create();
}

// Each of the three pictures carries its own source, so one button can mix files and frames.
Node* makeButton(const CsbNodeData& data) {
    Button* button = Button::create();
    button->loadTextureNormal(data.image.name, resType(data.image));
    button->loadTexturePressed(data.pressedImage.name, resType(data.pressedImage));
    button->loadTextureDisabled(data.disabledImage.name, resType(data.disabledImage));
    return button;
}

// Any direction other than Right becomes Left.
Node* makeLoadingBar(const CsbNodeData& data) {
    LoadingBar* bar = LoadingBar::create(data.image.name, resType(data.image), data.percent);
    bar->setDirection(data.direction == CsbBarDirection::Right ? LoadingBar::Direction::Right
                                                               : LoadingBar::Direction::Left);
    return bar;
}

}  // namespace

// Built on the first call, so the built-in makers are registered before anyone can add or replace
// one.
CsbNodeFactory* CsbNodeFactory::getInstance() {
    static CsbNodeFactory instance;
    return &instance;
}

CsbNodeFactory::CsbNodeFactory() {
    registerClass("Node", [](const CsbNodeData&) { return Node::create(); });
    registerClass("Sprite", makeSprite);
    registerClass("Button", makeButton);
    registerClass("LoadingBar", makeLoadingBar);
}

void CsbNodeFactory::registerClass(const std::string& className, Maker maker) {
    makers_[className] = std::move(maker);
}

bool CsbNodeFactory::isRegistered(const std::string& className) const {
    return makers_.count(className) != 0;
}

// An empty std::function would throw when called, so a class registered with one gives null here,
// although isRegistered reports it as known.
Node* CsbNodeFactory::create(const CsbNodeData& data) const {
    const auto found = makers_.find(data.className);
    return found != makers_.end() && found->second ? found->second(data) : nullptr;
}

}  // namespace engine
