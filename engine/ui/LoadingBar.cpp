/*
 * Shows part of a picture through a ProgressTimer that is rebuilt for each new picture. Percent
 * and direction live in the widget itself, and updateBar copies them to the timer, so the setters
 * and loadTexture work in either order.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

LoadingBar* LoadingBar::create() {
    return createAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent) {
    return createAutoreleased<LoadingBar>(name, type, percent);
}

bool LoadingBar::init(const std::string& name, TextureResType type, float percent) {
    if (!init())
        return false;
    loadTexture(name, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    Sprite* picture = makePicture(name, type);
    bar_ = picture ? ProgressTimer::create(picture) : nullptr;
    if (!bar_)
        return;
    bar_->setType(ProgressTimer::Type::Bar);
    // A rate of (1, 0) makes the percentage cut the width only; the height stays whole.
    bar_->setBarChangeRate(Vec2(1.f, 0.f));
    setContentSize(picture->getContentSize());
    updateBar();
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.f, 100.f);
    updateBar();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    updateBar();
}

void LoadingBar::updateBar() {
    if (!bar_)
        return;
    bar_->setPercentage(percent_);
    // The midpoint is the fixed edge: x = 0 pins the left side, x = 1 the right.
    bar_->setMidpoint(Vec2(direction_ == Direction::Left ? 0.f : 1.f, 0.5f));
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (bar_)
        drawPart(*bar_, renderer, worldTransform);
}

}  // namespace engine
