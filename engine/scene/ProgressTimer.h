#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Shows part of a sprite as progress. Radial: a wedge from 12 o'clock clockwise (counter-clockwise when
// reversed) around the midpoint, covering percentage × 360°. Bar: a rectangle growing from the midpoint
// along the axes of the bar change rate. Content size is the sprite's; anchor (0.5, 0.5).
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // A radial timer at 0 % showing `sprite` (kept, not added as a child); null (one log line) for null.
    [[nodiscard]] static ProgressTimer* create(Sprite* sprite);

    // Radial wedge or growing bar.
    void setType(Type type) { type_ = type; }
    [[nodiscard]] Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    [[nodiscard]] float getPercentage() const { return percentage_; }
    // Radial only: sweep counter-clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    [[nodiscard]] bool isReverseDirection() const { return reverse_; }
    // Centre of the wedge (radial) or where the bar grows from, as a fraction of the sprite (0..1 each).
    void setMidpoint(const Vec2& midpoint);
    [[nodiscard]] const Vec2& getMidpoint() const { return midpoint_; }
    // Bar only: (1, 0) grows in x only, (0, 1) in y only, (1, 1) in both.
    void setBarChangeRate(const Vec2& rate);
    [[nodiscard]] const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // The sprite whose picture is shown.
    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }

    // Queues the shown part as a triangle fan with the sprite's texture and blend mode.
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    ProgressTimer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using Node::init;
    bool init(Sprite* sprite);

private:
    // The outline of what is shown, as fractions of the sprite's quad (0..1 each), in drawing order.
    [[nodiscard]] std::vector<Vec2> radialOutline() const;
    [[nodiscard]] std::vector<Vec2> barOutline() const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0.f;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
};

}  // namespace engine
