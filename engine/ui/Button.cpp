/*
 * Keeps up to three pictures and picks one at draw time from the widget's enabled and highlighted
 * state, so a state change needs no work here. Each loader replaces one picture, and the normal
 * one also sets the content size that drawing centres on. Drawing takes the picture from
 * getShownPicture and its size from getShownScale, then combines them into one transform.
 */
#include "engine/ui/Button.h"

namespace engine {

Button* Button::create() {
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    return createAutoreleased<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    if (!init())
        return false;
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    // When no picture comes back the old one is still dropped, but the content size stays as it
    // was.
    normal_ = makePicture(name, type);
    if (normal_)
        setContentSize(normal_->getContentSize());
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    pressed_ = makePicture(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    disabled_ = makePicture(name, type);
}

Sprite* Button::getShownPicture() const {
    // Disabled is tested first: a disabled button without its own picture falls through to the
    // normal one, even while highlighted.
    if (!isEnabled() && disabled_)
        return disabled_.get();
    if (isEnabled() && isHighlighted() && pressed_)
        return pressed_.get();
    return normal_.get();
}

float Button::getShownScale() const {
    return isEnabled() && isHighlighted() && pressedActionEnabled_ ? 1.f + zoomScale_ : 1.f;
}

void Button::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    Sprite* picture = getShownPicture();
    if (!picture)
        return;
    // Centred on the button, scaled about that centre.
    const float scale = getShownScale();
    const Size& own = picture->getContentSize();
    // A 100 by 50 button with an 80 by 40 picture at scale 1.1 puts the picture's corner at (50 -
    // 44, 25 - 22) = (6, 3).
    const AffineTransform local{scale,
                                0.f,
                                0.f,
                                scale,
                                contentSize_.width / 2 - own.width * scale / 2,
                                contentSize_.height / 2 - own.height * scale / 2};
    drawPart(*picture, renderer, worldTransform.after(local));
}

}  // namespace engine
