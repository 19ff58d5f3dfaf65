#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// What one picture of a sprite sheet is: where it lies in its texture and how it was packed.
struct SpriteFrameGeometry {
    Rect rect;             // pixels in the texture, y down from the top; size as the picture stands upright
    bool rotated = false;  // packed turned a quarter clockwise (it then covers rect.height × rect.width)
    Vec2 offset;           // centre of the trimmed picture from the centre of the original, y up
    Size originalSize;     // size before transparent borders were trimmed
};

// One picture inside a texture. It keeps its texture alive.
class SpriteFrame : public Ref {
public:
    // A frame of the given geometry; null (one log line) without a texture.
    [[nodiscard]] static SpriteFrame* create(Texture2D* texture, const SpriteFrameGeometry& geometry);
    // An untrimmed, unrotated frame covering `rect` of `texture`.
    [[nodiscard]] static SpriteFrame* create(Texture2D* texture, const Rect& rect);

    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    [[nodiscard]] const SpriteFrameGeometry& getGeometry() const { return geometry_; }
    [[nodiscard]] const Rect& getRect() const { return geometry_.rect; }
    [[nodiscard]] bool isRotated() const { return geometry_.rotated; }
    [[nodiscard]] const Vec2& getOffset() const { return geometry_.offset; }
    [[nodiscard]] const Size& getOriginalSize() const { return geometry_.originalSize; }
    // The name the sprite-frame cache knows it by ("" for frames made by hand).
    [[nodiscard]] const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    SpriteFrame() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(Texture2D* texture, const SpriteFrameGeometry& geometry);

    RefPtr<Texture2D> texture_;
    SpriteFrameGeometry geometry_;
    std::string name_;
};

}  // namespace engine
