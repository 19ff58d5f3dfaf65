#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

// A touchable picture that a tap selects: its background (which gives the content size) with, while
// selected, a front cross drawn over it, both centred, in the widget's colour and opacity. Touch is on
// from the start; a tap on a selected button leaves it selected. Every phase of a touch (Began first)
// reaches addTouchEventListener's callback as for any widget, so a press can act as it begins.
class RadioButton : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using RadioButtonCallback = std::function<void(RadioButton* sender, EventType type)>;

    [[nodiscard]] static RadioButton* create();
    // A button showing `background`, with `cross` ("" for none) while selected, both of `type`.
    [[nodiscard]] static RadioButton* create(const std::string& background, const std::string& cross = "",
                                             TextureResType type = TextureResType::Local);

    bool init() override;

    // The content size becomes the picture's; a missing file or frame logs a line and shows nothing.
    void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::Local);
    void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::Local);

    // Selecting by code sends no event.
    void setSelected(bool selected) { selected_ = selected; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    // Hears the selection a tap makes.
    void addEventListener(RadioButtonCallback callback) { callback_ = std::move(callback); }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    RadioButton() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using Widget::init;
    bool init(const std::string& background, const std::string& cross, TextureResType type);

    void touchEnded(Touch* touch) override;

private:
    void drawCentred(Sprite& picture, Renderer& renderer, const AffineTransform& worldTransform) const;

    RefPtr<Sprite> background_;
    RefPtr<Sprite> cross_;
    bool selected_ = false;
    RadioButtonCallback callback_;
};

}  // namespace engine
