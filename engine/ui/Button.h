#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

// A touchable picture with normal, pressed and disabled looks (files or sprite frames). Its content size
// is the normal picture's; the other pictures are drawn centred on it at their own size. Touch is on from
// the start. The pictures are the button's own, not children: children added by the game (particles,
// titles) are drawn over them and are the only ones getChildren lists.
class Button : public Widget {
public:
    static constexpr float kDefaultZoomScale = 0.1f;

    // A button without pictures.
    [[nodiscard]] static Button* create();
    // A button showing `normal`, with pressed and disabled pictures ("" for none), all of `type`.
    [[nodiscard]] static Button* create(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "",
                                        TextureResType type = TextureResType::Local);

    bool init() override;

    // "" leaves the look without its own picture; a missing file or frame logs a line and shows nothing.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::Local);
    // The content size becomes the picture's.
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);

    // With the pressed action on, the shown picture grows by the zoom scale (about the button's centre)
    // while the button is pressed. Off by default.
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    [[nodiscard]] bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    // The growth of the pressed action: 0.1 draws the pressed picture at 110 %.
    void setZoomScale(float scale) { zoomScale_ = scale; }
    [[nodiscard]] float getZoomScale() const { return zoomScale_; }

    // The picture drawn now: while disabled the disabled one, while pressed the pressed one, otherwise
    // (and whenever the look has none) the normal one. Null when the button has no pictures.
    [[nodiscard]] Sprite* getShownPicture() const;
    // The scale the shown picture is drawn at: 1 + zoom scale while pressed with the pressed action on.
    [[nodiscard]] float getShownScale() const;

    // Queues the shown picture under the button's children.
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    Button() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using Widget::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type);

private:
    RefPtr<Sprite> normal_;
    RefPtr<Sprite> pressed_;
    RefPtr<Sprite> disabled_;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = kDefaultZoomScale;
};

}  // namespace engine
