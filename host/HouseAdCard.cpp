#include "host/HouseAdCard.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"

using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Vec2;

namespace {

constexpr const char* kCountdownKey = "houseAdCountdown";
constexpr const char* kGameTile = "quendari/ourgame.png";
constexpr const char* kCloseImage = "quendari/moregamex.png";
constexpr float kPanelShare = 0.72f;
constexpr float kCloseButtonSize = 90.f;
const Color4B kBackdrop(40, 28, 64, 215);
const Color4B kPanel(255, 222, 236, 255);
const Color4B kPanelBorder(255, 255, 255, 255);
const Color4B kCloseFill(236, 112, 160, 255);
// The drawn card: soft pastel bands, the way the maker's promo cards look before art arrives.
const Color4B kBands[] = {
    {255, 196, 222, 255}, {206, 232, 255, 255}, {255, 240, 190, 255}, {208, 246, 214, 255}};

bool hasFile(const std::string& name) {
    return engine::FileUtils::getInstance()->isFileExist(name);
}

// A picture when the pack has it, else a plain coloured square of the same role.
Node* pictureOr(const std::string& file, const Color4B& fill, float size) {
    if (hasFile(file))
        return engine::Sprite::create(file);
    LayerColor* square = LayerColor::create(fill, size, size);
    square->setIgnoreAnchorPointForPosition(false);
    square->setAnchorPoint(Vec2(0.5f, 0.5f));
    return square;
}

}  // namespace

HouseAdCard* HouseAdCard::create(const std::string& gameName, float countdownSeconds,
                                 std::function<void()> onCountdownOver, std::function<void()> onClosed) {
    return engine::createAutoreleased<HouseAdCard>(gameName, countdownSeconds, std::move(onCountdownOver),
                                                   std::move(onClosed));
}

bool HouseAdCard::init(const std::string& gameName, float countdownSeconds,
                       std::function<void()> onCountdownOver, std::function<void()> onClosed) {
    if (!LayerColor::init())
        return false;
    setName(kNodeName);
    setColor(engine::Color3B(kBackdrop.r, kBackdrop.g, kBackdrop.b));
    setOpacity(kBackdrop.a);
    onCountdownOver_ = std::move(onCountdownOver);
    onClosed_ = std::move(onClosed);
    addPanel(gameName);
    listenForTouches();
    scheduleOnce([this](float) { endCountdown(); }, countdownSeconds, kCountdownKey);
    return true;
}

void HouseAdCard::addPanel(const std::string& gameName) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float width = visible.width * kPanelShare;
    const float height = visible.height * kPanelShare;
    LayerColor* border = LayerColor::create(kPanelBorder, width + 12.f, height + 12.f);
    border->setPosition((visible.width - width) / 2.f - 6.f, (visible.height - height) / 2.f - 6.f);
    addChild(border);
    LayerColor* panel = LayerColor::create(kPanel, width, height);
    panel->setName(kPanelName);
    panel->setPosition((visible.width - width) / 2.f, (visible.height - height) / 2.f);
    addChild(panel);
    if (gameName.empty() || !hasFile(kGameTile))
        addDrawnCard(panel);
    else
        addPromotedGame(panel, gameName);
    addCloseButton(panel);
}

void HouseAdCard::addPromotedGame(Node* panel, const std::string& gameName) {
    Node* tile = engine::Sprite::create(kGameTile);
    tile->setName(gameName);
    tile->setPosition(panel->getContentSize().width / 2.f, panel->getContentSize().height / 2.f);
    const engine::Size tileSize = tile->getContentSize();
    if (tileSize.width > 0.f && tileSize.height > 0.f) {
        const float fit = 0.8f * std::min(panel->getContentSize().width / tileSize.width,
                                          panel->getContentSize().height / tileSize.height);
        tile->setScale(fit);
    }
    panel->addChild(tile);
}

void HouseAdCard::addDrawnCard(Node* panel) {
    const engine::Size size = panel->getContentSize();
    const float bandHeight = size.height / static_cast<float>(std::size(kBands));
    float y = 0.f;
    for (const Color4B& band : kBands) {
        LayerColor* stripe = LayerColor::create(band, size.width, bandHeight * 0.8f);
        stripe->setPosition(0.f, y + bandHeight * 0.1f);
        panel->addChild(stripe);
        y += bandHeight;
    }
}

void HouseAdCard::addCloseButton(Node* panel) {
    closeButton_ = pictureOr(kCloseImage, kCloseFill, kCloseButtonSize);
    closeButton_->setName(kCloseButtonName);
    closeButton_->setPosition(panel->getContentSize().width - kCloseButtonSize / 2.f,
                              panel->getContentSize().height - kCloseButtonSize / 2.f);
    closeButton_->setVisible(false);
    panel->addChild(closeButton_, 10);
}

void HouseAdCard::listenForTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The ad covers the game: no touch may reach what lies beneath it.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (!isClosable())
            return;
        const Vec2 local = closeButton_->getParent()->convertToNodeSpace(touch->getLocation());
        if (closeButton_->getBoundingBox().containsPoint(local) && onClosed_)
            onClosed_();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool HouseAdCard::isClosable() const {
    return closeButton_ && closeButton_->isVisible();
}

void HouseAdCard::endCountdown() {
    closeButton_->setVisible(true);
    if (onCountdownOver_)
        onCountdownOver_();
}
