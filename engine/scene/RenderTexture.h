#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/formats/EncipheredImage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// A texture a subtree can be drawn into (the photo of the dressed doll):
//   rt->beginWithClear(0, 0, 0, 0); scene->visit(*Renderer::getCurrent(), AffineTransform()); rt->end();
// or rt->capture(scene) for the same over black.
// One texture pixel per design unit. Like a GL framebuffer its rows are stored bottom-up, so a sprite
// made from getTexture() shows it upside down unless flipped in y; getSprite() is flipped already.
class RenderTexture : public Node {
public:
    enum class ImageFormat { Png, Jpeg };

    // A transparent `width` × `height` target; null (one log line) for a bad size. Without an open
    // RenderDevice it only keeps its size.
    [[nodiscard]] static RenderTexture* create(int width, int height);

    // Sends what the current renderer queues from now on into this texture, keeping what it holds;
    // false (one log line) when there is no renderer or no drawable texture.
    bool begin();
    // The same after clearing to (r, g, b, a), each in 0..1.
    bool beginWithClear(float r, float g, float b, float a);
    // Draws what was queued since begin into the texture, now.
    void end();

    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    // A sprite showing the texture upright (flipped in y); drawn when this node is in the scene.
    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }
    // The texture's pixels upright (top row first); empty when there is nothing to read.
    [[nodiscard]] RgbaImage readImage() const;
    // Draws `root` (the running scene, for a photo) into the texture over opaque black, now.
    bool capture(Node* root);
    // Writes the texture upright as `fileName` below the writable folder ("/Princess.jpg" becomes
    // "<writable>/Princess.jpg"), JPEG at quality 90 or PNG. The file is complete when this returns, and
    // replaces an earlier one whole or not at all. False (one log line) on failure.
    bool saveToFile(const std::string& fileName, ImageFormat format = ImageFormat::Jpeg) const;
    // The same to exactly `path`.
    bool saveToPath(const std::string& path, ImageFormat format = ImageFormat::Jpeg) const;

    // Draws the texture upright through getSprite().
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    RenderTexture() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using Node::init;
    bool init(int width, int height);

private:
    bool beginDrawing(std::optional<Color4B> clearColor);

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    bool drawing_ = false;
};

}  // namespace engine
