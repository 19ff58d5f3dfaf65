#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Widget.h"

namespace engine {

// A picture shown in part, as a progress bar: percent of its width, growing from the left or right edge.
// Content size is the picture's; touch is off.
class LoadingBar : public Widget {
public:
    // The edge the bar grows from.
    enum class Direction { Left, Right };

    [[nodiscard]] static LoadingBar* create();
    // A bar showing `percent` of `name` (a file or a sprite frame).
    [[nodiscard]] static LoadingBar* create(const std::string& name,
                                            TextureResType type = TextureResType::Local, float percent = 0.f);

    // Replaces the picture; the content size becomes its size. A missing one logs a line and shows nothing.
    void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
    // Clamped to 0..100.
    void setPercent(float percent);
    [[nodiscard]] float getPercent() const { return percent_; }
    void setDirection(Direction direction);
    [[nodiscard]] Direction getDirection() const { return direction_; }

    // Queues the shown part of the picture under the bar's children.
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    LoadingBar() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using Widget::init;
    bool init(const std::string& name, TextureResType type, float percent);

private:
    // Brings the drawn bar in line with the percent and direction.
    void updateBar();

    RefPtr<ProgressTimer> bar_;
    float percent_ = 0.f;
    Direction direction_ = Direction::Left;
};

}  // namespace engine
