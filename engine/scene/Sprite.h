#pragma once

#include <array>
#include <string>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// An image node: one rectangle of a texture (a file, or a sprite-sheet frame), drawn as one quad with
// the node's world transform, displayed colour and opacity. Its content size is the picture's original
// (untrimmed) size; trimmed frames are drawn at their offset, rotated frames upright. Anchor (0.5, 0.5).
class Sprite : public Node {
public:
    // An empty sprite: draws nothing until it gets a texture or frame.
    [[nodiscard]] static Sprite* create();
    // The whole picture of `file` (through the texture cache); a missing file logs and gives an empty sprite.
    [[nodiscard]] static Sprite* create(const std::string& file);
    // `rect` (pixels, y down) of the picture of `file`.
    [[nodiscard]] static Sprite* create(const std::string& file, const Rect& rect);
    // The whole texture (empty sprite for null).
    [[nodiscard]] static Sprite* createWithTexture(Texture2D* texture);
    [[nodiscard]] static Sprite* createWithTexture(Texture2D* texture, const Rect& rect,
                                                   bool rotated = false);
    // The frame's picture (empty sprite, and a log line, for null).
    [[nodiscard]] static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The sprite-frame cache's frame `name`; null and a log line when there is none.
    [[nodiscard]] static Sprite* createWithSpriteFrameName(const std::string& name);

    // Sets up an empty sprite, anchored at its centre.
    bool init() override;

    // Shows the whole picture of `file`; a missing file logs and leaves the sprite as it was.
    void setTexture(const std::string& file);
    // Shows `texture` through the current rectangle (the whole texture if the sprite had none).
    void setTexture(Texture2D* texture);
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    // Shows `rect` (pixels, y down) of the texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    // The same for a packed picture: turned a quarter clockwise when `rotated`, trimmed from `untrimmedSize`.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    // The rectangle shown (pixels, y down) and whether it is packed turned.
    [[nodiscard]] const Rect& getTextureRect() const { return geometry_.rect; }
    [[nodiscard]] bool isTextureRectRotated() const { return geometry_.rotated; }

    // Shows `frame` (its texture, rectangle, offset and original size); null is logged and ignored.
    void setSpriteFrame(SpriteFrame* frame);
    // Shows the sprite-frame cache's frame `name`; a missing name is logged and ignored.
    void setSpriteFrame(const std::string& name);
    // The frame shown (made from the texture and rectangle when the sprite was not given one); null when
    // the sprite has no texture.
    [[nodiscard]] SpriteFrame* getSpriteFrame() const;

    // Mirrors the picture (not the node or its children) left-right or top-bottom.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }
    [[nodiscard]] bool isFlippedY() const { return flippedY_; }
    // Normal (alpha) or additive (glows, sparkles) mixing with what lies below.
    void setBlendMode(BlendMode blend) { blend_ = blend; }
    [[nodiscard]] BlendMode getBlendMode() const { return blend_; }

    // The image file the sprite shows as the game named it ("" if none): for scene dumps.
    [[nodiscard]] std::string getTextureFileName() const;
    // The sprite-frame name shown ("" if none): for scene dumps.
    [[nodiscard]] const std::string& getSpriteFrameName() const { return frameName_; }

    // The quad in the node's own space (bottom-left, bottom-right, top-right, top-left), with texture
    // coordinates and the displayed colour; what draw() sends after the world transform.
    [[nodiscard]] std::array<Vertex, 4> getLocalQuad() const;

    // A size other than the picture's stretches the picture over it.
    void setContentSize(const Size& size) override;
    // Queues the quad; nothing without a picture or at opacity 0.
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    Sprite() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    // The factories' set-ups; a null rect means the whole texture.
    bool init(const std::string& file, const Rect* rect);
    bool init(Texture2D* texture, const Rect* rect, bool rotated);
    bool init(SpriteFrame* frame);

private:
    void showGeometry(const SpriteFrameGeometry& geometry);
    void forgetFrame();
    void updateLocalQuad() const;
    [[nodiscard]] bool hasPicture() const;
    // The blend mode the quad is sent with: Opaque where that draws the same pixels.
    [[nodiscard]] BlendMode drawnBlendMode() const;

    RefPtr<Texture2D> texture_;
    mutable RefPtr<SpriteFrame> frame_;
    std::string frameName_;
    SpriteFrameGeometry geometry_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendMode blend_ = BlendMode::Normal;
    mutable std::array<Vertex, 4> localQuad_{};
    mutable bool quadDirty_ = true;
    mutable bool pictureOpaque_ = false;  // every pixel the quad samples is opaque; kept with the quad
};

}  // namespace engine
