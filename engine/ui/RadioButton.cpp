/*
 * Draws a background and, while selected, a cross over it, and turns a completed tap into a
 * selection. The widget base handles the press itself; touchEnded adds the step from unselected to
 * selected and reports it once. Pictures are drawn directly by draw rather than added as children.
 */
#include "engine/ui/RadioButton.h"

namespace engine {

RadioButton* RadioButton::create() {
    return createAutoreleased<RadioButton>();
}

RadioButton* RadioButton::create(const std::string& background, const std::string& cross,
                                 TextureResType type) {
    return createAutoreleased<RadioButton>(background, cross, type);
}

bool RadioButton::init() {
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

bool RadioButton::init(const std::string& background, const std::string& cross, TextureResType type) {
    if (!init())
        return false;
    loadTextureBackGround(background, type);
    loadTextureFrontCross(cross, type);
    return true;
}

void RadioButton::loadTextureBackGround(const std::string& name, TextureResType type) {
    background_ = makePicture(name, type);
    // Without a picture the earlier content size stays.
    if (background_)
        setContentSize(background_->getContentSize());
}

void RadioButton::loadTextureFrontCross(const std::string& name, TextureResType type) {
    cross_ = makePicture(name, type);
}

void RadioButton::touchEnded(Touch* touch) {
    // Callbacks run during this release may drop the last outside reference to the button, and
    // members are still read afterwards.
    RefPtr<RadioButton> keepAlive(this);
    // Whether this release is a tap is known only before the widget ends the press.
    const bool tapped = isHighlighted() && isEnabled();
    Widget::touchEnded(touch);
    if (!tapped || selected_)
        return;
    // Set before the callback, which therefore sees isSelected return true.
    selected_ = true;
    if (callback_) {
        // The copy keeps the running function alive if the callback installs another listener.
        const RadioButtonCallback callback = callback_;
        callback(this, EventType::SELECTED);
    }
}

void RadioButton::drawCentred(Sprite& picture, Renderer& renderer,
                              const AffineTransform& worldTransform) const {
    const Size& own = picture.getContentSize();
    // The offset centres the picture: a 20 by 10 cross in a 40 by 40 button moves by (10, 15). A
    // picture larger than the button gets a negative offset and overhangs evenly.
    const AffineTransform local{
        1.f, 0.f, 0.f, 1.f, contentSize_.width / 2 - own.width / 2, contentSize_.height / 2 - own.height / 2};
    drawPart(picture, renderer, worldTransform.after(local));
}

void RadioButton::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (background_)
        drawCentred(*background_, renderer, worldTransform);
    if (selected_ && cross_)
        drawCentred(*cross_, renderer, worldTransform);
}

}  // namespace engine
